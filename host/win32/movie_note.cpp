// The overview's one-line note; see movie_note.h.
#include "host/win32/movie_note.h"

#include "assets/house_colours.h"
#include "host/win32/message_font.h"
#include "host/win32/window_class.h"

namespace northwise {
namespace {

// The player page's own colour for its loading line.
constexpr COLORREF kTextColour =
    RGB(house::red(house::greyText), house::green(house::greyText), house::blue(house::greyText));

}  // namespace

MovieNote::MovieNote(HWND parent, const std::wstring& text) : text_(text) {
    font_ = messageFontFor(parent);
    const wchar_t* noteClass =
        windowClass(L"NorthwiseMovieNote", windowProcedure, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    window_ = CreateWindowExW(0, noteClass, text_.c_str(), WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    // Without its window the stage stays black; Return still ends it.
    if (window_) SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

MovieNote::~MovieNote() {
    // The window goes before the font, because its painting selects font_.
    if (window_) DestroyWindow(window_);
    if (font_) DeleteObject(font_);
}

void MovieNote::place(const RECT& movie) {
    if (!window_) return;
    // Below its siblings, so the Return button stays on top of it.
    SetWindowPos(window_, HWND_BOTTOM, movie.left, movie.top, movie.right - movie.left, movie.bottom - movie.top,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(window_, nullptr, TRUE);
}

LRESULT CALLBACK MovieNote::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* self = reinterpret_cast<const MovieNote*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_PAINT && self) {
        PAINTSTRUCT paint{};
        HDC device = BeginPaint(window, &paint);
        RECT client{};
        GetClientRect(window, &client);
        FillRect(device, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        SetBkMode(device, TRANSPARENT);
        SetTextColor(device, kTextColour);
        // Without a font of its own the note is drawn in the device's default one.
        const HGDIOBJ before = self->font_ ? SelectObject(device, self->font_) : nullptr;
        // DT_VCENTER works only together with DT_SINGLELINE; DT_NOPREFIX keeps an ampersand from
        // becoming an underline.
        DrawTextW(device, self->text_.c_str(), -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        // A font still selected into a device cannot be deleted, so the earlier one goes back
        // first.
        if (before) SelectObject(device, before);
        EndPaint(window, &paint);
        return 0;
    }
    // Clicks go through to the window below, as on the bare stage.
    if (message == WM_NCHITTEST) return HTTRANSPARENT;
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace northwise
