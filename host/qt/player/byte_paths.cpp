// File paths as bytes; see byte_paths.h.
#include "host/qt/player/byte_paths.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <memory>

namespace northwise {

QByteArray canonicalPath(const QByteArray& path) {
    if (path.isEmpty()) return {};
    // With a null buffer realpath allocates the result itself, so it is released with free; a
    // failed call returns null and becomes an empty path.
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.constData(), nullptr), &std::free);
    return resolved ? QByteArray(resolved.get()) : QByteArray();
}

bool isRegularFile(const QByteArray& path) {
    struct stat info {};
    return !path.isEmpty() && stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

bool liesUnder(const QByteArray& path, const QByteArray& folder) {
    if (folder.isEmpty()) return false;
    // The closing slash keeps "/a/bc" from counting as below "/a/b". An empty folder is turned
    // away first, since its prefix would be "/" and match every absolute path.
    const QByteArray prefix = folder.endsWith('/') ? folder : folder + '/';
    return path.size() > prefix.size() && path.startsWith(prefix);
}

QUrl fileUrl(const QByteArray& path) {
    return QUrl::fromEncoded("file://" + path.toPercentEncoding("/"), QUrl::StrictMode);
}

QByteArray localPath(const QUrl& url) {
    if (!url.isValid() || url.scheme() != QLatin1String("file") || !url.host().isEmpty()) return {};
    // Fully encoded, the path is plain ASCII, so bytes that are not valid UTF-8 come back
    // unchanged.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
}

}  // namespace northwise
