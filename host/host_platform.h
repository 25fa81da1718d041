// What the menu's behaviour needs from the desktop: windows built from a
// ScreenDefinition, their events, the shell, the printer and the movie
// player. Behaviour sees only this; host/qt/ implements it on Qt, host/win32/
// on Win32 and the tests as a recording fake, each on the window set
// (window_set.h) and on what a window presents (paint_list.h,
// accessible_states.h, window_geometry.h).
//
// Event rules every implementation keeps:
//  - press and release of any mouse button on a shown image element; the
//    release goes to the element that took the press, wherever the pointer
//    is and even if the press handler hid that element;
//  - click: press and release over one shown element; a double click is two
//    clicks, its second press a press like the first;
//  - a press the host loses without its release is reported as pressLost;
//  - load runs once before the window is first shown; resize runs when the
//    window is first shown and whenever its size changes;
//  - after each handler the host redraws the window, so all changes of one
//    handler appear together;
//  - a window a modal one blocks takes no press, click, key or Press, and
//    loses a held press as it is blocked; a window that loses the keyboard
//    to another (deactivated) loses a held press too (WindowCore);
//  - a window opened over another (the modal one over its opener) is shown
//    centred over it, one opened over none in the middle of its screen's
//    work area, each then moved as little as keeps it within the work area
//    (centredPosition);
//  - an unloaded window is destroyed once the event that unloaded it has
//    been handled, by its own loop or an outer one, never inside a modal
//    loop started meanwhile (WindowSet).
//
// Keyboard and assistive-technology rules every implementation keeps:
//  - each element is offered to assistive technology as the handlers'
//    access() describes it; role None is not offered at all, and an offered
//    element that is not shown is marked invisible, its change of showing
//    announced element by element; a held element counts as shown, as its
//    pressed twin stands in its place (AccessibleStates);
//  - an element is focused to assistive technology only while its window
//    has the keyboard (WindowCore::active), as the desktop's own widgets
//    are, and its focus is announced again when the window takes it back;
//  - the assistive hit test finds the topmost offered element that counts
//    as shown under the point (a held button, never its pressed twin),
//    else the window itself (AccessibleStates::indexAt);
//  - no element has the keyboard focus until Tab or Shift+Tab; then they
//    step through the shown Button and Link elements, ordered by group and
//    within a group in reading order (KeyboardFocus); arrows step within the
//    focused element's group; the focus is drawn as a ring only then, two
//    picture pixels wide as the pictures scale (FocusRing), and never
//    printed; when the focused element stops showing, the focus
//    moves on to the first element in keyboard order of a group the
//    handlers' isPageGroup() names (the page that replaced it);
//  - Space down presses the focused element and Space up releases it over
//    itself; Return and the assistive Press action do both at once. All go
//    through the press routing as the left button, so they do exactly what
//    a click does; Press is posted, never run inside the assistive call,
//    and acts only on a shown element, no press being held;
//  - every key down reaches Form_KeyDown first, whatever has the focus.
#pragma once

#include <string>
#include <string_view>

#include "screens/screen_model.h"

namespace northwise {

enum class MouseButton { Left, Right, Middle, Other };

// What an element is to assistive technology and the keyboard.
enum class ElementRole {
    None,         // not offered: a plate, a pressed twin, a decoration
    Heading,      // a page's or a panel's heading
    Text,         // a label or a description; does nothing
    Unavailable,  // an entry that does nothing, offered as text marked unavailable
    Button,       // an image button, a page trigger, the overview entry
    Link,         // hands a document, web page or mail link to the desktop
};

struct ElementAccess {
    ElementRole role = ElementRole::None;
    std::string_view name;
    std::string_view description;
    int group = 0;  // Tab visits groups lowest first; arrows stay within one

    bool actionable() const { return role == ElementRole::Button || role == ElementRole::Link; }
};

// Shift state as handlers receive it; none of the menu's handlers reads it.
struct MouseEvent {
    MouseButton button = MouseButton::Left;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    float x = 0;  // twips, relative to the element
    float y = 0;
};

// A window's handlers. An event without a handler does nothing.
class WindowHandlers {
public:
    virtual ~WindowHandlers() = default;
    virtual void Form_Load(Screen&) {}
    virtual void Form_Resize(Screen&) {}
    // keyCode is the desktop-independent virtual-key code (host/virtual_keys.h).
    virtual void Form_KeyDown(Screen&, int /*keyCode*/) {}
    virtual void mouseDown(Screen&, Element&, const MouseEvent&) {}
    virtual void mouseUp(Screen&, Element&, const MouseEvent&) {}
    virtual void click(Screen&, Element&) {}
    // The host gave up a press without its release (another window took the
    // input). Not a release: no action may follow from it.
    virtual void pressLost(Screen&, Element&) {}
    // How the element is offered to assistive technology and the keyboard.
    virtual ElementAccess access(const Screen&, const Element&) const { return {}; }
    // Whether a keyboard group holds a page's own elements rather than
    // those shown on every page.
    virtual bool isPageGroup(int /*group*/) const { return true; }
};

enum class ShowMode { Modeless, Modal };

class HostPlatform {
public:
    virtual ~HostPlatform() = default;

    // Builds the window and its elements from the definition and runs
    // Form_Load; nothing is on screen yet. The host owns the Screen until
    // unloadWindow.
    virtual Screen& loadWindow(const ScreenDefinition& definition, WindowHandlers& handlers) = 0;

    // Modeless returns at once. Modal returns only after the window has been
    // unloaded; meanwhile no other window takes input.
    virtual void showWindow(Screen& screen, ShowMode mode) = 0;

    // Destroys the window; safe from the window's own handler, which must
    // touch nothing of it afterwards. With no window left the program ends
    // once the running handler returns.
    virtual void unloadWindow(Screen& screen) = 0;

    // Ends the program at once; no further handler runs.
    virtual void endProgram() = 0;

    // Horizontal twips per pixel of the display (15 at 96 ppi).
    virtual float twipsPerPixel() const = 0;

    // Sends the window's current image to the default printer without a
    // dialog. Returns false on any failure.
    virtual bool printWindow(const Screen& screen) = 0;

    // The folder of the program file, without a trailing separator.
    virtual std::string programFolder() const = 0;

    // Hands a path or URL to the desktop's opener and does not wait for it.
    virtual void OpenWithShell(const std::string& target) = 0;

    // The movie player on a MovieElement: name the movie, start playback.
    virtual void setMovie(Screen& screen, Element& movie, const std::string& path) = 0;
    virtual void playMovie(Screen& screen, Element& movie) = 0;
};

}  // namespace northwise
