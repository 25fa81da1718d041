// Serving the overview's movie and choosing where it plays; see
// overview_movie.h.
#include "host/win32/overview_movie.h"

#include <cctype>

#include "host/win32/browser_watch.h"
#include "host/win32/dpi_functions.h"
#include "host/win32/edge_app.h"
#include "host/win32/loopback_server.h"
#include "host/win32/movie_note.h"
#include "host/win32/wide_text.h"

namespace northwise {
namespace {

constexpr wchar_t kInBrowserNote[] = L"The overview plays in your web browser.";

// Empty when it cannot be read whole: half a page would play nothing.
std::string fileContents(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string contents;
    char chunk[64 * 1024];
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file, chunk, sizeof chunk, &read, nullptr)) {
            contents.clear();
            break;
        }
        if (read == 0) break;
        contents.append(chunk, read);
    }
    CloseHandle(file);
    return contents;
}

// A file name as one path segment of an address.
std::string encodedName(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

}  // namespace

OverviewMovie::OverviewMovie(std::string moviePath, RuffleSettings settings, OpenWithShell openWithShell)
    : moviePath_(std::move(moviePath)), settings_(std::move(settings)), openWithShell_(std::move(openWithShell)) {}

OverviewMovie::~OverviewMovie() = default;

void OverviewMovie::start(HWND window, const RECT& movie) {
    const std::size_t separator = moviePath_.find_last_of("\\/");
    const std::wstring folder = separator == std::string::npos ? std::wstring() : toWide(moviePath_.substr(0, separator));
    const std::string page = folder.empty() ? std::string() : fileContents(folder + L'\\' + toWide(kPlayerPageName));
    if (page.empty()) {
        showNotice(window, movie, MovieNotice::NotInstalled);
        return;
    }
    server_ = std::make_unique<LoopbackServer>(folder, std::string(kPlayerPageName));
    if (!server_->start()) {
        server_.reset();
        showNotice(window, movie, MovieNotice::CannotPlay);
        return;
    }
    const std::string& root = server_->root();
    // The page asks for itself this often while it is open.
    const std::string askScript = " window.northwiseAskEveryMs = " + std::to_string(BrowserWatch::kPageAskMs) + ";";
    server_->servePage(pageWithStartScript(
        page, rufflePageStartScript(settings_, root + encodedName(moviePath_.substr(separator + 1)), root) +
                  askScript));
    const std::string address = root + std::string(kPlayerPageName);
    const auto askedAt = [server = server_.get()] { return server->askedAt(); };

    if (const std::optional<std::wstring> edge = installedEdge()) {
        RECT onScreen = movie;
        MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&onScreen), 2);
        edge_ = std::make_unique<EdgeApp>();
        if (edge_->start(*edge, address, onScreen, dpiForWindow(window))) {
            watch_ = std::make_unique<BrowserWatch>(window, askedAt, edge_->process());
            return;
        }
        edge_.reset();
    }
    // No browser took the address: nothing will ever play it.
    if (!openWithShell_(address)) {
        showNotice(window, movie, MovieNotice::CannotPlay);
        return;
    }
    watch_ = std::make_unique<BrowserWatch>(window, askedAt, nullptr);
    note_ = std::make_unique<MovieNote>(window, kInBrowserNote);
    note_->place(movie);
}

void OverviewMovie::showNotice(HWND window, const RECT& movie, MovieNotice notice) {
    note_ = std::make_unique<MovieNote>(window, toWide(movieNoticeWords(notice)));
    note_->place(movie);
}

void OverviewMovie::place(const RECT& movie) {
    if (note_) note_->place(movie);
}

}  // namespace northwise
