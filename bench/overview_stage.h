// Shared by the overview benchmarks: when a widget's image shows the
// movie's first slide (its light-blue ground over a fifth of the area).
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdlib>

namespace northwise::bench {

inline bool showsSlide(QWidget& window, const QRect& area) {
    const QImage image = window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return false;
    long near = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            near += std::abs(qRed(c) - 0xe3) <= 24 && std::abs(qGreen(c) - 0xef) <= 24 && std::abs(qBlue(c) - 0xf9) <= 24;
        }
    return near * 4 > image.width() * image.height() / 5;
}

}  // namespace northwise::bench
