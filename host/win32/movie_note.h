// The one line the overview shows on the movie's stage when the movie plays
// in the user's own browser instead, or cannot play: light text on the
// stage's black, centred, below the window's other controls.
#pragma once

#include <windows.h>

#include <string>

namespace northwise {

class MovieNote {
public:
    MovieNote(HWND parent, const std::wstring& text);
    ~MovieNote();
    MovieNote(const MovieNote&) = delete;
    MovieNote& operator=(const MovieNote&) = delete;

    // Over the movie's rectangle, in the parent's client pixels.
    void place(const RECT& movie);

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    std::wstring text_;
    HWND window_ = nullptr;
    HFONT font_ = nullptr;
};

}  // namespace northwise
