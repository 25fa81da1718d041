/*
 * Turns constant window definitions into live state: a Screen builds one Element per definition,
 * copying visibility and geometry but pointing back to the definition, which must therefore
 * outlive both.
 */
#include "screens/screen_model.h"

#include <stdexcept>

namespace northwise {

std::vector<PictureAsset> openingPictures(const ScreenDefinition& definition) {
    std::vector<PictureAsset> pictures;
    if (definition.background) pictures.push_back(*definition.background);
    for (const ElementDefinition& element : definition.elements)
        if (element.picture && element.visibleAtStart && element.container.empty())
            pictures.push_back(*element.picture);
    return pictures;
}

Element::Element(const ElementDefinition& definition)
    : definition_(&definition),
      visible_(definition.visibleAtStart),
      left_(definition.rect.left),
      top_(definition.rect.top),
      width_(definition.rect.width),
      height_(definition.rect.height) {}

Screen::Screen(const ScreenDefinition& definition, float outerWidth, float outerHeight)
    : definition_(&definition), width_(outerWidth), height_(outerHeight) {
    // No method adds or removes elements later, so references from element() stay valid while the
    // Screen lives.
    elements_.reserve(definition.elements.size());
    for (const ElementDefinition& element : definition.elements) elements_.emplace_back(element);
}

Element& Screen::element(std::string_view name) {
    // With duplicate names the first in definition order wins.
    for (Element& element : elements_)
        if (element.name() == name) return element;
    throw std::out_of_range("no element named " + std::string(name));
}

const Element& Screen::element(std::string_view name) const {
    // The cast is sound only while the non-const overload modifies nothing.
    return const_cast<Screen*>(this)->element(name);
}

bool Screen::isShown(const Element& element) const {
    if (!element.Visible()) return false;
    if (element.container().empty()) return true;
    // Looks one level up only; a container name that matches no element throws.
    return this->element(element.container()).Visible();
}

}  // namespace northwise
