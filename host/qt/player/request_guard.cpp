// The player's sandbox decision for each request; see request_guard.h.
#include "host/qt/player/request_guard.h"

#include <QLoggingCategory>

#include "host/qt/player/byte_paths.h"

namespace northwise {

Q_LOGGING_CATEGORY(playerRequests, "northwise.player.requests", QtWarningMsg)

RequestGuard::RequestGuard(const QByteArray& page, const QByteArray& runtimeFolder, const QByteArray& movie,
                           QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent),
      page_(canonicalPath(page)),
      runtimeFolder_(canonicalPath(runtimeFolder)),
      movie_(canonicalPath(movie)),
      movieFolder_(canonicalPath(folderOf(movie))) {}

void RequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info) {
    const bool allowed = allows(info.requestUrl());
    qCDebug(playerRequests) << (allowed ? "allowed" : "refused") << info.resourceType() << info.requestUrl();
    if (!allowed) info.block(true);
}

bool RequestGuard::allows(const QUrl& url) const {
    // Content the page already holds in memory; it reaches nothing outside.
    if (url.scheme() == QLatin1String("data") || url.scheme() == QLatin1String("blob")) return true;
    // Canonical paths: no "..", no link leads out of the allowed folders,
    // and only files that exist, never folders or devices.
    const QByteArray path = canonicalPath(localPath(url));
    if (!isRegularFile(path)) return false;
    return path == page_ || path == movie_ || liesUnder(path, runtimeFolder_) || liesUnder(path, movieFolder_);
}

}  // namespace northwise
