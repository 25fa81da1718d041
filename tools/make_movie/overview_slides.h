// What the overview movie's six slides say and how each is laid out: the
// product, its presentations, resource kit, process flowchart, editions and
// contacts. The shared look is in slide_style; timing is in overview_movie.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

struct OverviewSlide {
    QString title;  // painted on the band that moves in
    QImage body;    // the whole stage, band area left as plain ground
};

std::vector<OverviewSlide> paintOverviewSlides();
