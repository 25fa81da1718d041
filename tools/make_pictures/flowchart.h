// The process flowchart: eight steps in two columns, from reviewing the
// present state to publishing the mission, with a legend of who does each
// step. Drawn full size for its own page and reduced for the start page.
#pragma once

#include <QPainter>
#include <QRectF>

namespace pictures {

void drawFlowchart(QPainter& painter, const QRectF& area);
void drawReducedFlowchart(QPainter& painter, const QRectF& area);

}  // namespace pictures
