// The host in a web page: windows as parts of the page (PageWindow), the
// display's density from the page's device pixel ratio, links opened by the
// browser, printing through the browser's print, and the overview's movie
// handed to the page's movie stage. The page's events reach the windows
// through page_events.cpp; a modal show waits for the page (ASYNCIFY).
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

class PageWindow;

class WebHost : public HostPlatform, private WindowLoop {
public:
    WebHost();
    ~WebHost() override;

    Screen& loadWindow(const ScreenDefinition& definition, WindowHandlers& handlers) override;
    void showWindow(Screen& screen, ShowMode mode) override;
    void unloadWindow(Screen& screen) override;
    void endProgram() override;
    float twipsPerPixel() const override { return density_.twipsPerPixelX; }
    bool printWindow(const Screen& screen) override;
    std::string programFolder() const override { return filesUrl_; }
    void OpenWithShell(const std::string& target) override;
    void setMovie(Screen& screen, Element& movie, const std::string& path) override;
    void playMovie(Screen& screen, Element& movie) override;

    // The loaded window with the page's id, or null.
    PageWindow* window(int id) const;
    // The window the keyboard goes to: the last one shown that no modal
    // window blocks, or null.
    PageWindow* keyboardWindow() const;
    // After each of the page's events: what the window set asked to follow
    // it (the windows it unloaded go).
    void eventDone();
    // The page gained or lost the keyboard (another tab, another program).
    void pageActive(bool active);

    // The one host of the page, for its events.
    static WebHost* instance() { return instance_; }

private:
    void runModal(HostWindow& window) override;
    void stopModal(HostWindow& window) override;
    void callAfterEvent(std::function<void()> call) override;
    void quit() override;
    // Plays the window's movie on its element, or keeps it there.
    void layOutMovie(PageWindow& window);

    struct WindowMovie {
        const Element* element = nullptr;
        std::string url;
        bool playing = false;
    };

    static WebHost* instance_;
    DisplayDensity density_;
    std::string filesUrl_;
    int nextId_ = 1;
    std::map<const Screen*, WindowMovie> movies_;
    std::vector<std::function<void()>> afterEvent_;
    bool pageActive_ = true;
    WindowSet windows_{*this};
};

}  // namespace northwise
