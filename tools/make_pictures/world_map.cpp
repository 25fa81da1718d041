// Continent outlines in longitude and latitude, and the dotted map drawing.
#include "world_map.h"

#include <QPainterPath>
#include <QPolygonF>
#include <initializer_list>
#include <vector>

namespace pictures {

namespace {

using LonLat = std::initializer_list<QPointF>;

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// Each point is longitude as x and latitude as y, in degrees, with north positive. The outlines do
// not repeat their first point, because filling closes them implicitly.
const std::vector<QPolygonF>& continents() {
    static const std::vector<QPolygonF> outlines = [] {
        const std::initializer_list<LonLat> raw = {
            // North and Central America
            {{-168, 66}, {-162, 70}, {-140, 70}, {-125, 72}, {-95, 75}, {-80, 73}, {-62, 66},
             {-55, 52}, {-66, 45}, {-70, 41}, {-76, 35}, {-81, 31}, {-80, 25}, {-82, 29},
             {-90, 30}, {-97, 27}, {-97, 22}, {-94, 18}, {-88, 16}, {-83, 10}, {-78, 8},
             {-80, 7}, {-86, 11}, {-92, 14}, {-98, 16}, {-105, 20}, {-110, 24}, {-115, 30},
             {-118, 34}, {-124, 40}, {-124, 48}, {-132, 55}, {-140, 60}, {-152, 58},
             {-165, 60}},
            // Greenland
            {{-73, 78}, {-60, 82}, {-30, 83}, {-20, 75}, {-22, 70}, {-40, 65}, {-45, 60},
             {-52, 64}, {-58, 70}, {-68, 76}},
            // South America
            {{-78, 8}, {-72, 12}, {-62, 10}, {-50, 0}, {-35, -5}, {-38, -13}, {-40, -22},
             {-48, -26}, {-53, -34}, {-58, -38}, {-65, -42}, {-68, -50}, {-70, -55},
             {-74, -50}, {-73, -40}, {-71, -30}, {-70, -18}, {-76, -14}, {-81, -5}, {-80, 0},
             {-77, 4}},
            // Europe and Asia
            {{-10, 36}, {-9, 43}, {-2, 44}, {-4, 48}, {2, 51}, {8, 54}, {10, 58}, {5, 62},
             {14, 68}, {25, 71}, {40, 67}, {45, 68}, {60, 70}, {70, 73}, {80, 73}, {100, 77},
             {112, 74}, {130, 72}, {140, 72}, {160, 70}, {180, 68}, {180, 64}, {170, 60},
             {162, 58}, {156, 51}, {142, 53}, {135, 44}, {129, 42}, {126, 37}, {122, 40},
             {118, 38}, {122, 31}, {120, 25}, {110, 21}, {106, 10}, {101, 3}, {98, 9},
             {94, 16}, {90, 22}, {86, 21}, {80, 15}, {77, 8}, {73, 17}, {70, 22}, {66, 25},
             {57, 25}, {56, 27}, {50, 30}, {48, 29}, {52, 24}, {56, 22}, {58, 18}, {52, 16},
             {44, 13}, {43, 16}, {39, 22}, {35, 28}, {34, 31}, {36, 36}, {28, 36}, {26, 40},
             {22, 37}, {20, 40}, {15, 45}, {12, 44}, {15, 40}, {16, 38}, {12, 38}, {9, 44},
             {3, 43}, {-5, 36}},
            // Great Britain
            {{-5, 50}, {1, 51}, {2, 53}, {-2, 56}, {-3, 58.5}, {-6, 58}, {-5, 55}, {-4, 53}},
            // Africa
            {{-17, 21}, {-16, 12}, {-12, 7}, {-7, 4}, {3, 6}, {9, 4}, {10, -2}, {12, -6},
             {13, -12}, {12, -18}, {15, -27}, {18, -34}, {22, -34}, {28, -33}, {33, -26},
             {35, -22}, {35, -18}, {40, -15}, {40, -10}, {39, -5}, {41, -1}, {44, 2},
             {51, 11}, {44, 11}, {43, 13}, {39, 16}, {37, 21}, {35, 24}, {33, 29}, {32, 31},
             {25, 32}, {20, 31}, {15, 32}, {10, 34}, {10, 37}, {2, 37}, {-6, 36}, {-10, 30},
             {-14, 27}},
            // Madagascar
            {{44, -13}, {50, -15}, {47, -25}, {44, -23}},
            // Australia
            {{114, -22}, {114, -33}, {118, -35}, {124, -34}, {130, -32}, {135, -35},
             {140, -38}, {147, -39}, {150, -37}, {153, -28}, {153, -25}, {146, -19},
             {142, -11}, {140, -17}, {136, -12}, {131, -11}, {126, -14}, {122, -18}},
            // Japan
            {{130, 31}, {135, 34}, {140, 36}, {142, 40}, {141, 45}, {144, 44}, {140, 41},
             {138, 37}, {133, 34}},
            // Sumatra, Borneo, New Guinea, New Zealand
            {{95, 5}, {106, -6}, {104, -6}, {98, 0}},
            {{109, 1}, {117, 7}, {119, 0}, {116, -4}, {110, -3}},
            {{131, -1}, {141, -3}, {150, -10}, {141, -9}, {137, -5}},
            {{172, -35}, {178, -38}, {174, -41}, {167, -46}, {172, -43}},
        };
        // The points are copied into polygons that own them, since the arrays behind the
        // initializer lists do not outlive this lambda.
        std::vector<QPolygonF> result;
        for (const LonLat& outline : raw)
            result.emplace_back(QList<QPointF>(outline));
        return result;
    }();
    return outlines;
}

// The window is a full 360 degrees wide but starts at -170, just west of the westernmost outline
// point at -168. That way no outline is split at the 180 degree line. Land north of 80, such as
// the tip of Greenland, falls outside and gets no dots.
constexpr qreal kWest = -170, kEast = 190, kNorth = 80, kSouth = -58;

}  // namespace

// Instead of scaling the outlines to pixels, this walks a pixel grid, turns each grid point into
// degrees and asks whether it is on land. Dots are therefore whole, never cut at a coast, and
// islands smaller than the grid step can be missed. `spacing` must be above zero, or the loops
// would not advance. With a positive spacing, an empty area draws nothing and the divisions are
// never reached.
void drawDottedWorldMap(QPainter& painter, const QRectF& area, qreal spacing, const QColor& dot) {
    QPainterPath land;
    // With the default odd-even rule, a point covered by two outlines would count as sea. Winding
    // fill keeps it land as long as the outlines run the same way round, which new ones should
    // follow.
    land.setFillRule(Qt::WindingFill);
    for (const QPolygonF& outline : continents())
        land.addPolygon(outline);

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(dot);
    // A dot is 0.6 of the spacing across, so neighbours never touch: a spacing of 10 gives dots 6
    // wide with gaps of 4.
    const qreal radius = spacing * 0.3;
    // Starting half a step in keeps the first row and column of dots clear of the area's edge.
    for (qreal y = area.top() + spacing / 2; y < area.bottom(); y += spacing) {
        // Pixel rows grow downwards while latitude grows upwards, hence the subtraction. In an
        // area 276 high, a row 69 pixels down is a quarter of the way, at 80 - 34.5 = 45.5
        // degrees.
        const qreal lat = kNorth - (y - area.top()) / area.height() * (kNorth - kSouth);
        for (qreal x = area.left() + spacing / 2; x < area.right(); x += spacing) {
            // In an area 720 wide, a column 340 pixels from the left lies at -170 + 170 = 0
            // degrees. Width and height scale independently, so the map stretches with the area.
            const qreal lon = kWest + (x - area.left()) / area.width() * (kEast - kWest);
            // The test uses degrees, the drawing below it pixels; the two pairs must not be mixed.
            if (land.contains(QPointF(lon, lat)))
                painter.drawEllipse(QPointF(x, y), radius, radius);
        }
    }
    painter.restore();
}

}  // namespace pictures
