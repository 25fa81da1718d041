// northwise-snapshot DIR: starts the real menu off screen at 96 ppi, takes
// it on the menu's tour of its pages with real clicks and writes one PNG per
// page, named by the page.
// northwise-snapshot --facts: prints what the end-to-end scripts aim with
// and expect, one fact a line:
//   window WINDOW WIDTH HEIGHT           the client area in pixels
//   rectangle WINDOW ELEMENT X Y W H     where the element can be seen and hit
//   route PAGE ELEMENT...                the clicks from the start to the page
//   tour ELEMENT PAGE                    one step of the tour; "-" the start
//   access WINDOW ELEMENT ROLE NAME      an offered element, in keyboard order
//   describe WINDOW ELEMENT TEXT         its description, where it has one
//   pointer ELEMENT hand|arrow TOOLTIP   its pointer and tooltip, if any
//   opens ELEMENT TARGET                 what a click hands to the desktop: a
//                                        web or mail address, or a document's
//                                        path relative to the program's folder
//   warm-up-memory-kb KB                 what the player's warm-up needs
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <variant>
#include <system_error>

#include "host/accessible_states.h"
#include "host/keyboard_focus.h"
#include "host/qt/offscreen_session.h"
#include "host/qt/warm_up_memory.h"
#include "host/program_path.h"
#include "menu/click_actions.h"
#include "menu/links.h"
#include "menu/main_menu.h"
#include "menu/page_routes.h"
#include "overview/overview_window.h"
#include "screens/overview_screen.h"

namespace {

using namespace northwise;

void print(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void printWindowFacts(OffscreenSession& session, const Screen& screen) {
    const std::string window(screen.definition().name);
    const PixelRect client = session.clientArea(screen);
    std::printf("window %s %d %d\n", window.c_str(), client.width, client.height);
    for (const Element& element : screen.elements()) {
        const PixelRect r = session.visibleRectOf(screen, element);
        std::printf("rectangle %s %s %d %d %d %d\n", window.c_str(), std::string(element.name()).c_str(), r.x, r.y,
                    r.width, r.height);
    }
}

void printAccessFacts(Screen& screen, const WindowHandlers& handlers) {
    const std::string window(screen.definition().name);
    for (const Element* element : offeredInOrder(screen, handlers)) {
        const ElementAccess access = handlers.access(screen, *element);
        const std::string name(element->name());
        std::printf("access %s %s %s %s\n", window.c_str(), name.c_str(), roleWord(access.role),
                    std::string(access.name).c_str());
        std::printf("pointer %s %s %s\n", name.c_str(), element->showsHandCursor() ? "hand" : "arrow",
                    std::string(element->definition().tooltip).c_str());
        if (!access.description.empty())
            std::printf("describe %s %s %s\n", window.c_str(), name.c_str(), std::string(access.description).c_str());
    }
}

void printHandOffFacts() {
    for (const ClickAction& click : clickActions()) {
        std::string target;
        if (const auto* document = std::get_if<OpenDocumentAction>(&click.action))
            target = programFilePath("", document->name).substr(1);
        else if (const auto* page = std::get_if<OpenWebPageAction>(&click.action))
            target = webAddress(*page);
        else if (const auto* mail = std::get_if<OpenMailAction>(&click.action))
            target = mailAddress(*mail);
        if (!target.empty()) std::printf("opens %s %s\n", std::string(click.element).c_str(), target.c_str());
    }
}

void printFacts(OffscreenSession& session) {
    HostPlatform& host = session.host();
    MainMenu menu(host);
    Screen& frmMain = menu.load();
    host.showWindow(frmMain, ShowMode::Modeless);
    printWindowFacts(session, frmMain);
    printAccessFacts(frmMain, menu);
    printHandOffFacts();
    // Shown beside the menu rather than over it, which lays it out alike.
    OverviewWindow overview(host);
    Screen& frmOverview = host.loadWindow(overviewScreen(), overview);
    host.showWindow(frmOverview, ShowMode::Modeless);
    printWindowFacts(session, frmOverview);

    for (Page page : kAllPages) {
        print("route ");
        print(pageName(page));
        for (const PageTrigger& trigger : routeFromStart(page)) {
            print(" ");
            print(trigger.element);
        }
        print("\n");
    }
    std::printf("tour - %s\n", std::string(pageName(startPage())).c_str());
    for (const PageTrigger& trigger : tourOfPages())
        std::printf("tour %s %s\n", std::string(trigger.element).c_str(), std::string(pageName(trigger.page)).c_str());
    std::printf("warm-up-memory-kb %lld\n", kWarmUpMemoryKb);
    host.unloadWindow(frmOverview);  // before its handlers go
}

bool writePages(OffscreenSession& session, const std::filesystem::path& folder) {
    MainMenu menu(session.host());
    Screen& frmMain = menu.load();
    session.host().showWindow(frmMain, ShowMode::Modeless);
    std::set<Page> saved;
    bool ok = true;
    auto save = [&](Page page) {
        if (saved.insert(page).second)
            ok = session.savePicture(frmMain, (folder / (std::string(pageName(page)) + ".png")).string()) && ok;
    };
    save(startPage());
    for (const PageTrigger& trigger : tourOfPages()) {
        session.click(frmMain, trigger.element);
        save(trigger.page);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: northwise-snapshot DIR | --facts\n", stderr);
        return EXIT_FAILURE;
    }
    const bool facts = std::strcmp(argv[1], "--facts") == 0;
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    if (!facts && (std::filesystem::create_directories(folder, error), error)) {
        std::fprintf(stderr, "northwise-snapshot: cannot create %s: %s\n", argv[1], error.message().c_str());
        return EXIT_FAILURE;
    }
    OffscreenSession session(argc, argv);
    if (facts) {
        printFacts(session);
        return EXIT_SUCCESS;
    }
    return writePages(session, folder) ? EXIT_SUCCESS : EXIT_FAILURE;
}
