// A window's events and its part in showing the core; see page_window.h.
#include "host/web/page_window.h"

#include <variant>

#include "host/paint_list.h"
#include "host/web/page_bridge.h"
#include "host/web/picture_files.h"
#include "host/window_geometry.h"

namespace northwise {
namespace {

// The desktop's colours, as the other editions' defaults are.
std::uint32_t windowColourOf(const BackColour& colour) {
    switch (colour.kind) {
        case BackColour::Kind::Rgb: return colour.rgb;
        case BackColour::Kind::WindowText: return 0x000000;
        case BackColour::Kind::HostDefault: break;
    }
    return 0xF0F0F0;
}

}  // namespace

PageWindow::PageWindow(int id, const ScreenDefinition& definition, WindowHandlers& handlers, DisplayDensity density)
    : id_(id), density_(density), core_(definition, handlers, *this) {
    page::createWindow(id_, definition.borderStyle == BorderStyle::Sizable);
    for (const PictureAsset& picture : picturesOf(definition))
        page::pictureLater(id_, pictureFile(picture, density_.pictureScale));
}

PageWindow::~PageWindow() {
    core_.unload();
    page::destroyWindow(id_);
}

void PageWindow::showOnScreen(HostWindow*, ShowMode mode) {
    client_ = clientSizeOf(core_, density_.layout());
    offered_.emplace(core_);
    shown_ = true;
    page::showWindow(id_, mode == ShowMode::Modal, client_);
    resized(client_);
    core_.setActive(true);
}

void PageWindow::hideFromScreen() {
    shown_ = false;
    page::hideWindow(id_);
}

void PageWindow::blockForModal() {
    core_.setActive(false);
    page::setBlocked(id_, true);
}

void PageWindow::unblockAfterModal(bool activate) {
    page::setBlocked(id_, false);
    if (activate) core_.setActive(true);
}

// The page gives no frame: the window's outer size counts the nominal one,
// as designed.
void PageWindow::resized(PixelSize client) {
    client_ = client;
    if (!core_.loaded() || !shown_) return;
    const PixelLayout pixels = density_.layout();
    core_.resize(pixels.toTwipsX(client.width + kNominalFrameWidth), pixels.toTwipsY(client.height + kNominalFrameHeight));
}

void PageWindow::refresh() {
    if (!shown_) return;
    paint();
    publishElements();
    if (onLayout) onLayout();
}

void PageWindow::paint() {
    const PaintList list = paintListOf(core_.screen(), density_.layout(), client_, core_.keyboardFocus());
    page::beginPaint(id_, client_, windowColourOf(list.window));
    for (const std::variant<PaintFill, PaintPicture>& step : list.steps) {
        if (const auto* fill = std::get_if<PaintFill>(&step)) {
            page::paintFill(id_, fill->rect, fill->rgb);
            continue;
        }
        const PaintPicture& picture = std::get<PaintPicture>(step);
        page::paintPicture(id_, pictureFile(*picture.picture, list.pictureScale),
                           {picture.x, picture.y, picture.size.width, picture.size.height}, picture.clip);
    }
    if (const std::optional<FocusRing>& ring = list.focusRing)
        page::paintFocusRing(id_, ring->around, ring->width, ring->outer, ring->inner);
    page::endPaint(id_);
}

void PageWindow::publishElements() {
    for (int index = 0; index < offered_->count(); ++index) {
        const AccessibleState state = offered_->at(index);
        page::offerElement(id_, index, roleWord(state.access.role), std::string(state.access.name),
                           std::string(state.access.description),
                           density_.layout().visibleRectOf(core_.screen(), *state.element), state.shown, state.focused,
                           state.pressed);
    }
    offered_->changes();  // the page's elements announce their own changes
    const std::span<Element> elements = core_.screen().elements();
    for (std::size_t index = 0; index < elements.size(); ++index) {
        const Element& element = elements[index];
        if (element.kind() == ElementKind::ButtonElement)
            page::pushButton(id_, static_cast<int>(index), std::string(element.definition().caption),
                             rectOf(element), core_.screen().isShown(element));
    }
}

Element* PageWindow::pointerTargetAt(int x, int y) {
    return northwise::pointerTargetAt(core_.screen(), density_.layout(), client_, x, y);
}

MouseEvent PageWindow::mouseEvent(MouseButton button, int x, int y, bool shift, bool ctrl, bool alt) const {
    const PixelLayout pixels = density_.layout();
    return {button, shift, ctrl, alt, pixels.toTwipsX(x), pixels.toTwipsY(y)};
}

void PageWindow::press(MouseButton button, int x, int y, bool shift, bool ctrl, bool alt) {
    core_.press(pointerTargetAt(x, y), mouseEvent(button, x, y, shift, ctrl, alt));
}

void PageWindow::release(MouseButton button, int x, int y, bool shift, bool ctrl, bool alt) {
    core_.release(pointerTargetAt(x, y), mouseEvent(button, x, y, shift, ctrl, alt));
}

void PageWindow::hover(int x, int y) {
    const Element* element = pointerTargetAt(x, y);
    page::hover(id_, element && element->showsHandCursor(),
                element ? std::string(element->definition().tooltip) : std::string());
}

void PageWindow::clickPushButton(int elementIndex) {
    const std::span<Element> elements = core_.screen().elements();
    if (elementIndex < 0 || static_cast<std::size_t>(elementIndex) >= elements.size()) return;
    if (Element& element = elements[static_cast<std::size_t>(elementIndex)]; core_.screen().isShown(element))
        core_.click(element);
}

// A screen reader's Press; the core refuses it while a modal window blocks
// this one.
void PageWindow::activate(int index) {
    if (!offered_ || index < 0 || index >= offered_->count()) return;
    core_.activate(*offered_->at(index).element);
}

}  // namespace northwise
