// File paths as the bytes the file system holds, for the player: a folder
// name need not be valid UTF-8, and Qt's own path strings would replace such
// bytes. Resolves, tests and turns paths into file URLs and back.
#pragma once

#include <QByteArray>
#include <QUrl>

namespace northwise {

// The absolute path with links, "." and ".." resolved; empty when it does
// not exist.
QByteArray canonicalPath(const QByteArray& path);
bool isRegularFile(const QByteArray& path);
// The folder part of a path ("." for a bare name).
QByteArray folderOf(const QByteArray& path);
// Whether path lies below folder; both canonical.
bool liesUnder(const QByteArray& path, const QByteArray& folder);

// file:// URLs with every byte outside the plain characters percent-encoded.
QUrl fileUrl(const QByteArray& path);
// The path of a file:// URL as bytes; empty for any other URL or a host.
QByteArray localPath(const QUrl& url);

}  // namespace northwise
