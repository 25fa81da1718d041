// Files under a folder and nowhere else; see folder_file.h.
#include "host/win32/folder_file.h"

#include "host/win32/wide_text.h"

namespace northwise {
namespace {

std::wstring finalPathOf(HANDLE handle) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(length);
    }
}

bool startsWithIgnoringCase(const std::wstring& text, const std::wstring& start) {
    return text.size() > start.size() &&
           CompareStringOrdinal(text.data(), static_cast<int>(start.size()), start.data(),
                                static_cast<int>(start.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

std::wstring finalFolderPath(const std::wstring& folder) {
    HANDLE handle = CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return {};
    std::wstring path = finalPathOf(handle);
    CloseHandle(handle);
    if (!path.empty() && path.back() != L'\\') path += L'\\';
    return path;
}

HANDLE openFileUnder(const std::wstring& folder, const std::wstring& canonicalFolder, const std::string& relative) {
    std::wstring path = folder + L'\\' + toWide(relative);
    for (wchar_t& c : path)
        if (c == L'/') c = L'\\';
    // Without backup semantics a folder does not open at all.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) return file;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool regular = GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information) &&
                         !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    if (!regular || canonicalFolder.empty() || !startsWithIgnoringCase(finalPathOf(file), canonicalFolder)) {
        CloseHandle(file);
        return INVALID_HANDLE_VALUE;
    }
    return file;
}

}  // namespace northwise
