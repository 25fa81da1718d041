/*
 * Prints through the default queue at high resolution, scaling the image to the painter's
 * viewport. False comes back for a null image, no default printer, or a painter that fails to
 * begin or end.
 */
#include "host/qt/window_printer.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace northwise {

bool printImageOnDefaultPrinter(const QImage& image) {
    if (image.isNull()) return false;
    // Without a default, a plain QPrinter would silently pick the first queue.
    const QString name = QPrinterInfo::defaultPrinterName();
    if (name.isEmpty()) return false;
    QPrinter printer(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Northwise"));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect page = painter.viewport();
    // Keeps the proportions, enlarging too: 800 by 600 on a 4800 by 6800 page becomes 4800 by
    // 3600, with 1600 left above and below.
    const QSize fitted = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    const QRect target(page.x() + (page.width() - fitted.width()) / 2, page.y() + (page.height() - fitted.height()) / 2,
                       fitted.width(), fitted.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    return painter.end();
}

}  // namespace northwise
