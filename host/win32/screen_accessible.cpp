#include "host/win32/screen_accessible.h"

#include <algorithm>

#include "host/keyboard_focus.h"
#include "host/win32/wide_text.h"

namespace northwise {
namespace {

HRESULT textResult(std::string_view text, BSTR* out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (text.empty()) return S_FALSE;
    const std::wstring wide = toWide(text);
    *out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

LONG roleOf(ElementRole role) {
    switch (role) {
        case ElementRole::Button: return ROLE_SYSTEM_PUSHBUTTON;
        case ElementRole::Link: return ROLE_SYSTEM_LINK;
        case ElementRole::Heading:
        case ElementRole::Text:
        case ElementRole::Unavailable:
        case ElementRole::None: break;
    }
    return ROLE_SYSTEM_STATICTEXT;
}

}  // namespace

ScreenAccessible::ScreenAccessible(HWND window, WindowCore& core, PixelLayout layout)
    : window_(window), core_(&core), layout_(layout) {}

std::vector<Element*> ScreenAccessible::offered() const {
    return core_ ? offeredInOrder(core_->screen(), core_->handlers()) : std::vector<Element*>{};
}

Element* ScreenAccessible::elementOf(LONG child) const {
    const std::vector<Element*> elements = offered();
    return child >= 1 && child <= static_cast<LONG>(elements.size()) ? elements[static_cast<size_t>(child - 1)] : nullptr;
}

LONG ScreenAccessible::childOf(const Element* element) const {
    const std::vector<Element*> elements = offered();
    const auto found = std::find(elements.begin(), elements.end(), element);
    return found == elements.end() ? CHILDID_SELF : static_cast<LONG>(found - elements.begin()) + 1;
}

bool ScreenAccessible::resolve(const VARIANT& child, Element** element) const {
    *element = nullptr;
    if (!core_ || child.vt != VT_I4) return false;
    if (child.lVal == CHILDID_SELF) return true;
    *element = elementOf(child.lVal);
    return *element != nullptr;
}

void ScreenAccessible::announceChanges() {
    if (!core_) return;
    const Screen& screen = core_->screen();
    std::vector<const Element*> shown;
    for (const Element* element : offered())
        if (screen.isShown(*element)) shown.push_back(element);
    for (const Element* element : shown)
        if (std::find(shownBefore_.begin(), shownBefore_.end(), element) == shownBefore_.end())
            NotifyWinEvent(EVENT_OBJECT_SHOW, window_, OBJID_CLIENT, childOf(element));
    for (const Element* element : shownBefore_)
        if (std::find(shown.begin(), shown.end(), element) == shown.end())
            NotifyWinEvent(EVENT_OBJECT_HIDE, window_, OBJID_CLIENT, childOf(element));
    shownBefore_ = std::move(shown);
    const Element* focus = core_->keyboardFocus();
    if (focus && focus != focusBefore_) NotifyWinEvent(EVENT_OBJECT_FOCUS, window_, OBJID_CLIENT, childOf(focus));
    focusBefore_ = focus;
}

HRESULT ScreenAccessible::QueryInterface(REFIID riid, void** object) {
    if (!object) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG ScreenAccessible::AddRef() { return ++references_; }

ULONG ScreenAccessible::Release() {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

HRESULT ScreenAccessible::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT ScreenAccessible::get_accParent(IDispatch** parent) {
    if (!parent) return E_POINTER;
    *parent = nullptr;
    if (!core_) return CO_E_OBJNOTCONNECTED;
    return AccessibleObjectFromWindow(window_, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                      reinterpret_cast<void**>(parent));
}

HRESULT ScreenAccessible::get_accChildCount(LONG* count) {
    if (!count) return E_POINTER;
    if (!core_) return CO_E_OBJNOTCONNECTED;
    *count = static_cast<LONG>(offered().size());
    return S_OK;
}

// The children are simple elements, answered by this object with their id.
HRESULT ScreenAccessible::get_accChild(VARIANT child, IDispatch** dispatch) {
    if (!dispatch) return E_POINTER;
    *dispatch = nullptr;
    Element* element = nullptr;
    return resolve(child, &element) ? S_FALSE : E_INVALIDARG;
}

HRESULT ScreenAccessible::get_accName(VARIANT child, BSTR* name) {
    Element* element = nullptr;
    if (!resolve(child, &element)) return E_INVALIDARG;
    const Screen& screen = core_->screen();
    return textResult(element ? core_->handlers().access(screen, *element).name : screen.definition().caption, name);
}

HRESULT ScreenAccessible::get_accValue(VARIANT, BSTR* value) { return textResult({}, value); }

HRESULT ScreenAccessible::get_accDescription(VARIANT child, BSTR* description) {
    Element* element = nullptr;
    if (!resolve(child, &element)) return E_INVALIDARG;
    return textResult(element ? core_->handlers().access(core_->screen(), *element).description : std::string_view{},
                      description);
}

HRESULT ScreenAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (!role) return E_POINTER;
    Element* element = nullptr;
    if (!resolve(child, &element)) return E_INVALIDARG;
    role->vt = VT_I4;
    role->lVal = element ? roleOf(core_->handlers().access(core_->screen(), *element).role) : ROLE_SYSTEM_CLIENT;
    return S_OK;
}

HRESULT ScreenAccessible::get_accState(VARIANT child, VARIANT* state) {
    if (!state) return E_POINTER;
    Element* element = nullptr;
    if (!resolve(child, &element)) return E_INVALIDARG;
    state->vt = VT_I4;
    state->lVal = 0;
    if (!element) return S_OK;
    const ElementAccess access = core_->handlers().access(core_->screen(), *element);
    if (!core_->screen().isShown(*element)) state->lVal |= STATE_SYSTEM_INVISIBLE;
    if (access.role == ElementRole::Unavailable) state->lVal |= STATE_SYSTEM_UNAVAILABLE;
    if (access.role == ElementRole::Link) state->lVal |= STATE_SYSTEM_LINKED;
    if (access.actionable()) state->lVal |= STATE_SYSTEM_FOCUSABLE;
    if (core_->keyboardFocus() == element) state->lVal |= STATE_SYSTEM_FOCUSED;
    if (core_->isHeld(*element)) state->lVal |= STATE_SYSTEM_PRESSED;
    return S_OK;
}

HRESULT ScreenAccessible::get_accHelp(VARIANT, BSTR* help) { return textResult({}, help); }

HRESULT ScreenAccessible::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) { return textResult({}, shortcut); }

HRESULT ScreenAccessible::get_accFocus(VARIANT* focus) {
    if (!focus) return E_POINTER;
    if (!core_) return CO_E_OBJNOTCONNECTED;
    focus->vt = VT_EMPTY;
    if (const Element* element = core_->keyboardFocus()) {
        focus->vt = VT_I4;
        focus->lVal = childOf(element);
    }
    return S_OK;
}

HRESULT ScreenAccessible::get_accSelection(VARIANT* selection) {
    if (!selection) return E_POINTER;
    selection->vt = VT_EMPTY;
    return S_OK;
}

HRESULT ScreenAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    Element* element = nullptr;
    if (!resolve(child, &element)) return E_INVALIDARG;
    if (!element) return textResult({}, action);
    const ElementRole role = core_->handlers().access(core_->screen(), *element).role;
    return textResult(role == ElementRole::Button ? "Press" : role == ElementRole::Link ? "Jump" : "", action);
}

HRESULT ScreenAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
    if (!left || !top || !width || !height) return E_POINTER;
    Element* element = nullptr;
    if (!resolve(child, &element)) return E_INVALIDARG;
    RECT client{};
    GetClientRect(window_, &client);
    PixelRect rect{0, 0, client.right, client.bottom};
    if (element) rect = layout_.visibleRectOf(core_->screen(), *element);
    POINT origin{rect.x, rect.y};
    ClientToScreen(window_, &origin);
    *left = origin.x;
    *top = origin.y;
    *width = rect.width;
    *height = rect.height;
    return S_OK;
}

HRESULT ScreenAccessible::accHitTest(LONG x, LONG y, VARIANT* child) {
    if (!child) return E_POINTER;
    if (!core_) return CO_E_OBJNOTCONNECTED;
    POINT point{x, y};
    ScreenToClient(window_, &point);
    RECT client{};
    GetClientRect(window_, &client);
    child->vt = VT_EMPTY;
    if (!PtInRect(&client, point)) return S_FALSE;
    child->vt = VT_I4;
    child->lVal = childOf(layout_.elementAt(core_->screen(), point.x, point.y));
    return S_OK;
}

HRESULT ScreenAccessible::accDoDefaultAction(VARIANT child) {
    Element* element = nullptr;
    if (!resolve(child, &element) || !element) return E_INVALIDARG;
    if (!core_->handlers().access(core_->screen(), *element).actionable()) return DISP_E_MEMBERNOTFOUND;
    PostMessageW(window_, kPressMessage, static_cast<WPARAM>(child.lVal), 0);
    return S_OK;
}

}  // namespace northwise
