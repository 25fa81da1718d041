// northwise-preview-pictures ASSETDIR OUTDIR: composes the pictures of each
// page into a 792 x 551 PNG at 15 twips per pixel, to judge the look of a
// fresh set of pictures without building the program. Not a test of the
// program's drawing; the page lists below only mirror what each page shows.
#include "screens/main_menu_screen.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <cmath>
#include <set>
#include <string_view>
#include <utility>

namespace {

using Names = std::set<std::string_view>;

// The first string becomes the output file's name, and the names must match the screen
// definition's spelling exactly. An element inside a container is chosen by its container's name,
// so listing a panel brings in its contents.
const std::pair<const char*, Names> kPages[] = {
    {"Presentations",
     {"Imgpreh", "Imagelbloverview", "Imagelblpfacilator", "imglblpvision", "Imglblpvisioningp",
      "Imglblpvisioningworkshop", "Imglblpintro", "Imglblpmission", "Imgflowchartsmall"}},
    {"ResourceKit",
     {"ImgResourceHeading", "ImgVWHeading", "ImgMSCHeading", "ImgORHeading", "Frame1", "Frame2",
      "Frame3", "Frame4"}},
    {"Contact",
     {"ImgContactHeading", "Imgsupportlabel", "ImgSPCOM", "Imgemaillabel", "ImgEmailCom",
      "Imgsaleslabel", "ImgSalesCom"}},
    {"ProductionCredits",
     {"ImgPCheading", "ImgPCtop", "ImgLumina", "Imgluminatext", "Imgkvxheading", "Imgkvxtext",
      "Imgquillheading", "Imgquilltext", "ImgHarborheading", "Imgharbortext"}},
    {"ProcessFlowchart", {"ImgPFHeading", "ImgFLOWCHARTBIG", "ImgBtnPrint"}},
};

// Drawn on every page, and the only elements for which --pressed picks another file.
const Names kButtons = {"imgBtnPresentaions", "imgBtnResourceKit", "imgBtnUpgrade",
                        "imgBtnSpOffer",      "imgBtnContact",     "imgBtnQuit"};

// Rounds to the nearest pixel: 100 twips is 6.67 and gives 7. Positions and sizes are rounded
// separately.
int px(int twips) { return int(std::lround(twips / 15.0)); }

// The length is passed along because a string_view need not end in a null character.
QString fileOf(const QDir& dir, std::string_view name) {
    return dir.filePath(QString::fromUtf8(name.data(), qsizetype(name.size())) + QStringLiteral(".jpg"));
}

}  // namespace

int main(int argc, char* argv[]) {
    // Has to happen before the QGuiApplication is constructed, which reads the variable to choose
    // its platform. Offscreen lets the tool run without a display; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        QTextStream(stderr) << "usage: northwise-preview-pictures ASSETDIR OUTDIR [--pressed]\n";
        return 2;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    // --pressed shows every button's pressed twin instead, to compare the two looks.
    const bool pressed = argc > 3 && std::string_view(argv[3]) == "--pressed";
    // QImage::save does not create missing directories.
    QDir().mkpath(out.path());
    const northwise::ScreenDefinition& screen = northwise::mainMenuScreen();

    for (const auto& [page, shown] : kPages) {
        QImage canvas(px(screen.clientSize.width), px(screen.clientSize.height), QImage::Format_RGB32);
        // White remains wherever a picture fails to load, as drawing a null image paints nothing.
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(0, 0, QImage(assets.filePath(QStringLiteral("background.jpg"))));
        // Holds the panel drawn last on this page. Contained elements take their origin and clip
        // from it, so a panel must come before its contents in the element list, and they before
        // the next panel.
        QRect panel;
        for (const northwise::ElementDefinition& element : screen.elements) {
            std::string_view name = element.name;
            const QRect rect(px(element.rect.left), px(element.rect.top), px(element.rect.width),
                             px(element.rect.height));
            if (!element.container.empty()) {
                if (!shown.contains(element.container))
                    continue;
                painter.save();
                painter.setClipRect(panel);
                // Contained elements have positions relative to their panel: one at (10, 20) in a
                // panel at (100, 50) lands at (110, 70).
                painter.drawImage(rect.translated(panel.topLeft()), QImage(fileOf(assets, name)));
                painter.restore();
                continue;
            }
            if (!shown.contains(name) && !kButtons.contains(name))
                continue;
            if (element.kind == northwise::ElementKind::PanelElement) {
                panel = rect;
                painter.save();
                painter.setClipRect(panel);
                // Given only a point, drawImage keeps the picture's own size and the clip crops it
                // to the panel; the other elements are scaled to their rectangle.
                painter.drawImage(rect.topLeft(), QImage(fileOf(assets, name)));
                painter.restore();
                continue;
            }
            // The pressed picture has the same name with a 1 added: imgBtnQuit becomes
            // imgBtnQuit1.jpg.
            const std::string twin = std::string(name) + "1";
            painter.drawImage(rect, QImage(fileOf(assets, pressed && kButtons.contains(name) ? twin : name)));
        }
        // The painter must let go of the canvas before it is saved.
        painter.end();
        canvas.save(out.filePath(QString::fromLatin1(page) + QStringLiteral(".png")));
    }
    return 0;
}
