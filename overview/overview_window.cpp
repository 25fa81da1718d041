/*
 * Opens the overview window, starts its movie and blocks until the window is closed; meanwhile the
 * host calls OverviewWindow to fit the contents on a resize and to unload the window on a click on
 * cmdReturn.
 */
#include "overview/overview_window.h"

#include <algorithm>

#include "host/program_path.h"
#include "screens/overview_screen.h"

namespace northwise {

void Imagelbloverview_Click(HostPlatform& host) {
    const std::string moviePath = programFilePath(host.programFolder(), kOverviewMovie);
    // A local is enough here, because the modal showWindow below returns only after the window has
    // closed.
    OverviewWindow handlers(host);
    Screen& frmOverview = host.loadWindow(overviewScreen(), handlers);
    Element& flaOverview = frmOverview.element("flaOverview");
    // Choosing and starting the movie must come before the modal show, which would otherwise hold
    // both back until the window is gone.
    host.setMovie(frmOverview, flaOverview, moviePath);
    host.playMovie(frmOverview, flaOverview);
    host.showWindow(frmOverview, ShowMode::Modal);
}

void OverviewWindow::Form_Resize(Screen& frmOverview) {
    const float W = frmOverview.Width();
    const float H = frmOverview.Height();
    // Centres a width of 1600 twips: a window 6000 wide puts the left edge at 2200 and leaves 2200
    // on the right.
    frmOverview.element("cmdReturn").setLeft((W - 1600.0f) / 2.0f);
    // A window narrower than 300 twips would ask for a negative width.
    frmOverview.element("flaOverview").setWidth(std::max(0.0f, W - 300.0f));
    frmOverview.element("flaOverview").setHeight(H);
}

// cmdReturn_Click
void OverviewWindow::click(Screen& frmOverview, Element& element) {
    if (element.name() == "cmdReturn") host_.unloadWindow(frmOverview);
}

}  // namespace northwise
