// A stand-in for Microsoft Edge, put by the tests where the menu looks for
// msedge.exe: it writes the command line it was given, as UTF-8, to
// "<its own path>.command-line" and then runs, as Edge's app window does
// until the user closes it, until a file "<its own path>.end" appears; it
// removes both as it ends.
#include <windows.h>

#include <string>

namespace {

std::string utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

}  // namespace

int main() {
    wchar_t path[MAX_PATH]{};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    const std::wstring self(path, length);
    const std::wstring folder = self.substr(0, self.find_last_of(L'\\'));
    // Watched before the first look, so an end file made in between is seen.
    const HANDLE change = FindFirstChangeNotificationW(folder.c_str(), FALSE, FILE_NOTIFY_CHANGE_FILE_NAME);

    // Written whole under another name first: the tests poll for the file.
    const std::string commandLine = utf8(GetCommandLineW());
    const std::wstring partial = self + L".command-line.partial";
    HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    if (file == INVALID_HANDLE_VALUE ||
        !WriteFile(file, commandLine.data(), static_cast<DWORD>(commandLine.size()), &written, nullptr))
        return 2;
    CloseHandle(file);
    const std::wstring recorded = self + L".command-line";
    if (!MoveFileExW(partial.c_str(), recorded.c_str(), MOVEFILE_REPLACE_EXISTING)) return 2;

    const std::wstring end = self + L".end";
    while (GetFileAttributesW(end.c_str()) == INVALID_FILE_ATTRIBUTES) {
        if (change == INVALID_HANDLE_VALUE || WaitForSingleObject(change, INFINITE) != WAIT_OBJECT_0) return 3;
        FindNextChangeNotification(change);
    }
    DeleteFileW(end.c_str());
    DeleteFileW(recorded.c_str());
    return 0;
}
