// The program's own JPEG and icon decoders give exactly the pixels of Qt's
// readers for every shipped picture, and refuse damaged data without
// reading past it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <algorithm>
#include <vector>

#include "assets/opening_pictures.h"
#include "host/qt/icon_decoder.h"
#include "host/qt/jpeg_decoder.h"
#include "host/qt/opening_picture_bands.h"
#include "host/qt/pictures.h"
#include "screens/main_menu_screen.h"
#include "screens/screen_model.h"

namespace northwise {
namespace {

QImage ours(const QString& path) {
    const QByteArray data = QResource(path).uncompressedData();
    return path.endsWith(QLatin1String(".jpg")) ? decodeJpeg(data) : decodeIconImage(data);
}

// The JPEG with the size in its frame header (SOF0) rewritten.
QByteArray announcing(QByteArray jpeg, int width, int height) {
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    if (frame < 0) return {};
    jpeg[frame + 5] = char(height >> 8), jpeg[frame + 6] = char(height);
    jpeg[frame + 7] = char(width >> 8), jpeg[frame + 8] = char(width);
    return jpeg;
}

QByteArray encodedJpeg(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return data;
}

TEST(PictureDecoders, MatchQtsReadersOnEveryShippedPicture) {
    int pictures = 0;
    for (QDirIterator it(QStringLiteral(":/assets")); it.hasNext();) {
        const QString path = it.next();
        const QImage qt = QImage(path).convertToFormat(QImage::Format_ARGB32);
        const QImage mine = ours(path).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(qt.isNull()) << path.toStdString();
        EXPECT_EQ(mine, qt) << path.toStdString();
        ++pictures;
    }
    EXPECT_GT(pictures, 60) << "the compiled-in pictures were not found";
}

// The build decodes the menu's opening pictures ahead; what it compiled in
// must be every one of them, pixel for pixel as the decoder gives them,
// inflated whole and drawn band by band alike.
TEST(PictureDecoders, OpeningPicturesComeDecodedWithTheProgram) {
    const std::vector<PictureAsset> opening = openingPictures(mainMenuScreen());
    ASSERT_EQ(decodedOpeningPictures().size(), opening.size());
    for (const PictureAsset& asset : opening) {
        const DecodedPicture* picture = openingPictureOf(asset);
        ASSERT_NE(picture, nullptr) << asset.resource;
        const QImage decoder = ours(QStringLiteral(":/assets/") +
                                    QString::fromUtf8(asset.resource.data(), qsizetype(asset.resource.size())) +
                                    QLatin1String(".jpg"));
        EXPECT_EQ(inflatedOpeningPicture(*picture), decoder) << asset.resource << ", inflated whole";

        QImage canvas(picture->width + 3, picture->height + 5, QImage::Format_RGB32);
        canvas.fill(Qt::magenta);
        QPainter painter(&canvas);
        EXPECT_TRUE(drawOpeningPicture(painter, *picture, {3, 5}, canvas.rect())) << asset.resource;
        painter.end();
        EXPECT_EQ(canvas.copy(3, 5, picture->width, picture->height), decoder) << asset.resource << ", drawn";
        EXPECT_EQ(canvas.pixel(2, 4), QColor(Qt::magenta).rgb()) << asset.resource << " drawn outside its place";
    }
    DecodedPicture wrongSize = decodedOpeningPictures().front();
    ++wrongSize.height;
    EXPECT_TRUE(inflatedOpeningPicture(wrongSize).isNull()) << "pixels of another size were taken for the picture";
    QImage canvas(wrongSize.width, wrongSize.height, QImage::Format_RGB32);
    QPainter painter(&canvas);
    EXPECT_FALSE(drawOpeningPicture(painter, wrongSize, {0, 0}, canvas.rect()))
        << "pixels of another size were drawn as the picture";
}

// A paint of part of the window inflates and draws only the bands it shows.
TEST(PictureDecoders, OpeningPictureDrawsOnlyTheBandsAPaintNeeds) {
    const DecodedPicture& picture = decodedOpeningPictures().front();
    ASSERT_GE(picture.bands.size(), 3u) << "the largest opening picture should come in bands";
    const QImage decoder = inflatedOpeningPicture(picture);
    const int second = picture.bandRows;  // the second band's first row
    QImage canvas(picture.width, picture.height, QImage::Format_RGB32);
    canvas.fill(Qt::magenta);
    QPainter painter(&canvas);
    ASSERT_TRUE(drawOpeningPicture(painter, picture, {0, 0}, QRect(10, second + 1, 5, 2)));
    painter.end();
    const QRgb untouched = QColor(Qt::magenta).rgb();
    EXPECT_EQ(canvas.copy(0, second, picture.width, picture.bandRows),
              decoder.copy(0, second, picture.width, picture.bandRows))
        << "the band that meets the paint";
    EXPECT_EQ(canvas.pixel(0, second - 1), untouched) << "the band above was drawn";
    EXPECT_EQ(canvas.pixel(0, 2 * second), untouched) << "the band below was drawn";
}

TEST(PictureDecoders, RefuseDamagedData) {
    const QByteArray jpeg = QResource(QStringLiteral(":/assets/imgBtnQuit.jpg")).uncompressedData();
    const QByteArray icon = QResource(QStringLiteral(":/assets/northwise.ico")).uncompressedData();
    const QByteArray cursor = QResource(QStringLiteral(":/assets/hand.cur")).uncompressedData();
    ASSERT_FALSE(jpeg.isEmpty() || icon.isEmpty() || cursor.isEmpty());

    QByteArray wrongType = icon;
    wrongType[2] = 7;
    QByteArray hugeOffset = icon;
    hugeOffset[18] = char(0xFF), hugeOffset[19] = char(0xFF), hugeOffset[20] = char(0xFF);
    QByteArray compressed = icon;
    compressed[22 + 16] = 1;
    const struct {
        const char* what;
        QByteArray data;
        bool jpegData;
    } cases[]{
        {"empty jpeg", {}, true},
        {"jpeg header only", jpeg.left(200), true},
        {"jpeg cut inside its scan", jpeg.left((jpeg.indexOf("\xFF\xDA") + jpeg.size()) / 2), true},
        {"jpeg announcing 65500 x 65500", announcing(jpeg, 65500, 65500), true},
        {"jpeg announcing 16000 x 16000", announcing(jpeg, 16000, 16000), true},
        {"not a jpeg", icon, true},
        {"empty icon", {}, false},
        {"icon directory only", icon.left(22), false},
        {"icon cut inside its pixels", icon.left(icon.size() / 2), false},
        {"cursor cut inside its mask", cursor.left(cursor.size() - 10), false},
        {"unknown resource type", wrongType, false},
        {"image offset past the end", hugeOffset, false},
        {"compressed bitmap", compressed, false},
        {"a jpeg as an icon", jpeg, false},
    };
    for (const auto& c : cases)
        EXPECT_TRUE((c.jpegData ? decodeJpeg(c.data) : decodeIconImage(c.data)).isNull()) << c.what;
}

TEST(PictureDecoders, TakeJpegsUpTo8192OnASide) {
    const struct {
        QSize size;
        bool taken;
    } cases[]{{{8192, 4}, true}, {{4, 8192}, true}, {{8193, 4}, false}, {{4, 8193}, false}};
    for (const auto& c : cases) {
        const QImage image = decodeJpeg(encodedJpeg(c.size.width(), c.size.height()));
        EXPECT_EQ(image.size(), c.taken ? c.size : QSize(0, 0)) << c.size.width() << " x " << c.size.height();
    }
}

TEST(PictureDecoders, IconAndCursorKeepTheirTransparency) {
    const QImage cursor = ours(QStringLiteral(":/assets/hand.cur"));
    ASSERT_EQ(cursor.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(cursor.pixel(0, 0)), 0) << "the corner is outside the hand";
    EXPECT_EQ(qAlpha(cursor.pixel(12, 1)), 255) << "the fingertip is drawn";
    EXPECT_EQ(ours(QStringLiteral(":/assets/northwise.ico")).size(), QSize(32, 32));
}

}  // namespace
}  // namespace northwise
