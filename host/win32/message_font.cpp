// The desktop's message font; see message_font.h.
#include "host/win32/message_font.h"

#include "host/win32/dpi_functions.h"

namespace northwise {

HFONT messageFontFor(HWND window) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!systemParametersForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, dpiForWindow(window)))
        return nullptr;
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

}  // namespace northwise
