// Starts Qt for the program: the one application object, named so that the
// desktop matches its windows to the installed entry, with the opening
// pictures inflating beside it. Made before the host, gone after it.
#pragma once

#include <memory>
#include <string_view>

class QApplication;

namespace northwise {

class QtToolkit {
public:
    // desktopFileName: the desktop entry's name without ".desktop".
    QtToolkit(int& argc, char** argv, std::string_view desktopFileName);
    ~QtToolkit();
    QtToolkit(const QtToolkit&) = delete;
    QtToolkit& operator=(const QtToolkit&) = delete;

private:
    std::unique_ptr<QApplication> application_;
};

}  // namespace northwise
