// Starts Qt for the program: the one application object, named so that the
// desktop matches its windows to the installed entry. Made before the host;
// never torn down: once the host is gone, leaveProgram() ends the process.
#pragma once

#include <string_view>

namespace northwise {

class QtToolkit {
public:
    // desktopFileName: the desktop entry's name without ".desktop".
    QtToolkit(int& argc, char** argv, std::string_view desktopFileName);
    QtToolkit(const QtToolkit&) = delete;
    QtToolkit& operator=(const QtToolkit&) = delete;
};

// Ends the process with this status once the host, with its windows,
// players and helpers, is gone: what it printed is flushed, and the
// application object is left as it is. Its teardown on Wayland waits for
// the display's event thread, which on a loaded machine can sit in its read
// for good, keeping a menu with no window alive and its disc busy.
[[noreturn]] void leaveProgram(int status);

}  // namespace northwise
