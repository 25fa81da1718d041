// northwise-bake-pictures ASSETS_DIR OUTPUT.cpp: decodes the menu's opening
// pictures with the program's own JPEG decoder and writes their pixels,
// compressed, as C++ data, so the program starts with them ready to inflate
// and draw.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <lz4hc.h>

#include "host/qt/jpeg_decoder.h"
#include "screens/main_menu_screen.h"
#include "screens/screen_model.h"

namespace {

// LZ4's strongest level: built once, inflated at every paint. LZ4 inflates
// the 2.3 MB in a third of the time zstd takes; its 0.47 MB (zstd's 0.35)
// are 0.40 MB on the disc, whose compression takes much of what LZ4 leaves.
constexpr int kCompressionLevel = LZ4HC_CLEVEL_MAX;
// A band's pixels: few enough to stay in the processor's cache from
// inflating to drawing, and for a paint of a small part to inflate little;
// many enough that LZ4, whose matches reach 64 KB back, loses little.
constexpr int kBandBytes = 256 * 1024;

// Every byte as a \x escape: no following character can extend one.
QByteArray stringLiteral(const QByteArray& bytes) {
    static const char digits[] = "0123456789abcdef";
    constexpr int kBytesPerLine = 32;
    QByteArray literal;
    literal.reserve(bytes.size() * 4 + bytes.size() / kBytesPerLine * 3 + 2);
    literal += '"';
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        literal += "\\x";
        literal += digits[byte >> 4];
        literal += digits[byte & 15];
        if (i % kBytesPerLine == kBytesPerLine - 1) literal += "\"\n\"";
    }
    literal += '"';
    return literal;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    const QString assets = QFile::decodeName(argv[1]);
    QByteArray pixels, table;
    int count = 0;
    for (const northwise::PictureAsset& picture : northwise::openingPictures(northwise::mainMenuScreen())) {
        if (picture.format != northwise::PictureFormat::Jpeg) continue;
        const QByteArray name(picture.resource.data(), qsizetype(picture.resource.size()));
        QFile file(assets + QLatin1Char('/') + QString::fromLatin1(name) + QLatin1String(".jpg"));
        const QImage image = file.open(QIODevice::ReadOnly) ? northwise::decodeJpeg(file.readAll()) : QImage();
        if (image.isNull() || image.format() != QImage::Format_RGB32 || image.bytesPerLine() != image.width() * 4) {
            std::fprintf(stderr, "%s: %s.jpg is missing or does not decode\n", argv[0], name.constData());
            return 1;
        }
        const QByteArray symbol = "kPicture" + QByteArray::number(count++);
        const int bandRows = std::max(1, kBandBytes / int(image.bytesPerLine()));
        QByteArray bands;
        for (int top = 0, band = 0; top < image.height(); top += bandRows, ++band) {
            const size_t bytes = size_t(std::min(bandRows, image.height() - top)) * size_t(image.bytesPerLine());
            QByteArray compressed(LZ4_compressBound(int(bytes)), Qt::Uninitialized);
            const int size = LZ4_compress_HC(reinterpret_cast<const char*>(image.constScanLine(top)),
                                             compressed.data(), int(bytes), int(compressed.size()), kCompressionLevel);
            if (size <= 0) {
                std::fprintf(stderr, "%s: %s.jpg does not compress\n", argv[0], name.constData());
                return 1;
            }
            compressed.truncate(size);
            const QByteArray bandSymbol = symbol + "Band" + QByteArray::number(band);
            pixels += "const unsigned char " + bandSymbol + "[] =\n" + stringLiteral(compressed) + ";\n";
            bands += "    {" + bandSymbol + ", " + QByteArray::number(compressed.size()) + "},\n";
        }
        pixels += "constexpr std::span<const unsigned char> " + symbol + "[] = {\n" + bands + "};\n";
        table += "    {\"" + name + "\", " + QByteArray::number(image.width()) + ", " +
                 QByteArray::number(image.height()) + ", " + QByteArray::number(bandRows) + ", " + symbol + "},\n";
    }
    QFile output(QFile::decodeName(argv[2]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    output.write("// Written by northwise-bake-pictures; do not edit.\n"
                 "#include \"assets/opening_pictures.h\"\n\n"
                 "namespace northwise {\nnamespace {\n\n" +
                 pixels + "\nconstexpr DecodedPicture kPictures[] = {\n" + table +
                 "};\n\n}  // namespace\n\n"
                 "std::span<const DecodedPicture> decodedOpeningPictures() {\n" +
                 "    return kPictures;\n}\n\n}  // namespace northwise\n");
    return output.error() == QFile::NoError ? 0 : 1;
}
