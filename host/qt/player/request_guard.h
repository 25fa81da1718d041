// The player's sandbox: every request the web view makes passes here, and
// only the player's page, its Ruffle runtime files and the movie itself may
// load. The network, the local machine's servers and every other file are
// refused.
#pragma once

#include <QString>
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

namespace northwise {

class RequestGuard : public QWebEngineUrlRequestInterceptor {
public:
    // page: the player page; runtimeFolder: Ruffle's files; movie: the one
    // movie file. Symbolic links are resolved before comparing.
    RequestGuard(const QString& page, const QString& runtimeFolder, const QString& movie, QObject* parent = nullptr);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
    bool allows(const QUrl& url) const;

private:
    QString page_;
    QString runtimeFolder_;
    QString movie_;
};

}  // namespace northwise
