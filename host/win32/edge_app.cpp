// Starting and watching Edge in app mode; see edge_app.h.
#include "host/win32/edge_app.h"

#include <knownfolders.h>
#include <shlobj.h>

#include <array>
#include <cmath>

#include "host/win32/wide_text.h"

namespace northwise {
namespace {

constexpr wchar_t kEdgeInFolder[] = L"\\Microsoft\\Edge\\Application\\msedge.exe";
// Under the user's temporary folder: the menu keeps no settings of its own,
// and Edge's own profile stays untouched.
constexpr wchar_t kProfileFolder[] = L"Northwise overview";

std::wstring knownFolder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    std::wstring folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path))) folder = path;
    CoTaskMemFree(path);
    return folder;
}

// Empty when the system names none: a profile relative to the current
// folder would land wherever the menu was started from.
std::wstring temporaryFolder() {
    std::array<wchar_t, MAX_PATH + 1> path{};
    const DWORD length = GetTempPathW(static_cast<DWORD>(path.size()), path.data());
    if (length == 0 || length >= path.size()) return {};
    return std::wstring(path.data(), length);
}

// One argument as the C runtime splits a command line: quoted, its quotes
// and the backslashes before them escaped.
std::wstring quoted(const std::wstring& argument) {
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

// This 32-bit program is shown the 32-bit Program Files folder under both
// of its names on 64-bit Windows; Windows names the other in ProgramW6432.
std::wstring programFiles64() {
    std::array<wchar_t, MAX_PATH + 1> path{};
    const DWORD length = GetEnvironmentVariableW(L"ProgramW6432", path.data(), static_cast<DWORD>(path.size()));
    return length < path.size() ? std::wstring(path.data(), length) : std::wstring();
}

}  // namespace

std::optional<std::wstring> installedEdge() {
    for (const std::wstring& folder : {knownFolder(FOLDERID_ProgramFilesX86), knownFolder(FOLDERID_ProgramFiles),
                                       programFiles64(), knownFolder(FOLDERID_LocalAppData)}) {
        if (folder.empty()) continue;
        const std::wstring edge = folder + kEdgeInFolder;
        const DWORD attributes = GetFileAttributesW(edge.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return edge;
    }
    return std::nullopt;
}

bool EdgeApp::start(const std::wstring& edge, const std::string& url, const RECT& movieOnScreen, UINT dpi) {
    const std::wstring temporary = temporaryFolder();
    if (temporary.empty()) return false;
    // Edge places its window in device-independent pixels.
    const double scale = dpi / 96.0;
    const auto dip = [scale](LONG pixels) { return std::to_wstring(std::lround(pixels / scale)); };
    std::wstring commandLine =
        quoted(edge) + L" " + quoted(L"--app=" + toWide(url)) + L" " +
        quoted(L"--user-data-dir=" + temporary + kProfileFolder) + L" --window-position=" +
        dip(movieOnScreen.left) + L"," + dip(movieOnScreen.top) + L" --window-size=" +
        dip(movieOnScreen.right - movieOnScreen.left) + L"," + dip(movieOnScreen.bottom - movieOnScreen.top) +
        L" --autoplay-policy=no-user-gesture-required --no-first-run --no-default-browser-check";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    return CreateProcessW(edge.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process_) != FALSE;
}

EdgeApp::~EdgeApp() {
    if (process_.hProcess) {
        // The server behind its page is going: the window would show an
        // error in place of the movie.
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 0);
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
    }
}

}  // namespace northwise
