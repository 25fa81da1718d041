// Fuzzes the JPEG decoder: any bytes give a null picture or one of at most
// 8192 pixels on a side, without a crash, a leak or a read past the data.
#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>

#include "host/qt/jpeg_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QImage image = northwise::decodeJpeg(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!image.isNull() && (image.width() > 8192 || image.height() > 8192)) __builtin_trap();
    return 0;
}
