// The overview movie's slides; see overview_slides.h.

#include "overview_slides.h"

#include "slide_style.h"
#include "tools/flowchart_steps.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace slide;

namespace {

// Paints the overview's slides as still pictures and pairs each with the title that the timeline
// later paints on a separate moving band. Each slide function starts from a blank slide, draws
// with the shared fonts, colours and cards, and returns the finished image; all but the cover open
// with a lead line. Lead and Top are measured from the band's height, so content placed by them
// stays below the band. Text is painted here, so a QGuiApplication must exist and the fonts be
// loaded before paintOverviewSlides is called.
constexpr int Lead = BandHeight + 12;  // the slide's opening line
// The lead line's box is 32 px high, which leaves 12 px between it and the content.
constexpr int Top = Lead + 44;         // first line of a slide's content

// Leaves its pen and font set on the painter, so callers choose their own before drawing further
// text.
void paintLead(QPainter& p, const QString& text)
{
    p.setPen(Navy);
    p.setFont(font(20));
    p.drawText(QRect(40, Lead, Width - 80, 32), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// Uses fixed positions instead of Lead and Top, since the cover has no lead line or list.
QImage cover()
{
    QImage image = blankSlide();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintCompassRose(p, QPointF(190, 262), 110, Navy);
    p.setPen(Navy);
    p.setFont(font(56, true));
    p.drawText(QRect(360, 140, 390, 72), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Northwise"));
    p.fillRect(QRect(364, 216, 280, 4), Accent);
    p.setFont(font(20));
    // The line break in the text sets the two lines; word wrap only steps in if one of them grows
    // wider than the 390 px box.
    p.drawText(QRect(364, 232, 390, 64), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Find your team's direction,\nwrite it down, and keep to it."));
    p.setPen(NavySoft);
    p.setFont(font(16));
    p.drawText(QRect(364, 310, 390, 56), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Presentations \u2022 Resource kit\nProcess flowchart \u2022 Editions"));
    return image;
}

QImage presentations()
{
    QImage image = blankSlide();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintLead(p, QStringLiteral("Ready-made presentations for the team leader:"));

    // A little projector screen beside the list.
    paintCard(p, QRectF(500, Top, 220, 150));
    // Inset by 14 px on both sides of the 220 px card: 514 to 706 within 500 to 720.
    p.fillRect(QRectF(514, Top + 14, 192, 24), Navy);
    p.setPen(Paper);
    p.setFont(font(14, true));
    p.drawText(QRectF(522, Top + 14, 184, 24), Qt::AlignVCenter, QStringLiteral("Our direction"));
    p.setPen(QPen(NavySoft, 6, Qt::SolidLine, Qt::RoundCap));
    // Four strokes stand in for lines of text, each 28 px shorter than the one above: they end at
    // x = 690, 662, 634 and 606.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(528, Top + 60 + i * 22), QPointF(690 - i * 28, Top + 60 + i * 22));
    // The stand starts 4 px below the card's bottom edge at Top + 150, on the card's centre line,
    // x = 500 + 110 = 610.
    p.setPen(QPen(Navy, 4));
    p.drawLine(QPointF(610, Top + 154), QPointF(610, Top + 184));
    p.drawLine(QPointF(570, Top + 184), QPointF(650, Top + 184));

    const QStringList items{
        QStringLiteral("Introducing the direction work"),
        QStringLiteral("Why a shared vision matters"),
        QStringLiteral("From vision to mission statement"),
        QStringLiteral("Planning the team's next steps"),
    };
    p.setFont(font(19));
    for (int i = 0; i < items.size(); ++i) {
        // Rows are 46 px apart, so the fourth starts at Top + 138 and ends at Top + 166, clear of
        // the note at Top + 196. A fifth would run into it.
        const int y = Top + i * 46;
        p.setPen(Qt::NoPen);
        p.setBrush(Accent);
        p.drawEllipse(QPointF(56, y + 13), 8, 8);
        // Text is drawn with the pen, so the NoPen used for the dot has to be replaced or the item
        // would not appear.
        p.setPen(Navy);
        p.drawText(QRect(76, y, 410, 28), Qt::AlignLeft | Qt::AlignVCenter, items[i]);
    }
    p.setPen(NavySoft);
    p.setFont(font(15));
    p.drawText(QRect(40, Top + 196, 450, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Each comes with speaker notes, in the menu."));
    return image;
}

QImage resourceKit()
{
    QImage image = blankSlide();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintLead(p, QStringLiteral("Everything the team needs for the work itself:"));
    struct Card {
        QString heading, text;
    };
    const Card cards[] = {
        {QStringLiteral("Visioning\nworkshop"),
         QStringLiteral("A guided half-day session in which the team pictures where it wants to be.")},
        {QStringLiteral("Mission-statement\ncreation"),
         QStringLiteral("Turn the vision into a short statement everyone can repeat.")},
        {QStringLiteral("Other\nresources"),
         QStringLiteral("Checklists, templates and worksheets for every step.")},
    };
    // The count is written out, so it must change together with the array. The cards start at x =
    // 40, 276 and 512 with 20 px between them; the last ends at 728, which leaves no room for a
    // fourth at this width.
    for (int i = 0; i < 3; ++i) {
        const QRectF box(40 + i * 236, Top, 216, 214);
        paintCard(p, box);
        p.setPen(Qt::NoPen);
        p.setBrush(Navy);
        p.drawEllipse(QPointF(box.center().x(), box.top() + 34), 22, 22);
        p.setPen(Paper);
        p.setFont(font(22, true));
        // The 44 px square encloses the circle exactly (centre at top + 34, radius 22), so
        // centring the number in it centres it in the circle.
        p.drawText(QRectF(box.center().x() - 22, box.top() + 12, 44, 44), Qt::AlignCenter, QString::number(i + 1));
        p.setPen(Navy);
        p.setFont(font(17, true));
        // No word wrap here: a heading breaks only at its own line break, and its box ends at top
        // + 112, just above the text at top + 118.
        p.drawText(QRectF(box.left() + 10, box.top() + 64, box.width() - 20, 48), Qt::AlignHCenter | Qt::AlignTop,
                   cards[i].heading);
        p.setPen(NavySoft);
        p.setFont(font(14));
        p.drawText(QRectF(box.left() + 14, box.top() + 118, box.width() - 28, 90),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, cards[i].text);
    }
    return image;
}

// Draws the path and puts a head on its last segment, so the path needs at least two points.
void paintArrow(QPainter& p, const QPolygonF& path)
{
    p.setPen(QPen(Accent, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(path);
    const QPointF to = path.last(), from = path[path.size() - 2];
    // d is the unit direction of the last segment and n is perpendicular to it. The floor of 1.0
    // avoids dividing by zero when the last two points coincide. For a segment going straight
    // down, d = (0, 1) and n = (-1, 0): the tip lies 3 px below the end point and the base 8 px
    // above it, 6 px to either side.
    const QPointF d = (to - from) / std::max(1.0, std::hypot(to.x() - from.x(), to.y() - from.y()));
    const QPointF n(-d.y(), d.x());
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawPolygon(QPolygonF{to + d * 3, to - d * 8 + n * 6, to - d * 8 - n * 6});
}

// The menu's own flowchart, step for step: two columns of four, each step's
// badge in the colour of who does it.
QImage processFlowchart()
{
    QImage image = blankSlide();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintLead(p, QStringLiteral("Eight steps, from review to publishing:"));
    // Integer division picks the column and the remainder the row: step index 5 gives column 1,
    // row 1, so x = 400 and y = Top + 56. Boxes are 12 px apart down a column and 28 px apart
    // across.
    auto boxAt = [](int i) { return QRectF(40 + (i / 4) * 360, Top - 4 + (i % 4) * 60, 332, 48); };
    // One arrow fewer than there are steps, each joining a box to the next. The cards are painted
    // afterwards, so they lie over any arrow that touches them.
    for (int i = 0; i + 1 < int(flowchart::kSteps.size()); ++i) {
        const QRectF a = boxAt(i), b = boxAt(i + 1);
        // Index 3 ends the left column, so its arrow has to climb to the top of the right one. It
        // leaves at x = 374, turns up in the middle of the gap at 386 and ends at 396, from where
        // the head reaches 399, just short of the box at 400.
        if (i == 3) {
            const double midX = (a.right() + b.left()) / 2;
            paintArrow(p, QPolygonF{QPointF(a.right() + 2, a.center().y()), QPointF(midX, a.center().y()),
                                    QPointF(midX, b.center().y()), QPointF(b.left() - 4, b.center().y())});
        } else {
            // Of the 12 px gap the line takes 7; the head's extra 3 px then bring its tip exactly
            // to the next box's top edge.
            paintArrow(p, QPolygonF{QPointF(a.center().x(), a.bottom() + 2), QPointF(b.center().x(), b.top() - 3)});
        }
    }
    for (int i = 0; i < int(flowchart::kSteps.size()); ++i) {
        const flowchart::Step& step = flowchart::kSteps[i];
        // fromRgb ignores the alpha byte, so the table's plain 0xRRGGBB values come out opaque.
        const QColor role = QColor::fromRgb(flowchart::roleRgb(step.role));
        const QRectF box = boxAt(i);
        paintCard(p, box, role);
        p.setPen(Qt::NoPen);
        p.setBrush(role);
        p.drawEllipse(QPointF(box.left() + 26, box.center().y()), 15, 15);
        p.setPen(Paper);
        p.setFont(font(16, true));
        p.drawText(QRectF(box.left() + 11, box.center().y() - 15, 30, 30), Qt::AlignCenter, QString::number(i + 1));
        // The badge ends at left + 41, so the text starts 11 px after it. The remaining height of
        // 48 - 8 = 40 px is filled by the title's 21 and the detail's 19.
        const QRectF text = box.adjusted(52, 4, -8, -4);
        p.setPen(Navy);
        p.setFont(font(16, true));
        p.drawText(QRectF(text.left(), text.top(), text.width(), 21), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(step.title));
        p.setPen(NavySoft);
        p.setFont(font(13));
        p.drawText(QRectF(text.left(), text.top() + 21, text.width(), 19), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(step.detail));
    }
    return image;
}

QImage editions()
{
    QImage image = blankSlide();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintLead(p, QStringLiteral("Three editions, for every size of team:"));
    struct Edition {
        QString name;
        QColor metal;
        QString contents;
    };
    const Edition list[] = {
        {QStringLiteral("Bronze"), QColor(0xb0, 0x72, 0x3c),
         QStringLiteral("Presentations\nProcess flowchart")},
        {QStringLiteral("Silver"), QColor(0x9c, 0xa6, 0xb2),
         QStringLiteral("All of Bronze\nResource kit\nWorkshop guides")},
        {QStringLiteral("Gold"), QColor(0xd4, 0xa5, 0x17),
         QStringLiteral("All of Silver\nLicence for the\nwhole organisation")},
    };
    for (int i = 0; i < 3; ++i) {
        // Each card starts 10 px higher and is 10 px taller than the one before, so all three
        // share a bottom edge at Top + 214. What is inside hangs from box.top() and rises with the
        // card.
        const QRectF box(50 + i * 236, Top + 16 - i * 10, 206, 198 + i * 10);
        paintCard(p, box, list[i].metal.darker(130));
        p.setPen(QPen(list[i].metal.darker(140), 3));
        p.setBrush(list[i].metal);
        p.drawEllipse(QPointF(box.center().x(), box.top() + 42), 30, 30);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(list[i].metal.lighter(140), 2));
        p.drawEllipse(QPointF(box.center().x(), box.top() + 42), 22, 22);
        p.setPen(Navy);
        p.setFont(font(24, true));
        p.drawText(QRectF(box.left(), box.top() + 78, box.width(), 34), Qt::AlignCenter, list[i].name);
        p.setPen(NavySoft);
        p.setFont(font(15));
        p.drawText(QRectF(box.left() + 12, box.top() + 116, box.width() - 24, 80), Qt::AlignHCenter | Qt::AlignTop,
                   list[i].contents);
    }
    return image;
}

QImage contact()
{
    QImage image = blankSlide();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintLead(p, QStringLiteral("We are glad to help you on your way:"));
    struct Line {
        QString label, value;
    };
    const Line lines[] = {
        {QStringLiteral("On the web"), QStringLiteral("www.northwise.example")},
        {QStringLiteral("Support"), QStringLiteral("support.northwise.example")},
        {QStringLiteral("By e-mail"), QStringLiteral("info@northwise.example")},
    };
    for (int i = 0; i < 3; ++i) {
        const QRectF box(40, Top + i * 74, 450, 62);
        paintCard(p, box);
        p.setPen(NavySoft);
        p.setFont(font(14));
        // The label takes top + 5 to top + 26 and the value starts where it ends, at top + 26.
        p.drawText(box.adjusted(18, 5, -10, -36), Qt::AlignLeft | Qt::AlignVCenter, lines[i].label);
        p.setPen(Navy);
        p.setFont(font(21, true));
        p.drawText(box.adjusted(18, 26, -10, -5), Qt::AlignLeft | Qt::AlignVCenter, lines[i].value);
    }
    paintCompassRose(p, QPointF(630, Top + 112), 84, Navy);
    return image;
}

}  // namespace

// The order here is the playing order, and the number of entries sets the movie's length, at
// FramesPerSlide frames each. Copying the images into the vector is cheap, because QImage shares
// its pixels until one copy is changed.
std::vector<OverviewSlide> paintOverviewSlides()
{
    return {
        {QStringLiteral("Northwise"), cover()},
        {QStringLiteral("Presentations for the team leader"), presentations()},
        {QStringLiteral("Resource kit"), resourceKit()},
        {QStringLiteral("Process flowchart"), processFlowchart()},
        {QStringLiteral("Editions"), editions()},
        {QStringLiteral("Contact"), contact()},
    };
}
