// The desktop host on Win32: windows, the message loop, the display's
// density, the shell, the default printer. The movie player on Windows is
// still to come: the movie's element shows its dark stage.
#pragma once

#include <memory>
#include <vector>

#include "host/display_density.h"
#include "host/host_platform.h"

namespace northwise {

class ScreenWindow;

class Win32Host : public HostPlatform {
public:
    Win32Host();
    ~Win32Host() override;

    Screen& loadWindow(const ScreenDefinition& definition, WindowHandlers& handlers) override;
    void showWindow(Screen& screen, ShowMode mode) override;
    void unloadWindow(Screen& screen) override;
    void endProgram() override;
    float twipsPerPixel() const override { return density_.twipsPerPixelX; }
    bool printWindow(const Screen& screen) override;
    std::string programFolder() const override;
    void OpenWithShell(const std::string& target) override;
    void setMovie(Screen&, Element&, const std::string&) override {}
    void playMovie(Screen&, Element&) override {}

    // Runs the message loop until the program ends; gives its exit status.
    int run();

private:
    ScreenWindow* windowOf(const Screen& screen) const;
    // Still loaded: compares addresses only, so a window already destroyed
    // is safely not found.
    bool isLoaded(const ScreenWindow* window) const;
    // Handles one message; false once the program is to end.
    bool pumpOne();
    // Windows unloaded from their own handlers go once those have returned.
    void destroyUnloaded();

    DisplayDensity density_;
    std::vector<std::unique_ptr<ScreenWindow>> windows_;
    std::vector<std::unique_ptr<ScreenWindow>> unloaded_;
    bool ending_ = false;
    int exitStatus_ = 0;
};

}  // namespace northwise
