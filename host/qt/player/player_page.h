// The player's web page: keeps the movie in its own page. A link the movie
// opens (http, https, mailto, in a new window or in place) goes to the
// desktop only in answer to the user's click or key press, one per gesture;
// every other navigation, new window, dialog, permission and full-screen
// request is refused.
#pragma once

#include <QElapsedTimer>
#include <QUrl>
#include <QWebEnginePage>

#include "host/qt/movie_player.h"

namespace northwise {

class PlayerPage : public QWebEnginePage {
public:
    PlayerPage(QWebEngineProfile* profile, const QUrl& pageUrl, OpenLinkFunction openLink, QObject* parent = nullptr);

    // The user clicked or pressed a key inside the movie: the next link the
    // movie opens soon after may reach the desktop.
    void allowOneLink();
    // The page has loaded once.
    bool loaded() const { return loaded_; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& message, const QString& defaultValue,
                          QString* result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                  const QString& sourceID) override;

private:
    void handToDesktop(const QUrl& url);

    QUrl pageUrl_;
    OpenLinkFunction openLink_;
    bool loaded_ = false;
    bool linkAllowed_ = false;
    QElapsedTimer sinceGesture_;
};

}  // namespace northwise
