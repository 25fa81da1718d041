// Random use of the whole menu: thousands of sequences of presses, releases,
// clicks, lost presses and keys on whatever is shown. Between presses the
// window is always exactly one of the five pages with every button up, and
// each request to the desktop belongs to the element that made it.
#include <map>
#include <random>

#include "host/virtual_keys.h"
#include "host/window_core.h"
#include "menu/image_buttons.h"
#include "tests/support/menu_fixture.h"

namespace northwise::testing {
namespace {

// The exact string each element may send to the desktop. An element missing here may send nothing,
// so a new link needs an entry or the random walk fails on it.
const std::map<std::string, std::string> kTargets{
    {"ImgEndUser", besideProgram("/opt/Northwise Disc", {"License.txt"})},
    {"ImgREAD", besideProgram("/opt/Northwise Disc", {"Readme.txt"})},
    {"ImgLumina", "http://www.northwise.example/redir-lumina.htm"},
    {"Imgkvxheading", "http://www.northwise.example/redir-kvx.htm"},
    {"Imgquillheading", "http://www.northwise.example/redir-quill.htm"},
    {"ImgHarborheading", "http://www.northwise.example/redir-harbor.htm"},
    {"ImgSPCOM", "http://support.northwise.example/"},
    {"ImgEmailCom", "mailto:info@northwise.example"},
    {"ImgSalesCom", "mailto:sales@northwise.example"},
    {"imgBtnSpOffer", "http://www.northwise.example/offers"},
    {"imgBtnUpgrade", "http://www.northwise.example/demoupgrade.htm"},
};

// Compares whole sets, so a single missing or extra element means that the window is on no page.
bool isAPage(const NameSet& shown) {
    for (const NameSet* page :
         {&kPresentationsPage, &kResourceKitPage, &kContactPage, &kProductionCreditsPage, &kProcessFlowchartPage})
        if (shown == withButtons(*page)) return true;
    return false;
}

class RandomUser {
public:
    explicit RandomUser(unsigned seed) : random_(seed) {
        // Runs while the overview is open: it counts the opening and unloads the overview at once,
        // so the walk goes on in the main window. The handler captures this, so a RandomUser must
        // stay at its address.
        menu_.host.whileModal = [this](Screen& overview) {
            ++overviewsOpened_;
            menu_.host.unloadWindow(overview);
        };
    }

    // Returns false once the menu has ended.
    bool step() {
        LoadedMenu& m = menu_;
        // Targets come only from what is shown before the action. The two counters are also read
        // now, so that checkRequests can tell what this step added.
        const NameSet shown = shownElements(m.frmMain);
        const std::string target = pick(shown);
        const size_t requestsBefore = m.host.shellRequests.size();
        const int printsBefore = m.host.printRequests;
        // Stays empty for presses, lost presses and keys. The empty name has no entry in kTargets
        // and is not the print button, so a request made in such a step fails.
        std::string actor;  // the element whose handler may act
        switch (random_() % 6) {
            case 0:
            case 1:
                m.host.press(m.frmMain, target, button());
                // Only the first press is remembered; a further press while an element is held
                // leaves held_ as it was.
                if (held_.empty() && WindowCore::takesPointer(m.frmMain.element(target))) held_ = target;
                break;
            case 2:
                // A release acts, if at all, for the element that was pressed, not for the one
                // under the pointer. The name must be copied before held_ is cleared; the release
                // itself goes to a shown element or to none.
                actor = held_;
                m.host.release(m.frmMain, random_() % 2 ? target : std::string(), heldButton_);
                held_.clear();
                break;
            case 3:
                // A full click is tried only with nothing held. The skipped step changes nothing,
                // so there is nothing to check.
                if (!held_.empty()) return true;
                actor = target;
                m.host.click(m.frmMain, target);
                break;
            case 4:
                m.host.losePress(m.frmMain);
                held_.clear();
                break;
            case 5: {
                const int keys[]{vk::Return, vk::Space, 'A', vk::F1, vk::Escape};
                const int key = keys[random_() % 5];
                m.host.key(m.frmMain, key);
                if (key == vk::Escape) {
                    EXPECT_TRUE(m.host.ended);
                    return false;
                }
                break;
            }
        }
        // Escape has already returned above, so a window gone at this point must have been closed
        // by the step's actor. Returning here also keeps checkState from reading a closed window.
        if (!m.host.isLoaded(m.frmMain)) {
            EXPECT_EQ(actor, "imgBtnQuit") << "only Quit closes the window";
            return false;
        }
        checkRequests(actor, requestsBefore, printsBefore);
        checkState();
        return true;
    }

    int overviewsOpened() const { return overviewsOpened_; }

private:
    std::string pick(const NameSet& shown) {
        // Needs a non-empty set, since a remainder by zero is undefined. The generator yields the
        // same numbers for a seed everywhere, so the seed in a failure message replays the walk.
        auto it = shown.begin();
        std::advance(it, random_() % shown.size());
        return *it;
    }
    MouseButton button() {
        const MouseButton buttons[]{MouseButton::Left, MouseButton::Right, MouseButton::Middle};
        const MouseButton chosen = buttons[random_() % 3];
        // Recorded only while nothing is held, so the later release uses the button that began the
        // press, even if others were pressed in between.
        if (held_.empty()) heldButton_ = chosen;
        return chosen;
    }

    void checkRequests(const std::string& actor, size_t requestsBefore, int printsBefore) {
        LoadedMenu& m = menu_;
        if (m.host.shellRequests.size() > requestsBefore) {
            // One step may add at most one request. A failed ASSERT leaves only this helper; the
            // test's loop then stops because it asks HasFailure() before each step.
            ASSERT_EQ(m.host.shellRequests.size(), requestsBefore + 1);
            ASSERT_TRUE(kTargets.count(actor)) << "request from " << actor;
            EXPECT_EQ(m.host.shellRequests.back(), kTargets.at(actor));
        }
        if (m.host.printRequests > printsBefore) {
            EXPECT_EQ(actor, "ImgBtnPrint");
        }
    }

    void checkState() {
        NameSet shown = shownElements(menu_.frmMain);
        // While an image button is held, its twin must be shown in its place, whichever mouse
        // button holds it. Swapping the names back has to give a plain page: with ImgBtnPrint
        // held, Imgbtnprintdown is taken out and ImgBtnPrint put in. With nothing held, or a plain
        // element, the set is compared as it is.
        if (const ImageButton* button = imageButtonFor(held_)) {
            ASSERT_TRUE(shown.erase(std::string(button->twin))) << held_ << " held without its twin";
            shown.insert(held_);
        }
        EXPECT_TRUE(isAPage(shown)) << "not a page while holding '" << held_ << "'";
    }

    std::mt19937 random_;
    LoadedMenu menu_;
    std::string held_;
    MouseButton heldButton_ = MouseButton::Left;
    int overviewsOpened_ = 0;
};

TEST(MenuModel, RandomUseAlwaysLeavesAPageWithEveryButtonUp) {
    int overviews = 0;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        RandomUser user(seed);
        // At most 3000 * 40 = 120,000 steps in all. The walk stops at the first failing step, so
        // later steps do not bury its message, and the assertion below names the seed.
        for (int steps = 0; steps < 40 && !::testing::Test::HasFailure(); ++steps)
            if (!user.step()) break;
        overviews += user.overviewsOpened();
        ASSERT_FALSE(::testing::Test::HasFailure()) << "seed " << seed;
    }
    // Guards the test itself: if no walk opened the overview, the steps around a modal window
    // would have gone untried.
    EXPECT_GT(overviews, 0) << "the random user never reached the overview";
}

}  // namespace
}  // namespace northwise::testing
