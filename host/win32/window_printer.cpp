#include "host/win32/window_printer.h"

#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <string>

#include "host/win32/bitmap_info.h"

namespace northwise {
namespace {

std::wstring defaultPrinterName() {
    DWORD size = 0;
    GetDefaultPrinterW(nullptr, &size);
    if (size == 0) return {};
    std::wstring name(size, L'\0');
    if (!GetDefaultPrinterW(name.data(), &size)) return {};
    name.resize(size > 0 ? size - 1 : 0);
    return name;
}

bool printOn(HDC printer, const Image& image) {
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = L"Northwise";
    if (StartDocW(printer, &document) <= 0) return false;
    if (StartPage(printer) <= 0) {
        AbortDoc(printer);
        return false;
    }
    const int pageWidth = GetDeviceCaps(printer, HORZRES);
    const int pageHeight = GetDeviceCaps(printer, VERTRES);
    const double scale = std::min(static_cast<double>(pageWidth) / image.width, static_cast<double>(pageHeight) / image.height);
    const int width = static_cast<int>(image.width * scale);
    const int height = static_cast<int>(image.height * scale);
    const BITMAPINFO info = bitmapInfoOf(image);
    SetStretchBltMode(printer, HALFTONE);
    const bool drawn = StretchDIBits(printer, (pageWidth - width) / 2, (pageHeight - height) / 2, width, height, 0, 0,
                                     image.width, image.height, image.pixels.data(), &info, DIB_RGB_COLORS,
                                     SRCCOPY) != static_cast<int>(GDI_ERROR);
    if (EndPage(printer) <= 0) {
        AbortDoc(printer);
        return false;
    }
    return EndDoc(printer) > 0 && drawn;
}

}  // namespace

bool printImageOnDefaultPrinter(const Image& image) {
    if (image.isNull()) return false;
    const std::wstring name = defaultPrinterName();
    if (name.empty()) return false;
    HDC printer = CreateDCW(L"WINSPOOL", name.c_str(), nullptr, nullptr);
    if (!printer) return false;
    const bool printed = printOn(printer, image);
    DeleteDC(printer);
    return printed;
}

}  // namespace northwise
