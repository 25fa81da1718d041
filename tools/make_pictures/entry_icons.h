// The small icons in front of the resource-kit entries, drawn as simple
// vector shapes in a square so they stay crisp at 18 to 24 pixels.
#pragma once

#include <QPainter>
#include <QRectF>

namespace pictures {

enum class EntryIcon { Letter, Film, Folder, Pencil, Clipboard, Program, Globe, Documents, Hammer, Play };

void drawEntryIcon(QPainter& painter, EntryIcon icon, const QRectF& square);

// The same icon as unavailable entries show it: its shapes kept, its
// colours washed to a pale blue-grey. The painter must paint on a QImage.
void drawGreyedEntryIcon(QPainter& painter, EntryIcon icon, const QRectF& square);

}  // namespace pictures
