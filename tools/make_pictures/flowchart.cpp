// The two flowchart drawings; see flowchart.h. Both share the step list and
// the box and arrow drawing, and differ only in layout and lettering.
#include "flowchart.h"

#include "paint_kit.h"
#include "palette.h"
#include "tools/flowchart_steps.h"

#include <QPainterPath>

namespace pictures {

namespace {

using flowchart::kSteps;
using flowchart::Role;
using flowchart::roleName;
using flowchart::Step;

QColor roleColour(Role role) { return QColor::fromRgb(flowchart::roleRgb(role)); }

// makeLayout fills only the boxes; the two drawing functions below set the sizes and fonts before
// they draw anything. The reduced drawing leaves detail unset, which works because it calls
// drawBox without the detail line.
struct Layout {
    QRectF boxes[8];
    qreal radius;
    qreal badge;
    QFont number, title, detail;
    qreal arrowHead;
};

// Splits what is left of the width after both margins and the gutter into two equal columns. An
// area 614 wide with margin 26 and gutter 62 gives columns of (614 - 52 - 62) / 2 = 250, the
// second starting 338 from the left. Heights are not derived from the area, so the caller must
// pass rows that fit.
Layout makeLayout(const QRectF& area, qreal margin, qreal gutter, qreal top, qreal boxHeight,
                  qreal gap) {
    Layout layout{};
    const qreal columnWidth = (area.width() - 2 * margin - gutter) / 2;
    for (int i = 0; i < 8; ++i) {
        // The steps run down the first column and then down the second: index 3 is column 0, row 3
        // and index 4 is column 1, row 0. drawConnectors and the legend placement rely on index 3
        // being the foot of the first column.
        const int column = i / 4, row = i % 4;
        layout.boxes[i] = QRectF(area.left() + margin + column * (columnWidth + gutter),
                                 area.top() + top + row * (boxHeight + gap), columnWidth, boxHeight);
    }
    return layout;
}

// Strokes the path and puts a filled triangle on its end. The head size also picks the line width:
// 8 in the full drawing gives 2.0, 4 in the reduced one gives 1.3.
void drawArrow(QPainter& painter, const QPainterPath& path, qreal head, const QColor& colour) {
    painter.save();
    painter.setPen(QPen(colour, head > 5 ? 2.0 : 1.3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    const QPointF tip = path.currentPosition();
    // A point just before the end gives the direction of the last stretch, so the head of a bent
    // path follows its final leg and not the line from start to end.
    const QPointF from = path.pointAtPercent(0.999);
    QPointF direction = tip - from;
    const qreal length = std::hypot(direction.x(), direction.y());
    // A path whose last two points coincide has length 0; dividing by 1 instead keeps the
    // direction at zero and avoids NaN coordinates.
    direction /= length > 0 ? length : 1;
    const QPointF normal(-direction.y(), direction.x());
    const QPointF base = tip - direction * head;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Half the base is 0.55 of the head, so a head of 8 is 8.8 wide. The half unit past the tip
    // covers the blunt end of the stroke.
    painter.drawPolygon(QPolygonF({tip + direction * 0.5, base + normal * head * 0.55, base - normal * head * 0.55}));
    painter.restore();
}

// Draws the seven arrows between consecutive boxes. It runs before the boxes are painted, so box
// and shadow cover any arrow edge they touch.
void drawConnectors(QPainter& painter, const Layout& layout) {
    const QColor colour(0x4a, 0x64, 0x86);
    const qreal h = layout.arrowHead;
    for (int i = 0; i < 7; ++i) {
        const QRectF& a = layout.boxes[i];
        const QRectF& b = layout.boxes[i + 1];
        QPainterPath path;
        if (i == 3) {
            // From the foot of the first column to the head of the second.
            const qreal midX = (a.right() + b.left()) / 2;
            path.moveTo(a.right(), a.center().y());
            path.lineTo(midX, a.center().y());
            path.lineTo(midX, b.center().y());
            path.lineTo(b.left() - 1, b.center().y());
        } else {
            // The start lies one unit below the box, just where its shadow ends. With the reduced
            // gap of 6 the path is 6 - 2 = 4 long, the same as the arrow head, so only the head
            // shows there.
            path.moveTo(a.center().x(), a.bottom() + 1);
            path.lineTo(b.center().x(), b.top() - 1);
        }
        drawArrow(painter, path, h, colour);
    }
}

// Paints in layers, each over the last: shadow, box, badge, text. The two flags are independent:
// one adds the second line of text, the other picks which title is used.
void drawBox(QPainter& painter, const Layout& layout, int index, bool withDetail, bool shortTitle) {
    const Step& step = kSteps[index];
    // Half a unit inwards puts the one-unit outline on whole pixels when the box has whole
    // coordinates, and keeps it inside the laid-out rectangle.
    const QRectF box = layout.boxes[index].adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor role = roleColour(step.role);

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x12, 0x30, 0x5a, 35));
    painter.drawRoundedRect(box.translated(1, 1.5), layout.radius, layout.radius);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, Qt::white);
    // Only the hue is taken from the role; the low saturation and high value keep the tint pale
    // enough for dark text.
    fill.setColorAt(1.0, QColor::fromHsv(role.hue(), 28, 246));
    painter.setBrush(fill);
    painter.setPen(QPen(role, 1.0));
    painter.drawRoundedRect(box, layout.radius, layout.radius);

    // The step number in a badge of the role's colour.
    const qreal badge = layout.badge;
    const QPointF badgeCentre(box.left() + badge * 0.6 + 3, box.center().y());
    painter.setPen(Qt::NoPen);
    painter.setBrush(role);
    painter.drawEllipse(badgeCentre, badge / 2, badge / 2);
    drawText(painter, QRectF(badgeCentre.x() - badge / 2, badgeCentre.y() - badge / 2, badge, badge),
             layout.number, Qt::white, Qt::AlignCenter, QString::number(index + 1));

    // Text starts after the badge plus a gap: with badge 28 that is 19.8 + 14 + 9 = 42.8 from the
    // box's left edge, with badge 14 it is 11.4 + 7 + 4 = 22.4.
    const qreal textLeft = badgeCentre.x() + badge / 2 + (withDetail ? 9 : 4);
    const QRectF textBox(textLeft, box.top(), box.right() - textLeft - 4, box.height());
    // The step texts are read as Latin-1, so a UTF-8 sequence in the step list would show up as
    // several wrong characters.
    const QString title = QString::fromLatin1(shortTitle ? step.shortTitle : step.title);
    if (withDetail) {
        const QRectF upper = textBox.adjusted(0, 6, 0, -textBox.height() / 2);
        const QRectF lower = textBox.adjusted(0, textBox.height() / 2, 0, -6);
        drawText(painter, upper, layout.title, colour::text, Qt::AlignLeft | Qt::AlignVCenter, title);
        const QString detail = QString::fromLatin1(step.detail);
        drawText(painter, lower, fitted(layout.detail, detail, lower.width()), QColor(0x4a, 0x5a, 0x70),
                 Qt::AlignLeft | Qt::AlignVCenter, detail);
    } else {
        drawText(painter, textBox, fitted(layout.title, title, textBox.width()), colour::text,
                 Qt::AlignLeft | Qt::AlignVCenter, title);
    }
    painter.restore();
}

// Measures all entries first so that the row can be centred, then draws them. With swatch 12,
// spacing 26 and names 40, 30 and 20 wide the total is 3 * 17 + 90 + 52 = 193, so drawing starts
// 96.5 left of the centre. Both loops must add the same amounts, and the two gaps assume three
// roles.
void drawLegend(QPainter& painter, const QRectF& band, const QFont& font, qreal swatch, qreal spacing) {
    qreal total = 0;
    for (Role role : {Role::Leader, Role::Team, Role::Tool})
        total += swatch + 5 + textWidth(font, QString::fromLatin1(roleName(role)));
    total += 2 * spacing;
    qreal x = band.center().x() - total / 2;
    painter.save();
    for (Role role : {Role::Leader, Role::Team, Role::Tool}) {
        const QString name = QString::fromLatin1(roleName(role));
        painter.setPen(QPen(roleColour(role), 1.0));
        painter.setBrush(roleColour(role));
        painter.drawEllipse(QRectF(x, band.center().y() - swatch / 2, swatch, swatch));
        x += swatch + 5;
        drawText(painter, QRectF(x, band.top(), textWidth(font, name) + 2, band.height()), font,
                 colour::text, Qt::AlignLeft | Qt::AlignVCenter, name);
        x += textWidth(font, name) + spacing;
    }
    painter.restore();
}

}  // namespace

void drawFlowchart(QPainter& painter, const QRectF& area) {
    drawPlate(painter, area.adjusted(0, 0, -2, -2), 10, false);

    // Four rows of 66 with three gaps of 22 below a top of 20 end 350 below the area's top; the
    // rule and the legend need room under that.
    Layout layout = makeLayout(area, 26, 62, 20, 66, 22);
    layout.radius = 7;
    layout.badge = 28;
    layout.number = sansFont(15, true);
    layout.title = sansFont(14, true);
    layout.detail = sansFont(11);
    layout.arrowHead = 8;
    drawConnectors(painter, layout);
    for (int i = 0; i < 8; ++i)
        drawBox(painter, layout, i, true, false);

    const qreal ruleY = layout.boxes[3].bottom() + 16;
    painter.setPen(QPen(colour::plateEdge, 1.0));
    painter.drawLine(QPointF(area.left() + 26, ruleY + 0.5), QPointF(area.right() - 28, ruleY + 0.5));
    const QRectF band(area.left(), ruleY + 4, area.width() - 2, area.bottom() - ruleY - 8);
    drawText(painter, QRectF(band.left() + 26, band.top(), 80, band.height()), sansFont(12, true),
             colour::navy, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Legend"));
    // Moving the left edge by 60 shifts the legend's centre 30 to the right, away from the label.
    drawLegend(painter, band.adjusted(60, 0, 0, 0), sansFont(12), 12, 26);
}

void drawReducedFlowchart(QPainter& painter, const QRectF& area) {
    drawPlate(painter, area.adjusted(0, 0, -1, -1), 6, false);
    drawText(painter, QRectF(area.left() + 6, area.top() + 3, area.width() - 12, 14),
             condensedFont(11, true), colour::navy, Qt::AlignHCenter | Qt::AlignVCenter,
             QStringLiteral("Process Flowchart"));

    // The top of 21 clears the heading, which ends at 17. The rows end at 21 + 4 * 22 + 3 * 6 =
    // 127, and the legend takes what remains below 129.
    Layout layout = makeLayout(area, 7, 14, 21, 22, 6);
    layout.radius = 4;
    layout.badge = 14;
    layout.number = condensedFont(10, true);
    layout.title = condensedFont(11, true);
    layout.arrowHead = 4;
    drawConnectors(painter, layout);
    for (int i = 0; i < 8; ++i)
        drawBox(painter, layout, i, false, true);

    const qreal top = layout.boxes[3].bottom() + 2;
    drawLegend(painter, QRectF(area.left(), top, area.width() - 1, area.bottom() - top - 1),
               condensedFont(9), 7, 8);
}

}  // namespace pictures
