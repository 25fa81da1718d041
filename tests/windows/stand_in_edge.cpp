// A stand-in for Microsoft Edge, put by the tests where the menu looks for
// msedge.exe: it writes the command line it was given, as UTF-8, to
// "<its own path>.command-line" and then runs, as Edge's app window does
// until the user closes it, until a file "<its own path>.end" appears; it
// removes both as it ends. Started again with a profile folder
// (--user-data-dir) one of its copies already runs on, it does as Edge
// does: hands its command line to that copy (here: writes it to
// "<its own path>.handed-over") and ends at once.
#include <windows.h>

#include <string>

namespace {

std::string utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

// The command line, written whole under another name first: the tests poll
// for the file.
bool record(const std::wstring& path) {
    const std::string commandLine = utf8(GetCommandLineW());
    const std::wstring partial = path + L".partial";
    HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    const bool wrote = file != INVALID_HANDLE_VALUE &&
                       WriteFile(file, commandLine.data(), static_cast<DWORD>(commandLine.size()), &written, nullptr);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    return wrote && MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace

int main() {
    wchar_t path[MAX_PATH]{};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    const std::wstring self(path, length);
    const std::wstring folder = self.substr(0, self.find_last_of(L'\\'));
    // One copy per profile folder, as Edge's browser process is.
    std::wstring profile = GetCommandLineW();
    const std::size_t at = profile.find(L"--user-data-dir=");
    profile = at == std::wstring::npos ? L"" : profile.substr(at, profile.find(L'"', at) - at);
    for (wchar_t& c : profile)
        if (c == L'\\') c = L'/';
    CreateMutexW(nullptr, FALSE, (L"Local\\northwise stand-in edge " + profile).c_str());
    if (GetLastError() == ERROR_ALREADY_EXISTS) return record(self + L".handed-over") ? 0 : 2;

    // Watched before the first look, so an end file made in between is seen.
    const HANDLE change = FindFirstChangeNotificationW(folder.c_str(), FALSE, FILE_NOTIFY_CHANGE_FILE_NAME);

    const std::wstring recorded = self + L".command-line";
    if (!record(recorded)) return 2;

    const std::wstring end = self + L".end";
    while (GetFileAttributesW(end.c_str()) == INVALID_FILE_ATTRIBUTES) {
        if (change == INVALID_HANDLE_VALUE || WaitForSingleObject(change, INFINITE) != WAIT_OBJECT_0) return 3;
        FindNextChangeNotification(change);
    }
    DeleteFileW(end.c_str());
    DeleteFileW(recorded.c_str());
    return 0;
}
