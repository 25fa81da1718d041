// The overview window's behaviour: opening it modally with the movie
// playing, keeping the Return button and the movie fitted to the window, and
// returning to the menu.
#pragma once

#include <string_view>

#include "host/host_platform.h"
#include "overview/overview_movie.h"

namespace northwise {

class OverviewWindow : public WindowHandlers {
public:
    explicit OverviewWindow(HostPlatform& host) : host_(host) {}

    void Form_Resize(Screen& frmOverview) override;
    void click(Screen& frmOverview, Element& element) override;

private:
    HostPlatform& host_;
};

// The main window's overview entry. Returns once the overview window has
// been closed again; the main window is not touched.
void Imagelbloverview_Click(HostPlatform& host);

}  // namespace northwise
