// northwise-first-frame, run by the build: prints what the page shows before
// its program has started. The program starts as in the page (web_main.cpp)
// at a ratio of 1 and at the first ratio the density rule gives the double
// set; the main window's frame from each, as the web host hands it to the
// page, and preload links for the pictures it draws, under a media query on
// the display's ratio for its picture set (recording_page.js prints them).
// FILES_FOLDER: the folder the pictures lie in, relative to the page.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "host/display_density.h"
#include "host/web/web_host.h"
#include "menu/main_menu.h"

namespace {

// clang-format off
EM_JS(void, jsUseRatio, (double ratio), { NorthwisePage.useRatio(ratio); });
EM_JS(void, jsKeepFrame, (const char* folder, const char* media), {
    NorthwisePage.keepFrame(UTF8ToString(folder), UTF8ToString(media));
});
EM_JS(void, jsPrintPage, (), { NorthwisePage.printPage(); });
// clang-format on

std::string dppx(int hundredths) {
    char text[32];
    std::snprintf(text, sizeof text, "%d.%02ddppx", hundredths / 100, hundredths % 100);
    return text;
}

void keepFirstFrame(int hundredths, const std::string& folder, const std::string& media) {
    jsUseRatio(hundredths / 100.0);
    northwise::WebHost host;
    northwise::MainMenu menu(host);
    host.showWindow(menu.load(), northwise::ShowMode::Modeless);
    jsKeepFrame(folder.c_str(), media.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: northwise-first-frame FILES_FOLDER\n", stderr);
        return 1;
    }
    // The first hundredth of a ratio at which the rule takes the double set.
    int doubleFrom = 100;
    while (northwise::densityFor(96, 96, doubleFrom / 100.0).pictureScale < 2) ++doubleFrom;
    keepFirstFrame(100, argv[1], "(max-resolution: " + dppx(doubleFrom - 1) + ")");
    keepFirstFrame(doubleFrom, argv[1], "(min-resolution: " + dppx(doubleFrom) + ")");
    jsPrintPage();
    return 0;
}
