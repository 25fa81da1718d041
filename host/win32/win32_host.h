// The desktop host on Win32: windows, the message loop, the display's
// density, the shell, the default printer, and the overview's movie, played
// by a browser fed from inside the menu (OverviewMovie).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/display_density.h"
#include "host/host_platform.h"
#include "host/window_set.h"

namespace northwise {

class OverviewMovie;
class ScreenWindow;

class Win32Host : public HostPlatform, private WindowLoop {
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
    void setMovie(Screen& screen, Element& movie, const std::string& path) override;
    void playMovie(Screen& screen, Element& movie) override;

    // Runs the message loop until the program ends; gives its exit status.
    int run();

private:
    void runModal(HostWindow& window) override;
    void stopModal(HostWindow&) override {}
    void callAfterEvent(std::function<void()> call) override { afterEvent_.push_back(std::move(call)); }
    void quit() override;

    ScreenWindow* windowOf(const Screen& screen) const;
    // False when the desktop could not open it.
    bool openWithShell(const std::string& target);
    // Handles one message; false once the program is to end.
    bool pumpOne();
    // The window's movie starts once the window is on screen, where it
    // plays over the movie element.
    void startMovie(ScreenWindow& window);
    // Keeps the window's current player over the movie element.
    void placeMovie(ScreenWindow& window);

    struct WindowMovie {
        const Element* element = nullptr;
        std::string path;
        std::unique_ptr<OverviewMovie> player;
    };

    // First, so it goes last: after every window's screen reader objects.
    struct ComApartmentLeaver {
        ~ComApartmentLeaver();
    } comApartment_;
    DisplayDensity density_;
    // Goes with its window's unload: the browser and the server stop.
    std::map<const Screen*, WindowMovie> movies_;
    // Called after the message being dispatched.
    std::vector<std::function<void()>> afterEvent_;
    WindowSet windows_{*this};
    // The message loop has seen WM_QUIT.
    bool quitting_ = false;
    int exitStatus_ = 0;
};

}  // namespace northwise
