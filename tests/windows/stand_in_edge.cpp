// A stand-in for Microsoft Edge, put by the tests where the menu looks for
// msedge.exe: it writes the command line it was given, as UTF-8, to
// "<its own path>.command-line" and then runs, as Edge's app window does
// until the user closes it, until a file "<its own path>.end" appears; it
// removes both as it ends. Meanwhile it asks for the --app page as the page
// does in a browser: once whole, then its head as often as the page's start
// script says (northwiseAskEveryMs), until a file "<its own path>.hung"
// appears, as from a browser whose page no longer runs. Started again with a profile folder
// (--user-data-dir) one of its copies already runs on, it does as Edge
// does: hands its command line to that copy (here: writes it to
// "<its own path>.handed-over") and ends at once.
#include <winsock2.h>
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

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

// One request to the loopback address; what came back, "" when nothing did.
std::string ask(const std::string& method, const std::string& url) {
    // http://127.0.0.1:PORT/PATH
    const std::size_t colon = url.find(':', 7), slash = url.find('/', 7);
    if (url.rfind("http://127.0.0.1:", 0) != 0 || colon == std::string::npos || slash == std::string::npos) return {};
    const SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET) return {};
    const DWORD wait = 5'000;
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&wait), sizeof wait);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<u_short>(std::stoi(url.substr(colon + 1, slash - colon - 1))));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (connect(s, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) {
        const std::string request = method + " " + url.substr(slash) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        send(s, request.data(), static_cast<int>(request.size()), 0);
        char buffer[4096];
        for (int got; (got = recv(s, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, got);
    }
    closesocket(s);
    return answer;
}

// The page's own asking, until stopped or hung.
void askAsThePageDoes(const std::string& url, const std::wstring& hung, const std::atomic<bool>& stopping) {
    const std::string page = ask("GET", url);
    const std::string setting = "northwiseAskEveryMs = ";
    const std::size_t at = page.find(setting);
    if (at == std::string::npos) return;
    const DWORD every = static_cast<DWORD>(std::stoul(page.substr(at + setting.size())));
    while (!stopping && GetFileAttributesW(hung.c_str()) == INVALID_FILE_ATTRIBUTES) {
        Sleep(every);
        ask("HEAD", url);
    }
}

std::string appAddress() {
    const std::string commandLine = utf8(GetCommandLineW());
    const std::size_t at = commandLine.find("--app=");
    if (at == std::string::npos) return {};
    const std::size_t start = at + 6;
    return commandLine.substr(start, commandLine.find_first_of("\" ", start) - start);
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

    WSADATA data{};
    WSAStartup(MAKEWORD(2, 2), &data);
    std::atomic<bool> stopping{false};
    std::thread asking(askAsThePageDoes, appAddress(), self + L".hung", std::cref(stopping));

    const std::wstring end = self + L".end";
    bool watching = change != INVALID_HANDLE_VALUE;
    while (watching && GetFileAttributesW(end.c_str()) == INVALID_FILE_ATTRIBUTES) {
        watching = WaitForSingleObject(change, INFINITE) == WAIT_OBJECT_0;
        FindNextChangeNotification(change);
    }
    stopping = true;
    asking.join();
    if (!watching) return 3;
    DeleteFileW(end.c_str());
    DeleteFileW((self + L".hung").c_str());
    DeleteFileW(recorded.c_str());
    return 0;
}
