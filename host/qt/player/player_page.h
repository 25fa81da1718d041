// The player's web page: keeps the movie in its own page. Links the movie
// opens (http, https, mailto, in a new window or in place) go to the
// desktop; every other navigation, new window, dialog, permission and
// full-screen request is refused.
#pragma once

#include <QUrl>
#include <QWebEnginePage>

#include "host/qt/movie_player.h"

namespace northwise {

class PlayerPage : public QWebEnginePage {
public:
    PlayerPage(QWebEngineProfile* profile, const QUrl& pageUrl, OpenLinkFunction openLink, QObject* parent = nullptr);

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
};

}  // namespace northwise
