#include "host/qt/player/request_guard.h"

#include <QFileInfo>
#include <QLoggingCategory>

namespace northwise {

Q_LOGGING_CATEGORY(playerRequests, "northwise.player.requests", QtWarningMsg)

RequestGuard::RequestGuard(const QString& page, const QString& runtimeFolder, const QString& movie, QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent),
      page_(QFileInfo(page).canonicalFilePath()),
      runtimeFolder_(QFileInfo(runtimeFolder).canonicalFilePath()),
      movie_(QFileInfo(movie).canonicalFilePath()) {}

void RequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info) {
    const bool allowed = allows(info.requestUrl());
    qCDebug(playerRequests) << (allowed ? "allowed" : "refused") << info.resourceType() << info.requestUrl();
    if (!allowed) info.block(true);
}

bool RequestGuard::allows(const QUrl& url) const {
    // Content the page already holds in memory; it reaches nothing outside.
    if (url.scheme() == QLatin1String("data") || url.scheme() == QLatin1String("blob")) return true;
    if (url.scheme() != QLatin1String("file") || !url.host().isEmpty()) return false;
    // Canonical paths: no "..", no link leads out of the allowed files, and
    // a file that does not exist is refused outright.
    const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
    if (path.isEmpty()) return false;
    if (path == page_ || path == movie_) return true;
    return !runtimeFolder_.isEmpty() && path.startsWith(runtimeFolder_ + QLatin1Char('/'));
}

}  // namespace northwise
