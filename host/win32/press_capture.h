// The mouse capture of a screen window's press: held from the press until
// the last button's release, wherever the pointer goes, and told apart when
// another window takes it in the middle of a press.
#pragma once

#include <windows.h>

namespace northwise {

// A second button pressed meanwhile leaves the capture as it is: taking it
// again makes Wine tell this window it lost it.
void capturePress(HWND window);
// keys: the release's WPARAM; the capture goes once no button is held.
void releaseCaptureAfter(HWND window, WPARAM keys);
// WM_CAPTURECHANGED's lParam: another window took the input, and the
// press's release will never come. Taken by this window itself, the press
// goes on.
bool captureTakenByAnother(HWND window, LPARAM newCapture);

}  // namespace northwise
