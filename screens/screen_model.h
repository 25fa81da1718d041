// The screen model: constant window definitions and the live Screen and
// Element that behaviour reads and changes. Plain data, no toolkit: the host
// turns a Screen into pixels and input, and nothing here knows how.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace northwise {

// The density both windows were laid out for: 15 twips per pixel, 96 ppi.
inline constexpr float kLayoutTwipsPerPixel = 15;

// Twips: 1440 to the inch. Definitions hold whole numbers.
struct TwipRect {
    std::int16_t left;
    std::int16_t top;
    std::int16_t width;
    std::int16_t height;
};

enum class PictureFormat { Jpeg, Ico, Cur };

// A shipped picture: its resource name and the pixel size the layout assumes.
struct PictureAsset {
    PictureFormat format;
    std::string_view resource;  // base name inside the compiled-in assets; the format gives the extension
    int pixelWidth;
    int pixelHeight;
};

enum class ElementKind { ImageElement, PanelElement, ButtonElement, MovieElement };

enum class PointerMode { Default, Custom };

struct ElementDefinition {
    std::string_view name;
    ElementKind kind;
    std::string_view container;  // empty: the window itself; else a panel's name
    TwipRect rect;
    std::optional<PictureAsset> picture;
    bool visibleAtStart;
    PointerMode pointerMode = PointerMode::Default;
    bool carriesHandCursor = false;
    std::string_view tooltip;  // empty: none
    std::string_view caption;  // push buttons only
    std::optional<int> focusOrder;
    std::span<const std::uint8_t> playerSettings;  // movie elements only: the player's stored initial settings

    // The pointer rule: the hand only when the mode is custom and the
    // element carries the hand picture; the arrow in every other case.
    constexpr bool showsHandCursor() const { return pointerMode == PointerMode::Custom && carriesHandCursor; }
};

// A colour the host resolves: a fixed RGB, one of the desktop's own colours,
// or nothing (the host's default window colour).
struct BackColour {
    enum class Kind { HostDefault, Rgb, WindowText } kind = Kind::HostDefault;
    std::uint32_t rgb = 0;
};

struct TwipSize {
    std::int32_t width;
    std::int32_t height;
};

// Whether the user may size the window by its frame: the host's choice,
// kept with the window it belongs to.
enum class BorderStyle { Sizable, Fixed };

struct ScreenDefinition {
    std::string_view name;
    std::string_view caption;
    TwipSize clientOrigin;
    TwipSize clientSize;
    BackColour backColour;
    std::optional<PictureAsset> background;
    PictureAsset icon;
    std::span<const ElementDefinition> elements;
    BorderStyle borderStyle = BorderStyle::Sizable;
};

// The pictures a window shows the moment it opens: its background and the
// pictures of its elements that are visible at start outside any panel.
std::vector<PictureAsset> openingPictures(const ScreenDefinition& definition);

// The one custom pointer, and its hotspot inside the 32 x 32 picture.
struct HandCursor {
    static constexpr PictureAsset picture{PictureFormat::Cur, "hand", 32, 32};
    static constexpr int hotspotX = 12;
    static constexpr int hotspotY = 1;
};

class Element {
public:
    explicit Element(const ElementDefinition& definition);

    const ElementDefinition& definition() const { return *definition_; }
    std::string_view name() const { return definition_->name; }
    ElementKind kind() const { return definition_->kind; }
    std::string_view container() const { return definition_->container; }

    bool Visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void setLeft(float value) { left_ = value; }
    void setTop(float value) { top_ = value; }
    void setWidth(float value) { width_ = value; }
    void setHeight(float value) { height_ = value; }

    bool showsHandCursor() const { return definition_->showsHandCursor(); }

private:
    const ElementDefinition* definition_;
    bool visible_;
    float left_, top_, width_, height_;
};

class Screen {
public:
    // outerWidth/outerHeight: the window's size with frame and caption, in twips.
    Screen(const ScreenDefinition& definition, float outerWidth, float outerHeight);

    const ScreenDefinition& definition() const { return *definition_; }

    // Exact, case-sensitive lookup; every name behaviour uses is defined,
    // so a miss is a programming error and throws.
    Element& element(std::string_view name);
    const Element& element(std::string_view name) const;

    // Definition order: each panel's elements directly after the panel.
    std::span<Element> elements() { return elements_; }
    std::span<const Element> elements() const { return elements_; }

    // Shown: visible, and for a panel's element, its panel visible too.
    bool isShown(const Element& element) const;

    float Width() const { return width_; }
    float Height() const { return height_; }
    void setWidth(float value) { width_ = value; }
    void setHeight(float value) { height_ = value; }

private:
    const ScreenDefinition* definition_;
    std::vector<Element> elements_;
    float width_, height_;
};

}  // namespace northwise
