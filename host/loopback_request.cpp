// The loopback server's request decision; see loopback_request.h.
#include "host/loopback_request.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace northwise {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> percentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hexValue(text[i + 1]), low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// Names Windows opens as devices in any folder, with any extension.
bool isDeviceName(std::string_view segment) {
    std::string_view base = segment.substr(0, segment.find('.'));
    while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
    static constexpr std::array<std::string_view, 6> kDevices{"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    if (std::any_of(kDevices.begin(), kDevices.end(), [base](std::string_view d) { return equalsIgnoringCase(base, d); }))
        return true;
    // COM0 to COM9 and LPT0 to LPT9, also with superscript digits.
    const bool numbered = equalsIgnoringCase(base.substr(0, 3), "COM") || equalsIgnoringCase(base.substr(0, 3), "LPT");
    if (!numbered) return false;
    const std::string_view number = base.substr(3);
    return (number.size() == 1 && std::isdigit(static_cast<unsigned char>(number[0]))) || number == "\xC2\xB9" ||
           number == "\xC2\xB2" || number == "\xC2\xB3";
}

// A name Windows takes for exactly itself: none that climbs or stays put,
// none it would trim or read as a drive, stream or wildcard, no device.
bool isPlainSegment(std::string_view segment) {
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (segment.back() == '.' || segment.back() == ' ') return false;
    for (const char c : segment) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return false;
        if (std::string_view("\\:*?\"<>|").find(c) != std::string_view::npos) return false;
    }
    return !isDeviceName(segment);
}

}  // namespace

std::optional<RequestLine> parseRequestHead(std::string_view head) {
    const std::size_t end = head.find("\r\n");
    const std::string_view line = head.substr(0, end);
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (first == 0 || second == std::string_view::npos || second == first + 1) return std::nullopt;
    const std::string_view version = line.substr(second + 1);
    if (version != "HTTP/1.1" && version != "HTTP/1.0") return std::nullopt;
    return RequestLine{std::string(line.substr(0, first)), std::string(line.substr(first + 1, second - first - 1))};
}

RequestDecision decideRequest(std::string_view method, std::string_view target, std::string_view prefix,
                              std::string_view page) {
    RequestDecision decision;
    // The query has no meaning here; a fragment never reaches a server.
    target = target.substr(0, target.find('?'));
    std::string root(1, '/');
    root.append(prefix).push_back('/');
    if (prefix.empty() || target.substr(0, root.size()) != root) return decision;
    if (method != "GET" && method != "HEAD") {
        decision.status = RequestStatus::MethodNotAllowed;
        return decision;
    }
    // Decoded before it is split, so an encoded "/" or "." is judged as the
    // file system would see it.
    const std::optional<std::string> file = percentDecoded(target.substr(root.size()));
    if (!file) {
        decision.status = RequestStatus::BadRequest;
        return decision;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = file->find('/', start);
        if (!isPlainSegment(std::string_view(*file).substr(start, slash - start))) return decision;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    decision.status = RequestStatus::Ok;
    decision.headOnly = method == "HEAD";
    decision.isPage = *file == page;
    decision.file = *file;
    return decision;
}

std::string_view contentTypeFor(std::string_view file) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kTypes{{
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".wasm", "application/wasm"},
        {".swf", "application/x-shockwave-flash"},
        {".json", "application/json"},
        {".xml", "text/xml"},
        {".txt", "text/plain; charset=utf-8"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".png", "image/png"},
        {".ico", "image/x-icon"},
        {".gif", "image/gif"},
        {".mp3", "audio/mpeg"},
        {".flv", "video/x-flv"},
        {".mp4", "video/mp4"},
    }};
    const std::size_t dot = file.rfind('.');
    const std::size_t slash = file.rfind('/');
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) {
        const std::string_view extension = file.substr(dot);
        for (const auto& [known, type] : kTypes)
            if (equalsIgnoringCase(extension, known)) return type;
    }
    return "application/octet-stream";
}

}  // namespace northwise
