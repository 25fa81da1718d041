// The player's web engine profile and its settings; see engine_profile.h.
#include "host/qt/player/engine_profile.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include "host/qt/player/request_guard.h"

namespace northwise {

std::unique_ptr<QWebEngineProfile> makePlayerProfile(RequestGuard& guard) {
    auto profile = std::make_unique<QWebEngineProfile>();  // no storage name: off the record
    // The profile keeps a pointer to the guard without owning it. It is set before any page
    // exists, so the first load already passes through it.
    profile->setUrlRequestInterceptor(&guard);
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);

    QWebEngineSettings* settings = profile->settings();
    settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);  // so getURL(_blank) reaches the page
    // The page, the runtime and the movie are all file URLs, so the page must be able to load the
    // others; RequestGuard::allows decides which files it gets.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    settings->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    // A failed load then puts no engine error page on the stage; WebMoviePlayer hears of it
    // through loadFinished and takes it up in failLater.
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    return profile;
}

}  // namespace northwise
