// One menu at a time in the user's session. A second start (AutoPlay and a
// double click on the disc, or two double clicks) is no use to the user,
// and its overview would share the first one's Edge profile folder: Edge
// hands a start on a profile in use to the browser already running it and
// ends at once, which the second menu would read as its movie window
// closing. So a later start brings the running menu's window to the front,
// as disc menus do, and ends.
#pragma once

#include <windows.h>

namespace northwise {

class OnlyMenu {
public:
    // Claims the session's one menu; when another copy holds it, brings
    // that copy's window forward instead.
    OnlyMenu();
    ~OnlyMenu();
    OnlyMenu(const OnlyMenu&) = delete;
    OnlyMenu& operator=(const OnlyMenu&) = delete;

    // False when another copy runs: this one is to end.
    bool claimed() const { return claimed_; }

private:
    HANDLE claim_ = nullptr;
    bool claimed_ = false;
};

}  // namespace northwise
