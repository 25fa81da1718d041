// The player page's refusals and its one link per gesture; see player_page.h.
#include "host/qt/player/player_page.h"

#include <QLoggingCategory>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineNewWindowRequest>

#include "host/qt/player/byte_paths.h"

namespace northwise {

Q_LOGGING_CATEGORY(playerPage, "northwise.player.page", QtWarningMsg)

namespace {

// How long after a click or key press the movie's answer may come: a button
// acts on release, and a loaded engine takes its time to deliver it.
constexpr qint64 kGestureLifetimeMs = 5000;

}  // namespace

PlayerPage::PlayerPage(QWebEngineProfile* profile, const QUrl& pageUrl, OpenLinkFunction openLink, QObject* parent)
    : QWebEnginePage(profile, parent), pageUrl_(pageUrl), openLink_(std::move(openLink)) {
    // A movie's getURL to a named window arrives here; it is never opened
    // inside the player.
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) { handToDesktop(request.requestedUrl()); });
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
    connect(this, &QWebEnginePage::loadFinished, this, [this](bool ok) { loaded_ = loaded_ || ok; });
    connect(this, &QWebEnginePage::fullScreenRequested, this,
            [](QWebEngineFullScreenRequest request) { request.reject(); });
}

bool PlayerPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    if (!isMainFrame) return false;
    if (url.scheme() == QLatin1String("file") && localPath(url) == localPath(pageUrl_)) return true;
    // Anything else is the movie leaving its page: the page stays, the link
    // goes to the desktop if it is one.
    handToDesktop(url);
    return false;
}

void PlayerPage::allowOneLink() {
    linkAllowed_ = true;
    sinceGesture_.start();
}

// A movie can ask for links on every frame; only the user's own gestures let
// them through, so a movie cannot fill the desktop with windows.
void PlayerPage::handToDesktop(const QUrl& url) {
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto")) {
        qCDebug(playerPage) << "refused, not a web or mail link:" << url;
        return;
    }
    if (!linkAllowed_ || sinceGesture_.hasExpired(kGestureLifetimeMs)) {
        qCDebug(playerPage) << "refused, no click or key press asked for it:" << url;
        return;
    }
    linkAllowed_ = false;
    qCDebug(playerPage) << "to the desktop:" << url;
    if (openLink_) openLink_(url.toString(QUrl::FullyEncoded));
}

QWebEnginePage* PlayerPage::createWindow(WebWindowType) { return nullptr; }

// The engine's own dialogs would stop the movie behind a box the user did
// not ask for.
void PlayerPage::javaScriptAlert(const QUrl&, const QString&) {}
bool PlayerPage::javaScriptConfirm(const QUrl&, const QString&) { return false; }
bool PlayerPage::javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) { return false; }

void PlayerPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int lineNumber,
                                          const QString& sourceID) {
    qCDebug(playerPage) << sourceID << lineNumber << message;
}

}  // namespace northwise
