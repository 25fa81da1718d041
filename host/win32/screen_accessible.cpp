#include "host/win32/screen_accessible.h"

#include "host/win32/com_apartment.h"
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
    : window_(window), core_(&core), states_(core), layout_(layout) {}

Element* ScreenAccessible::elementOf(LONG child) const {
    return core_ && child >= 1 && child <= states_.count() ? states_.at(static_cast<int>(child - 1)).element : nullptr;
}

std::optional<LRESULT> ScreenAccessible::answerGetObject(WPARAM wParam, LPARAM lParam) {
    if (static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT) return std::nullopt;
    // The reader's first question brings COM in, not the start.
    enterComApartment();
    return LresultFromObject(__uuidof(IAccessible), wParam, this);
}

bool ScreenAccessible::resolve(const VARIANT& child, int* index) const {
    *index = -1;
    if (!core_ || child.vt != VT_I4) return false;
    if (child.lVal == CHILDID_SELF) return true;
    if (child.lVal < 1 || child.lVal > states_.count()) return false;
    *index = static_cast<int>(child.lVal - 1);
    return true;
}

void ScreenAccessible::announceChanges() {
    if (!core_) return;
    for (const AccessibleChange& change : states_.changes()) {
        const DWORD event = change.kind == AccessibleChange::Kind::Shown    ? EVENT_OBJECT_SHOW
                            : change.kind == AccessibleChange::Kind::Hidden ? EVENT_OBJECT_HIDE
                                                                            : EVENT_OBJECT_FOCUS;
        NotifyWinEvent(event, window_, OBJID_CLIENT, change.index + 1);
    }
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
    *count = states_.count();
    return S_OK;
}

// The children are simple elements, answered by this object with their id.
HRESULT ScreenAccessible::get_accChild(VARIANT child, IDispatch** dispatch) {
    if (!dispatch) return E_POINTER;
    *dispatch = nullptr;
    int index = -1;
    return resolve(child, &index) ? S_FALSE : E_INVALIDARG;
}

HRESULT ScreenAccessible::get_accName(VARIANT child, BSTR* name) {
    int index = -1;
    if (!resolve(child, &index)) return E_INVALIDARG;
    return textResult(index >= 0 ? states_.at(index).access.name : core_->screen().definition().caption, name);
}

HRESULT ScreenAccessible::get_accValue(VARIANT, BSTR* value) { return textResult({}, value); }

HRESULT ScreenAccessible::get_accDescription(VARIANT child, BSTR* description) {
    int index = -1;
    if (!resolve(child, &index)) return E_INVALIDARG;
    return textResult(index >= 0 ? states_.at(index).access.description : std::string_view{}, description);
}

HRESULT ScreenAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (!role) return E_POINTER;
    int index = -1;
    if (!resolve(child, &index)) return E_INVALIDARG;
    role->vt = VT_I4;
    role->lVal = index >= 0 ? roleOf(states_.at(index).access.role) : ROLE_SYSTEM_CLIENT;
    return S_OK;
}

HRESULT ScreenAccessible::get_accState(VARIANT child, VARIANT* state) {
    if (!state) return E_POINTER;
    int index = -1;
    if (!resolve(child, &index)) return E_INVALIDARG;
    state->vt = VT_I4;
    state->lVal = 0;
    if (index < 0) return S_OK;
    const AccessibleState now = states_.at(index);
    if (!now.shown) state->lVal |= STATE_SYSTEM_INVISIBLE;
    if (now.access.role == ElementRole::Unavailable) state->lVal |= STATE_SYSTEM_UNAVAILABLE;
    if (now.access.role == ElementRole::Link) state->lVal |= STATE_SYSTEM_LINKED;
    if (now.access.actionable()) state->lVal |= STATE_SYSTEM_FOCUSABLE;
    if (now.focused) state->lVal |= STATE_SYSTEM_FOCUSED;
    if (now.pressed) state->lVal |= STATE_SYSTEM_PRESSED;
    return S_OK;
}

HRESULT ScreenAccessible::get_accHelp(VARIANT, BSTR* help) { return textResult({}, help); }

HRESULT ScreenAccessible::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) { return textResult({}, shortcut); }

HRESULT ScreenAccessible::get_accFocus(VARIANT* focus) {
    if (!focus) return E_POINTER;
    if (!core_) return CO_E_OBJNOTCONNECTED;
    focus->vt = VT_EMPTY;
    if (const int index = states_.focusedIndex(); index >= 0) {
        focus->vt = VT_I4;
        focus->lVal = index + 1;
    }
    return S_OK;
}

HRESULT ScreenAccessible::get_accSelection(VARIANT* selection) {
    if (!selection) return E_POINTER;
    selection->vt = VT_EMPTY;
    return S_OK;
}

HRESULT ScreenAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    int index = -1;
    if (!resolve(child, &index)) return E_INVALIDARG;
    if (index < 0) return textResult({}, action);
    const ElementRole role = states_.at(index).access.role;
    return textResult(role == ElementRole::Button ? "Press" : role == ElementRole::Link ? "Jump" : "", action);
}

HRESULT ScreenAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
    if (!left || !top || !width || !height) return E_POINTER;
    int index = -1;
    if (!resolve(child, &index)) return E_INVALIDARG;
    RECT client{};
    GetClientRect(window_, &client);
    PixelRect rect{0, 0, client.right, client.bottom};
    if (index >= 0) rect = layout_.visibleRectOf(core_->screen(), *states_.at(index).element);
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
    const int index = states_.indexAt(layout_, point.x, point.y);
    child->lVal = index < 0 ? CHILDID_SELF : index + 1;
    return S_OK;
}

HRESULT ScreenAccessible::accDoDefaultAction(VARIANT child) {
    int index = -1;
    if (!resolve(child, &index) || index < 0) return E_INVALIDARG;
    if (!states_.at(index).access.actionable()) return DISP_E_MEMBERNOTFOUND;
    PostMessageW(window_, kPressMessage, static_cast<WPARAM>(child.lVal), 0);
    return S_OK;
}

}  // namespace northwise
