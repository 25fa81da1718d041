// Drawing helpers used by several pictures: fonts that fit a width, text in a
// box, the light plate with map lines, and the bevelled image button.
// Nothing here knows which element a picture belongs to.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace pictures {

// A painter on `image` with antialiasing for shapes and text.
void prepare(QPainter& painter);

// `font` made smaller, down to `minPixelSize`, until `text` fits `maxWidth`.
QFont fitted(QFont font, const QString& text, qreal maxWidth, int minPixelSize = 8);

// DejaVu Sans at `pixelSize` if `text` fits `maxWidth`; else its condensed
// cut, made smaller only if even that does not fit. Keeps the size of
// neighbouring entries the same where possible.
QFont fittedSans(const QString& text, qreal maxWidth, int pixelSize, bool bold = false);

void drawText(QPainter& painter, const QRectF& box, const QFont& font, const QColor& colour,
              Qt::Alignment alignment, const QString& text);

// As drawText, over a soft pale halo that hides the map's dots behind the
// letters, for text that lies directly on the background.
void drawHaloedText(QPainter& painter, const QRectF& box, const QFont& font, const QColor& colour,
                    Qt::Alignment alignment, const QString& text);

// Width of `text` in `font`, in pixels.
qreal textWidth(const QFont& font, const QString& text);

// The centre nearest `centreX` for something `width` wide that keeps it
// `margin` inside `box`; the box's own centre when it cannot fit.
qreal nearestCentre(const QRectF& box, qreal width, qreal margin, qreal centreX);

// The light rounded plate of the panels and the thank-you text.
void drawPlate(QPainter& painter, const QRectF& box, qreal radius, bool mapLines);

// A bevelled button filling `box`; the pressed look inverts the bevel,
// darkens the face and moves the label one pixel down and right.
void drawButton(QPainter& painter, const QRectF& box, const QString& label, bool pressed);

}  // namespace pictures
