// One row per element: what its picture shows, and the painter for each kind
// of picture (buttons, headings, entries, links, credits, flowcharts).
#include "element_pictures.h"

#include "entry_icons.h"
#include "flowchart.h"
#include "paint_kit.h"
#include "palette.h"

#include "screens/main_menu_screen.h"

#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace pictures {

namespace {

using Painter = std::function<void(QPainter&, const QRectF&)>;

// The bytes are read as UTF-8, so accented letters must be saved in that encoding; plain ASCII
// labels are the same either way.
QString text(const char* latin1) { return QString::fromUtf8(latin1); }

// The lambda copies the label's pointer, not its characters. The painters stay in a static table,
// so the label must live as long as the program, as a string literal does.
Painter button(const char* label, bool pressed) {
    return [=](QPainter& p, const QRectF& r) { drawButton(p, r, text(label), pressed); };
}

// Where an element's picture lies in the window, in picture pixels.
QRectF windowRectOf(std::string_view name) {
    // Positions in the menu definition are divided by 15 and rounded, so a left of 1000 becomes
    // 67; the size comes from the picture itself. An unknown name gives an empty rectangle at the
    // origin, which would pull titleLine() and creditsLine() off their place, so the names they
    // pass must match the menu's.
    for (const northwise::ElementDefinition& element : northwise::mainMenuScreen().elements)
        if (element.name == name)
            return QRectF(std::lround(element.rect.left / 15.0), std::lround(element.rect.top / 15.0),
                          element.picture->pixelWidth, element.picture->pixelHeight);
    return {};
}

// `box` moved sideways so that its centre is `centreX`.
QRectF centredAt(const QRectF& box, qreal centreX) { return box.translated(centreX - box.center().x(), 0); }

// The page titles. Each is centred as near one shared line as its picture
// allows, so that the title stands still when the page changes.
struct PageTitle {
    std::string_view element;
    // Must be the same text that painters() gives heading() for this element: the width is
    // measured from this copy but painted from the other.
    const char* title;
};
// A further page title needs a row here as well as in painters(), or the shared line is worked out
// without it.
constexpr PageTitle kPageTitles[] = {
    {"Imgpreh", "Presentations"},          {"ImgResourceHeading", "Resource Kit"},
    {"ImgContactHeading", "Contact"},      {"ImgPCheading", "Production Credits"},
    {"ImgPFHeading", "Process Flowchart"},
};
constexpr qreal kTitleMargin = 4;

// Both titleLine() and heading() take their font from here, so the width that is measured is the
// width that is painted.
QFont titleFont(const QString& title, const QRectF& r) {
    return fitted(serifFont(27, true), title, r.width() - 2 * kTitleMargin, 14);
}

// The line that every title's own range of centres comes closest to: the
// middle of their common range, or where none exists, the point that
// keeps the farthest title nearest.
qreal titleLine() {
    // Worked out at the first call and kept, since it depends on nothing but the fixed titles and
    // the menu definition.
    static const qreal line = [] {
        // Limits far outside the window, so that the first title replaces both.
        qreal lowest = -1e9, highest = 1e9;
        for (const PageTitle& page : kPageTitles) {
            const QRectF r = windowRectOf(page.element);
            const QString t = text(page.title);
            // Capped at the room between the margins, in case the fitted text is still wider than
            // its picture.
            const qreal half = std::min(textWidth(titleFont(t, r), t), r.width() - 2 * kTitleMargin) / 2;
            // A title's centre may move between these two limits. A picture from 200 to 500 with a
            // title 180 wide allows 294 to 406; one from 300 to 700 with a title 200 wide allows
            // 404 to 596.
            lowest = std::max(lowest, r.left() + kTitleMargin + half);
            highest = std::min(highest, r.right() - kTitleMargin - half);
        }
        // The two ranges above share 404 to 406, so the line is 405. Had the second begun at 420,
        // the limits would cross and 413 would lie 7 from each.
        return (lowest + highest) / 2;
    }();
    return line;
}

// The rectangle passed in is in window coordinates, as titleLine() is; that is what lets titles in
// separate pictures line up.
Painter heading(const char* title) {
    return [=](QPainter& p, const QRectF& r) {
        const QString t = text(title);
        const QFont font = titleFont(t, r);
        const qreal half = std::min(textWidth(font, t), r.width() - 2 * kTitleMargin) / 2;
        // The half width is worked out exactly as in titleLine(); if the two differed, titles
        // would no longer settle on the line meant for them.
        const qreal centre = nearestCentre(r, 2 * half, kTitleMargin, titleLine());
        // Moving the whole box and centring the text in it puts the title's middle at the chosen
        // centre. The bottom nine pixels are kept free for the rule.
        const QRectF box = centredAt(r.adjusted(0, 0, 0, -9), centre);
        drawText(p, box.translated(1, 1), font, QColor(255, 255, 255, 210), Qt::AlignCenter, t);
        drawText(p, box, font, colour::navy, Qt::AlignCenter, t);
        const qreal y = r.bottom() - 6;
        // The rule is as wide as the title and fades over 15 percent at either end: 30 pixels each
        // for a title 200 wide.
        QLinearGradient rule(centre - half, 0, centre + half, 0);
        rule.setColorAt(0.0, QColor(0xe8, 0xa8, 0x2c, 0));
        rule.setColorAt(0.15, colour::accent);
        rule.setColorAt(0.85, colour::accent);
        rule.setColorAt(1.0, QColor(0xe8, 0xa8, 0x2c, 0));
        p.fillRect(QRectF(centre - half, y, 2 * half, 2), rule);
    };
}

// A heading beside a panel, one word or two per line, with a short bar.
Painter sideHeading(const char* lines) {
    // The number of lines sets the height of the block, which is centred on the picture: three
    // lines of 16 start 24 pixels above the middle.
    return [=](QPainter& p, const QRectF& r) {
        const QStringList parts = text(lines).split(QLatin1Char('\n'));
        const QFont font = sansFont(13, true);
        const qreal lineHeight = 16;
        const qreal top = r.center().y() - lineHeight * parts.size() / 2;
        // The bar is two pixels shorter than the text block at top and bottom, so it is 44 high
        // beside three lines.
        p.fillRect(QRectF(r.left() + 2, top + 2, 3, lineHeight * parts.size() - 4), colour::accent);
        for (int i = 0; i < parts.size(); ++i)
            drawHaloedText(p, QRectF(r.left() + 10, top + i * lineHeight, r.width() - 10, lineHeight),
                     fitted(font, parts[i], r.width() - 12, 10), colour::navy,
                     Qt::AlignLeft | Qt::AlignVCenter, parts[i]);
    };
}

// Chooses the mark, the text colour and the flag passed on with the font in presentation().
enum class Tone { Active, Grey };

// An entry of the presentations list: the overview with its play mark in
// dark red, the others greyed with a square bullet.
Painter presentation(const char* label, Tone tone) {
    return [=](QPainter& p, const QRectF& r) {
        const QString t = text(label);
        qreal x = r.left() + 2;
        if (tone == Tone::Active) {
            // The play mark shrinks with a low picture so that three pixels stay free above and
            // below: a height of 22 gives a side of 16.
            const qreal side = std::min<qreal>(20, r.height() - 6);
            drawEntryIcon(p, EntryIcon::Play, QRectF(x, r.center().y() - side / 2, side, side));
            // With the full side of 20 the text starts 30 pixels in, just where the grey entries'
            // step of 28 puts it. Below a height of 26 the active text moves to the left of
            // theirs.
            x += side + 8;
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xa9, 0xb3, 0xc0));
            // The bullet's middle is 11.5 pixels from the left, nearly under the middle of a
            // full-size play mark at 12.
            p.drawRoundedRect(QRectF(x + 6, r.center().y() - 3.5, 7, 7), 1.5, 1.5);
            x += 28;
        }
        const QFont font = fittedSans(t, r.right() - x - 2, 15, tone == Tone::Active);
        drawHaloedText(p, QRectF(x, r.top(), r.right() - x, r.height()), font,
                 tone == Tone::Active ? colour::darkRed : colour::greyText,
                 Qt::AlignLeft | Qt::AlignVCenter, t);
    };
}

// A resource-kit entry that this edition does not hold: its icon and its
// name in the grey of the unavailable presentations.
Painter unavailableEntry(EntryIcon icon, const char* label) {
    return [=](QPainter& p, const QRectF& r) {
        const QString t = text(label);
        const qreal side = std::min<qreal>(22, r.height() - 6);
        drawGreyedEntryIcon(p, icon, QRectF(r.left() + 3, r.center().y() - side / 2, side, side));
        // The icon begins 3 pixels in, so 7 stay free between it and the name. A picture 20 high
        // has an icon of 14 and text from 24; from a height of 28 on, the text starts at 32.
        const qreal x = r.left() + side + 10;
        const QFont font = fittedSans(t, r.right() - x - 2, 13);
        drawText(p, QRectF(x, r.top(), r.right() - x, r.height()), font, colour::greyText,
                 Qt::AlignLeft | Qt::AlignVCenter, t);
    };
}

// An active entry on the last panel: an amber chevron and a blue name.
Painter linkEntry(const char* label) {
    return [=](QPainter& p, const QRectF& r) {
        const QString t = text(label);
        const qreal c = r.center().y();
        p.setPen(QPen(colour::accent, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Three points form a tip to the right, 3.5 wide and 7 high, about the row's middle; a
        // polyline is left open and takes no fill.
        p.drawPolyline(QPolygonF({{r.left() + 3, c - 3.5}, {r.left() + 6.5, c}, {r.left() + 3, c + 3.5}}));
        const qreal x = r.left() + 11;
        const QFont font = fitted(condensedFont(11, true), t, r.right() - x, 9);
        drawText(p, QRectF(x, r.top(), r.right() - x, r.height()), font, colour::link,
                 Qt::AlignLeft | Qt::AlignVCenter, t);
    };
}

// Leaves two pixels free at the right and bottom, the same inset as the plate in thanks().
Painter plate() {
    return [](QPainter& p, const QRectF& r) { drawPlate(p, r.adjusted(0, 0, -2, -2), 9, true); };
}

// The icon stays 20 pixels square whatever the height, so a lower picture would cut it off. The
// caption starts 6 pixels after it.
Painter label(EntryIcon icon, const char* caption) {
    return [=](QPainter& p, const QRectF& r) {
        const QString t = text(caption);
        drawEntryIcon(p, icon, QRectF(r.left() + 2, r.center().y() - 10, 20, 20));
        const qreal x = r.left() + 28;
        drawHaloedText(p, QRectF(x, r.top(), r.right() - x, r.height()), fitted(sansFont(16, true), t, r.right() - x),
                 colour::navy, Qt::AlignLeft | Qt::AlignVCenter, t);
    };
}

Painter hyperlink(const char* address) {
    return [=](QPainter& p, const QRectF& r) {
        const QString t = text(address);
        // The text is fitted to 4 pixels less than the picture, 2 of which are the inset on the
        // left. Underlining afterwards adds no width.
        QFont font = fitted(sansFont(16), t, r.width() - 4, 11);
        font.setUnderline(true);
        drawHaloedText(p, r.adjusted(2, 0, 0, 0), font, colour::link, Qt::AlignLeft | Qt::AlignVCenter, t);
    };
}

// The firms' names and lines stand centred under the thank-you plate, as
// near its middle as their pictures allow.
qreal creditsLine() {
    // Takes off the same two pixels as thanks() does, so this is the middle of the visible plate,
    // not of its picture. For a picture 400 wide it lies 199 from the left.
    static const qreal line = windowRectOf("ImgPCtop").adjusted(0, 0, -2, -2).center().x();
    return line;
}

void drawCreditText(QPainter& p, const QRectF& r, const QFont& font, const QColor& colour, qreal margin,
                    const QString& t) {
    // The width is capped at the room inside the margins, so that overlong text still leaves a
    // valid range for its centre. Both the rectangle and creditsLine() are in window coordinates.
    const qreal centre = nearestCentre(r, std::min(textWidth(font, t), r.width() - 2 * margin), margin, creditsLine());
    drawHaloedText(p, centredAt(r, centre), font, colour, Qt::AlignCenter, t);
}

Painter firmName(const char* name) {
    return [=](QPainter& p, const QRectF& r) {
        const QString t = text(name);
        // The four names share one size; each fits its picture at it.
        QFont font = fitted(condensedFont(15, true), t, r.width() - 2, 10);
        font.setUnderline(true);
        // The margin of 1 matches the 2 pixels taken off for the fitting above; firmLine() pairs
        // its margin of 2 with 4 in the same way. Change them together.
        drawCreditText(p, r, font, colour::link, 1, t);
    };
}

Painter firmLine(const char* line) {
    return [=](QPainter& p, const QRectF& r) {
        const QString t = text(line);
        // The height limits the size before the width does: a picture 15 high starts from 11, and
        // one of 17 or more from 13. The height must stay above 4 for a usable size.
        const QFont font = fitted(sansFont(std::min(13, int(r.height()) - 4)), t, r.width() - 4, 9);
        drawCreditText(p, r, font, colour::text, 2, t);
    };
}

Painter thanks() {
    return [](QPainter& p, const QRectF& r) {
        drawPlate(p, r.adjusted(0, 0, -2, -2), 9, false);
        const QFont font = serifFont(15, false, true);
        const QString first = text("Northwise was produced together with four partner firms.");
        const QString second = text("We thank them for their expertise and their contributions.");
        // The text box is two pixels narrower than the picture, like the plate, so both lines are
        // centred on the plate and agree with creditsLine(). Their rows run from 12 to 36 and from
        // 36 to 60.
        drawText(p, QRectF(r.left(), r.top() + 12, r.width() - 2, 24), fitted(font, first, r.width() - 24),
                 colour::navy, Qt::AlignCenter, first);
        drawText(p, QRectF(r.left(), r.top() + 36, r.width() - 2, 24), fitted(font, second, r.width() - 24),
                 colour::navy, Qt::AlignCenter, second);
    };
}

// Built once, at the first lookup. Names are compared exactly, capitals included, so the uneven
// spellings must stay as the menu definition has them. A map holds one entry for a name, so a
// repeated row would be lost without an error.
const std::map<std::string_view, Painter>& painters() {
    static const std::map<std::string_view, Painter> table = {
        // Panels and their entries
        {"Frame4", plate()},
        {"ImgEndUser", linkEntry("License Agreement")},
        {"ImgProduction", linkEntry("Production Credits")},
        {"ImgREAD", linkEntry("Read Me")},
        {"Frame3", plate()},
        {"ImgOR", unavailableEntry(EntryIcon::Globe, "Online Resources")},
        {"ImgSCV", unavailableEntry(EntryIcon::Documents, "Sample Core Values")},
        {"ImgICEBreak", unavailableEntry(EntryIcon::Hammer, "Icebreakers")},
        {"ImgSMS", unavailableEntry(EntryIcon::Documents, "Sample Mission Statements")},
        {"Frame1", plate()},
        {"ImgVWI", unavailableEntry(EntryIcon::Letter, "Workshop Invitation")},
        {"ImgVM", unavailableEntry(EntryIcon::Film, "Visioning Movie")},
        {"ImgIA", unavailableEntry(EntryIcon::Folder, "Invitation Attachments")},
        {"ImgCM", unavailableEntry(EntryIcon::Pencil, "Column Markers")},
        {"ImgVWC", unavailableEntry(EntryIcon::Clipboard, "Workshop Checklist")},
        {"ImgVC", unavailableEntry(EntryIcon::Program, "Vision Collector")},
        {"Frame2", plate()},
        {"ImgMSC", unavailableEntry(EntryIcon::Program, "Mission Creator")},
        {"ImgKMI", unavailableEntry(EntryIcon::Letter, "Kick-off Invitation")},
        {"ImgKMC", unavailableEntry(EntryIcon::Clipboard, "Kick-off Checklist")},
        {"ImgMSF", unavailableEntry(EntryIcon::Program, "Mission Finder")},
        // Process flowchart page
        {"Imgbtnprintdown", button("Print", true)},
        {"ImgBtnPrint", button("Print", false)},
        {"ImgPFHeading", heading("Process Flowchart")},
        {"ImgFLOWCHARTBIG", [](QPainter& p, const QRectF& r) { drawFlowchart(p, r); }},
        // Production credits page
        {"ImgPCheading", heading("Production Credits")},
        {"ImgPCtop", thanks()},
        {"ImgLumina", firmName("Lumina")},
        {"Imgluminatext", firmLine("Training and consulting in personnel development and change management")},
        {"Imgkvxheading", firmName("KVX Media")},
        {"Imgkvxtext", firmLine("Multimedia presentations and graphic design")},
        {"Imgquillheading", firmName("Quill Development")},
        {"Imgquilltext", firmLine("Individual, team and organisational development")},
        {"ImgHarborheading", firmName("Harbor Partners")},
        {"Imgharbortext", firmLine("Marketing strategy and communication")},
        // Contact page
        {"ImgContactHeading", heading("Contact")},
        {"Imgsupportlabel", label(EntryIcon::Globe, "Support:")},
        {"ImgSPCOM", hyperlink("support.northwise.example")},
        {"Imgemaillabel", label(EntryIcon::Letter, "E-mail:")},
        {"ImgEmailCom", hyperlink("info@northwise.example")},
        {"Imgsaleslabel", label(EntryIcon::Letter, "Sales:")},
        {"ImgSalesCom", hyperlink("sales@northwise.example")},
        // Resource kit page
        {"ImgResourceHeading", heading("Resource Kit")},
        {"ImgVWHeading", sideHeading("Visioning\nWorkshop")},
        {"ImgMSCHeading", sideHeading("Mission\nStatement\nCreation")},
        {"ImgORHeading", sideHeading("Other\nResources")},
        // Presentations page
        {"Imgpreh", heading("Presentations")},
        {"Imgflowchartsmall", [](QPainter& p, const QRectF& r) { drawReducedFlowchart(p, r); }},
        {"Imagelbloverview", presentation("Northwise Overview", Tone::Active)},
        {"Imagelblpfacilator", presentation("Facilitator Guide", Tone::Grey)},
        {"imglblpvision", presentation("Visioning Facilitator", Tone::Grey)},
        {"Imglblpvisioningp", presentation("Visioning Preparation", Tone::Grey)},
        {"Imglblpvisioningworkshop", presentation("Visioning Workshop Kick-off", Tone::Grey)},
        {"Imglblpintro", presentation("Introduction to the Process", Tone::Grey)},
        {"Imglblpmission", presentation("Mission Creation", Tone::Grey)},
        // Button column
        {"imgBtnPresentaions", button("Presentation", false)},
        {"imgBtnPresentaions1", button("Presentation", true)},
        {"imgBtnResourceKit", button("Resource Kit", false)},
        {"imgBtnResourceKit1", button("Resource Kit", true)},
        {"imgBtnUpgrade", button("Upgrade", false)},
        {"imgBtnUpgrade1", button("Upgrade", true)},
        {"imgBtnSpOffer", button("Special Offers", false)},
        {"imgBtnSpOffer1", button("Special Offers", true)},
        {"imgBtnContact", button("Contact", false)},
        {"imgBtnContact1", button("Contact", true)},
        {"imgBtnQuit", button("Quit", false)},
        {"imgBtnQuit1", button("Quit", true)},
    };
    return table;
}

}  // namespace

bool paintElementPicture(std::string_view name, QImage& ground, QPointF windowPosition) {
    // Looked up before a painter is opened, so an unknown name leaves the ground untouched.
    const auto found = painters().find(name);
    if (found == painters().end())
        return false;
    QPainter painter(&ground);
    prepare(painter);
    // From here on the painters work in window coordinates. For a picture at (300, 40), the window
    // point (310, 50) lands at (10, 10) in the image.
    painter.translate(-windowPosition);
    // The size is the image's pixels divided by its device pixel ratio: 400 x 80 at a ratio of 2
    // gives a rectangle of 200 x 40 picture pixels.
    found->second(painter, QRectF(windowPosition, ground.deviceIndependentSize()));
    return true;
}

}  // namespace pictures
