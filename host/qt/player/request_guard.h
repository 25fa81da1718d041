// The player's sandbox: every request the web view makes passes here. The
// player's page, its Ruffle runtime files, and the movie with any regular
// file in the movie's own folder (the video, music, pictures and sub-movies
// it loads by relative name) may load; the network, the local machine's
// servers and every other file are refused.
#pragma once

#include <QByteArray>
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

namespace northwise {

class RequestGuard : public QWebEngineUrlRequestInterceptor {
public:
    // page: the player page; runtimeFolder: Ruffle's files; movie: the movie
    // file. Paths as bytes; links are resolved before comparing.
    RequestGuard(const QByteArray& page, const QByteArray& runtimeFolder, const QByteArray& movie,
                 QObject* parent = nullptr);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
    bool allows(const QUrl& url) const;

private:
    QByteArray page_;
    QByteArray runtimeFolder_;
    QByteArray movie_;
    QByteArray movieFolder_;
};

}  // namespace northwise
