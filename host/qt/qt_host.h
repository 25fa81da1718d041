// The desktop host on Qt Widgets: windows, the event loop, the display's
// density, the desktop's opener, the printer and the movie player.
// Needs a QApplication to exist first.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "host/host_platform.h"
#include "host/qt/screen_window.h"
#include "host/window_set.h"

namespace northwise {

class MoviePlayerLoader;
class MoviePlayerWarmUp;
class WebEngineCopyFile;

class QtHost : public HostPlatform, private WindowLoop {
public:
    QtHost();
    ~QtHost() override;

    Screen& loadWindow(const ScreenDefinition& definition, WindowHandlers& handlers) override;
    void showWindow(Screen& screen, ShowMode mode) override;
    void unloadWindow(Screen& screen) override;
    void endProgram() override;
    float twipsPerPixel() const override;
    bool printWindow(const Screen& screen) override;
    std::string programFolder() const override;
    void OpenWithShell(const std::string& target) override;
    void setMovie(Screen& screen, Element& movie, const std::string& path) override;
    void playMovie(Screen& screen, Element& movie) override;

    // Once this shown window has painted its first frame, warms the movie
    // player up on idle for the movie at this path (MoviePlayerWarmUp). The
    // program's end drops it at once.
    void warmUpMoviePlayer(const Screen& shown, const std::string& moviePath);

    // The file the movie player's files' reading unpacks the web engine's
    // library into, from the disc; it outlives the host.
    void unpackWebEngineInto(WebEngineCopyFile& copy);

    // Runs the event loop until the program ends; gives its exit status.
    int run();

    // The window showing this screen, or null once it is unloaded.
    ScreenWindow* windowOf(const Screen& screen) const;

private:
    void runModal(HostWindow& window) override;
    void stopModal(HostWindow& window) override;
    void callAfterEvent(std::function<void()> call) override;
    void quit() override;

    DisplayDensity density_;
    std::unique_ptr<MoviePlayerLoader> playerLoader_;
    std::unique_ptr<MoviePlayerWarmUp> warmUp_;
    // The calls after an event go with the host, never to a set gone.
    QObject afterEventCalls_;
    // Last: its windows go before the player they may hold.
    WindowSet windows_{*this};
};

}  // namespace northwise
