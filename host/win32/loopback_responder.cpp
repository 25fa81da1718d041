// The loopback server's answers; see loopback_responder.h.
#include "host/win32/loopback_responder.h"

#include <windows.h>

#include <algorithm>
#include <array>

#include "host/win32/folder_file.h"

namespace northwise {
namespace {

bool sendAll(SOCKET socket, const char* data, std::size_t size) {
    while (size > 0) {
        const int sent = send(socket, data, static_cast<int>(std::min<std::size_t>(size, 1 << 20)), 0);
        if (sent <= 0) return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

bool sendAll(SOCKET socket, const std::string& text) { return sendAll(socket, text.data(), text.size()); }

std::string_view reasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 405: return "Method Not Allowed";
        case 431: return "Request Header Fields Too Large";
        default: return "Not Found";
    }
}

// Every answer closes its connection: a browser opens another at once, and
// no connection lingers to be watched.
std::string responseHead(int status, std::string_view contentType, unsigned long long length) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + std::string(reasonOf(status)) + "\r\n";
    if (!contentType.empty()) head += "Content-Type: " + std::string(contentType) + "\r\n";
    head += "Content-Length: " + std::to_string(length) + "\r\n";
    if (status == 405) head += "Allow: GET, HEAD\r\n";
    head += "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nConnection: close\r\n\r\n";
    return head;
}

// The file the decision names, open, and its size; INVALID_HANDLE_VALUE
// when it cannot be served.
HANDLE openServed(const RequestDecision& decision, const ServedFolder& folder, LARGE_INTEGER& size) {
    if (decision.status != RequestStatus::Ok) return INVALID_HANDLE_VALUE;
    HANDLE file = openFileUnder(folder.path, folder.canonical, decision.file);
    if (file != INVALID_HANDLE_VALUE && !GetFileSizeEx(file, &size)) {
        CloseHandle(file);
        return INVALID_HANDLE_VALUE;
    }
    return file;
}

}  // namespace

void refuse(SOCKET socket, int status) { sendAll(socket, responseHead(status, {}, 0)); }

void answer(SOCKET socket, const RequestDecision& decision, std::string_view pageType, const std::string& page,
            const ServedFolder& folder, const std::function<bool()>& goOn) {
    if (decision.status == RequestStatus::Ok && decision.isPage) {
        if (sendAll(socket, responseHead(200, pageType, page.size())) && !decision.headOnly) sendAll(socket, page);
        return;
    }
    LARGE_INTEGER size{};
    const HANDLE file = openServed(decision, folder, size);
    if (file == INVALID_HANDLE_VALUE) {
        refuse(socket, decision.status == RequestStatus::Ok ? 404 : static_cast<int>(decision.status));
        return;
    }
    bool sending = sendAll(socket, responseHead(200, contentTypeFor(decision.file),
                                                static_cast<unsigned long long>(size.QuadPart))) &&
                   !decision.headOnly;
    std::array<char, 64 * 1024> chunk{};
    while (sending && goOn()) {
        DWORD read = 0;
        if (!ReadFile(file, chunk.data(), static_cast<DWORD>(chunk.size()), &read, nullptr) || read == 0) break;
        sending = sendAll(socket, chunk.data(), read);
    }
    CloseHandle(file);
}

}  // namespace northwise
