// The overview movie's slides; see overview_slides.h.

#include "overview_slides.h"

#include "slide_style.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace slide;

namespace {

constexpr int Top = BandHeight + 28;  // first line of a slide's content

void paintLead(QPainter& p, int y, const QString& text)
{
    p.setPen(Navy);
    p.setFont(font(22));
    p.drawText(QRect(60, y, Width - 120, 70), Qt::AlignLeft | Qt::TextWordWrap, text);
}

QImage cover()
{
    QImage image = blankSlide();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintCompassRose(p, QPointF(220, 330), 150, Navy);
    p.setPen(Navy);
    p.setFont(font(64, true));
    p.drawText(QRect(400, 200, 380, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Northwise"));
    p.fillRect(QRect(404, 286, 300, 4), Accent);
    p.setFont(font(22));
    p.drawText(QRect(404, 304, 370, 90), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Find your team's direction,\nwrite it down, and keep to it."));
    p.setPen(NavySoft);
    p.setFont(font(17));
    p.drawText(QRect(404, 410, 370, 80), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Presentations \u2022 Resource kit\nProcess flowchart \u2022 Editions"));
    return image;
}

QImage presentations()
{
    QImage image = blankSlide();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintLead(p, Top, QStringLiteral("Ready-made presentations for the team leader:"));

    // A little projector screen beside the list.
    paintCard(p, QRectF(500, 210, 240, 170));
    p.fillRect(QRectF(516, 226, 208, 26), Navy);
    p.setPen(Paper);
    p.setFont(font(14, true));
    p.drawText(QRectF(524, 226, 200, 26), Qt::AlignVCenter, QStringLiteral("Our direction"));
    p.setPen(QPen(NavySoft, 6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(530, 280 + i * 24), QPointF(700 - i * 30, 280 + i * 24));
    p.setPen(QPen(Navy, 4));
    p.drawLine(QPointF(620, 384), QPointF(620, 420));
    p.drawLine(QPointF(580, 420), QPointF(660, 420));

    const QStringList items{
        QStringLiteral("Introducing the direction work"),
        QStringLiteral("Why a shared vision matters"),
        QStringLiteral("From vision to mission statement"),
        QStringLiteral("Planning the team's next steps"),
    };
    p.setFont(font(21));
    for (int i = 0; i < items.size(); ++i) {
        const int y = 215 + i * 62;
        p.setPen(Qt::NoPen);
        p.setBrush(Accent);
        p.drawEllipse(QPointF(78, y + 14), 9, 9);
        p.setPen(Navy);
        p.drawText(QRect(100, y, 390, 60), Qt::AlignLeft | Qt::TextWordWrap, items[i]);
    }
    p.setPen(NavySoft);
    p.setFont(font(16));
    p.drawText(QRect(60, 478, 680, 50), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Each comes with speaker notes; open or print them from the menu."));
    return image;
}

QImage resourceKit()
{
    QImage image = blankSlide();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintLead(p, Top, QStringLiteral("Everything the team needs for the work itself:"));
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
    for (int i = 0; i < 3; ++i) {
        const QRectF box(50 + i * 240, 200, 220, 300);
        paintCard(p, box);
        p.setPen(Qt::NoPen);
        p.setBrush(Navy);
        p.drawEllipse(QPointF(box.center().x(), box.top() + 46), 28, 28);
        p.setPen(Paper);
        p.setFont(font(26, true));
        p.drawText(QRectF(box.center().x() - 28, box.top() + 18, 56, 56), Qt::AlignCenter, QString::number(i + 1));
        p.setPen(Navy);
        p.setFont(font(19, true));
        p.drawText(QRectF(box.left() + 10, box.top() + 84, box.width() - 20, 60), Qt::AlignHCenter | Qt::AlignTop,
                   cards[i].heading);
        p.setPen(NavySoft);
        p.setFont(font(15));
        p.drawText(QRectF(box.left() + 16, box.top() + 156, box.width() - 32, 130),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, cards[i].text);
    }
    return image;
}

void paintArrow(QPainter& p, QPointF from, QPointF to)
{
    p.setPen(QPen(Accent, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::max(1.0, std::hypot(to.x() - from.x(), to.y() - from.y()));
    const QPointF n(-d.y(), d.x());
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawPolygon(QPolygonF{to + d * 4, to - d * 10 + n * 7, to - d * 10 - n * 7});
}

QImage flowchart()
{
    QImage image = blankSlide();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintLead(p, Top, QStringLiteral("Eight steps, from reviewing to publishing:"));
    const QStringList steps{
        QStringLiteral("Review"),   QStringLiteral("Involve"),     QStringLiteral("Envision"),
        QStringLiteral("Draft"),    QStringLiteral("Set goals"),   QStringLiteral("Consult"),
        QStringLiteral("Approve"),  QStringLiteral("Publish"),
    };
    // Two rows that read as one path: left to right, then back right to left.
    auto boxAt = [](int i) {
        const int row = i / 4;
        const int col = row == 0 ? i % 4 : 3 - i % 4;
        return QRectF(48 + col * 184, 210 + row * 170, 150, 90);
    };
    for (int i = 0; i + 1 < steps.size(); ++i) {
        const QRectF a = boxAt(i), b = boxAt(i + 1);
        if (i == 3)
            paintArrow(p, QPointF(a.center().x(), a.bottom() + 4), QPointF(b.center().x(), b.top() - 8));
        else if (i < 3)
            paintArrow(p, QPointF(a.right() + 4, a.center().y()), QPointF(b.left() - 8, b.center().y()));
        else
            paintArrow(p, QPointF(a.left() - 4, a.center().y()), QPointF(b.right() + 8, b.center().y()));
    }
    for (int i = 0; i < steps.size(); ++i) {
        const QRectF box = boxAt(i);
        paintCard(p, box, i == 7 ? Accent : Navy);
        p.setPen(Qt::NoPen);
        p.setBrush(i == 7 ? Accent : Navy);
        p.drawEllipse(QPointF(box.left() + 24, box.top() + 24), 15, 15);
        p.setPen(Paper);
        p.setFont(font(16, true));
        p.drawText(QRectF(box.left() + 9, box.top() + 9, 30, 30), Qt::AlignCenter, QString::number(i + 1));
        p.setPen(Navy);
        p.setFont(font(19, true));
        p.drawText(box.adjusted(8, 36, -8, -6), Qt::AlignCenter, steps[i]);
    }
    return image;
}

QImage editions()
{
    QImage image = blankSlide();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintLead(p, Top, QStringLiteral("Three editions, for every size of team:"));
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
        const QRectF box(60 + i * 236, 200 - i * 14, 206, 270 + i * 14);
        paintCard(p, box, list[i].metal.darker(130));
        p.setPen(QPen(list[i].metal.darker(140), 3));
        p.setBrush(list[i].metal);
        p.drawEllipse(QPointF(box.center().x(), box.top() + 64), 42, 42);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(list[i].metal.lighter(140), 2));
        p.drawEllipse(QPointF(box.center().x(), box.top() + 64), 32, 32);
        p.setPen(Navy);
        p.setFont(font(26, true));
        p.drawText(QRectF(box.left(), box.top() + 118, box.width(), 40), Qt::AlignCenter, list[i].name);
        p.setPen(NavySoft);
        p.setFont(font(16));
        p.drawText(QRectF(box.left() + 12, box.top() + 170, box.width() - 24, 120), Qt::AlignHCenter | Qt::AlignTop,
                   list[i].contents);
    }
    return image;
}

QImage contact()
{
    QImage image = blankSlide();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintLead(p, Top, QStringLiteral("We are glad to help you on your way:"));
    struct Line {
        QString label, value;
    };
    const Line lines[] = {
        {QStringLiteral("On the web"), QStringLiteral("www.northwise.example")},
        {QStringLiteral("Support"), QStringLiteral("support.northwise.example")},
        {QStringLiteral("By e-mail"), QStringLiteral("info@northwise.example")},
    };
    for (int i = 0; i < 3; ++i) {
        const QRectF box(60, 200 + i * 96, 470, 76);
        paintCard(p, box);
        p.setPen(NavySoft);
        p.setFont(font(15));
        p.drawText(box.adjusted(20, 8, -10, -40), Qt::AlignLeft | Qt::AlignVCenter, lines[i].label);
        p.setPen(Navy);
        p.setFont(font(24, true));
        p.drawText(box.adjusted(20, 32, -10, -6), Qt::AlignLeft | Qt::AlignVCenter, lines[i].value);
    }
    paintCompassRose(p, QPointF(650, 330), 95, Navy);
    return image;
}

}  // namespace

std::vector<OverviewSlide> paintOverviewSlides()
{
    return {
        {QStringLiteral("Northwise"), cover()},
        {QStringLiteral("Presentations for the team leader"), presentations()},
        {QStringLiteral("Resource kit"), resourceKit()},
        {QStringLiteral("Process flowchart"), flowchart()},
        {QStringLiteral("Editions"), editions()},
        {QStringLiteral("Contact"), contact()},
    };
}
