// The real child widgets of a window: a push button for each button element
// and the movie player on its movie element, each kept on its element's
// rectangle and visibility, buttons above the movie.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <string_view>

#include "host/qt/display_density.h"
#include "screens/screen_model.h"

class QWidget;

namespace northwise {

class ScreenChildren : public QObject {
public:
    ScreenChildren(QWidget& window, Screen& screen, DisplayDensity density);

    // A push button for each button element; clicked runs on its click.
    void createPushButtons(const std::function<void(Element&)>& clicked);
    // The child widget realising a push button or movie element, or null.
    QWidget* childFor(std::string_view element) const;
    void setChildFor(std::string_view element, QWidget* child);
    QWidget* firstPushButton() const;
    // Brings every child onto its element's rectangle and visibility.
    void sync();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    Screen& screen_;
    DisplayDensity density_;
    std::map<std::string_view, QPointer<QWidget>> children_;
};

}  // namespace northwise
