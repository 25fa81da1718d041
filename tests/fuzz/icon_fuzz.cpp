// Fuzzes the ICO/CUR reader: any bytes give a null picture or one of at most
// 256 pixels on a side, without a crash or a read past the data.
#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>

#include "host/qt/icon_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QImage image = northwise::decodeIconImage(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!image.isNull() && (image.width() > 256 || image.height() > 256)) __builtin_trap();
    return 0;
}
