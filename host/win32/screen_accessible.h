// The window's pictures offered to screen readers through Active
// Accessibility: the window's client area is one IAccessible whose children
// are the elements the handlers' access() offers, each with its role, name,
// description, state and default action; the action is posted to the
// window, never run inside the reader's call.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <atomic>
#include <optional>

#include "host/accessible_states.h"
#include "host/pixel_layout.h"

namespace northwise {

class ScreenAccessible final : public IAccessible {
public:
    // Posted to the window with the element's child id as wParam.
    static constexpr UINT kPressMessage = WM_APP + 1;

    ScreenAccessible(HWND window, WindowCore& core, PixelLayout layout);
    // The window is going: every later call fails as disconnected.
    void disconnect() { core_ = nullptr; }
    // The offered element with this child id (from 1), or null.
    Element* elementOf(LONG child) const;
    // WM_GETOBJECT: this object for the client area, handed over COM;
    // nullopt for any other object, which the system answers.
    std::optional<LRESULT> answerGetObject(WPARAM wParam, LPARAM lParam);
    // Tells readers which elements appeared, went and took the focus since
    // the last call (AccessibleStates).
    void announceChanges();

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch: not offered.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR*, VARIANT, LONG*) override { return S_FALSE; }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override { return S_FALSE; }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG, VARIANT, VARIANT*) override { return S_FALSE; }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    ~ScreenAccessible() = default;
    // The offered element a VARIANT names: its index, or -1 for the window
    // itself. False when it names nothing offered or the window is gone.
    bool resolve(const VARIANT& child, int* index) const;

    std::atomic<ULONG> references_ = 1;
    HWND window_;
    // Null once the window is gone; the states are read only while it is set.
    WindowCore* core_;
    AccessibleStates states_;
    PixelLayout layout_;
};

}  // namespace northwise
