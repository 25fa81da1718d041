// The loopback web server's sockets and threads; see loopback_server.h.
#include "host/win32/loopback_server.h"

#include <windows.h>
#include <bcrypt.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "host/loopback_request.h"
#include "host/win32/folder_file.h"

namespace northwise {
namespace {

// A request's head beyond this is no browser's: refused, however it
// arrives.
constexpr std::size_t kMaxHeadBytes = 16 * 1024;
// A client that sends nothing for this long is let go; others are served
// meanwhile on their own threads.
constexpr ULONGLONG kIdleClientMs = 10'000;
// A browser opens about six connections to one server and sends each head
// at once: while this many or more wait for theirs, a client gets only
// kCrowdedHeadMs for its whole head, so idle connections cannot keep the
// page from the browser.
constexpr std::size_t kCrowdedWaiting = 8;
constexpr ULONGLONG kCrowdedHeadMs = 1'000;
// How often a client waiting for its head looks at the clock: a wait for
// the network is not ended by the socket's shutdown under Wine.
constexpr long kWaitSliceUs = 100'000;
constexpr std::size_t kMaxClients = 32;
constexpr std::size_t kPrefixBytes = 16;

std::string randomPrefix() {
    std::array<unsigned char, kPrefixBytes> bytes{};
    if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, bytes.data(), static_cast<ULONG>(bytes.size()),
                                        BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
        return {};
    std::string prefix;
    for (const unsigned char byte : bytes) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", byte);
        prefix += hex;
    }
    return prefix;
}

bool sendAll(SOCKET socket, const char* data, std::size_t size) {
    while (size > 0) {
        const int sent = send(socket, data, static_cast<int>(std::min<std::size_t>(size, 1 << 20)), 0);
        if (sent <= 0) return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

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

}  // namespace

struct LoopbackServer::Client {
    SOCKET socket = INVALID_SOCKET;
    ULONGLONG connectedAt = 0;
    std::thread thread;
    std::atomic<bool> waitingForHead{true};
    std::atomic<bool> letGo{false};
    std::atomic<bool> finished{false};
};

LoopbackServer::LoopbackServer(std::wstring movieFolder, std::string pageName)
    : movieFolder_(std::move(movieFolder)), pageName_(std::move(pageName)) {}

LoopbackServer::~LoopbackServer() {
    stopping_ = true;
    if (listener_ != INVALID_SOCKET) closesocket(listener_);
    if (acceptor_.joinable()) acceptor_.join();
    {
        const std::lock_guard lock(mutex_);
        // Wakes each client thread from its wait for the network.
        for (const auto& client : clients_)
            if (client->socket != INVALID_SOCKET) shutdown(client->socket, SD_BOTH);
    }
    for (const auto& client : clients_) client->thread.join();
    if (winsockStarted_) WSACleanup();
}

bool LoopbackServer::start() {
    WSADATA data{};
    winsockStarted_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
    prefix_ = randomPrefix();
    canonicalFolder_ = finalFolderPath(movieFolder_);
    if (!winsockStarted_ || prefix_.empty() || canonicalFolder_.empty()) return false;
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (listener_ == INVALID_SOCKET) return false;
    // No other program may take over the port while it is ours.
    BOOL exclusive = TRUE;
    setsockopt(listener_, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&exclusive), sizeof exclusive);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    int length = sizeof address;
    if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return false;
    root_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/" + prefix_ + "/";
    acceptor_ = std::thread([this] { acceptClients(); });
    return true;
}

void LoopbackServer::servePage(std::string page) {
    const std::lock_guard lock(mutex_);
    page_ = std::move(page);
}

void LoopbackServer::acceptClients() {
    while (!stopping_) {
        const SOCKET socket = accept(listener_, nullptr, nullptr);
        if (socket == INVALID_SOCKET) {
            if (stopping_) return;
            continue;
        }
        const DWORD idle = static_cast<DWORD>(kIdleClientMs);
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&idle), sizeof idle);
        reapFinishedClients();
        if (clientCount() >= kMaxClients) letLongestWaitingGo();
        const std::lock_guard lock(mutex_);
        if (stopping_ || clients_.size() >= kMaxClients) {
            closesocket(socket);
            continue;
        }
        auto client = std::make_unique<Client>();
        client->socket = socket;
        client->connectedAt = GetTickCount64();
        ++waiting_;
        Client& served = *client;
        clients_.push_back(std::move(client));
        served.thread = std::thread([this, &served] {
            serve(served);
            if (served.waitingForHead.exchange(false)) --waiting_;
            const std::lock_guard lock(mutex_);
            closesocket(served.socket);
            served.socket = INVALID_SOCKET;
            served.finished = true;
        });
    }
}

std::size_t LoopbackServer::clientCount() {
    const std::lock_guard lock(mutex_);
    return clients_.size();
}

// At the limit, the client that has waited longest for its head makes room:
// one that sends nothing must not keep out one that asks.
void LoopbackServer::letLongestWaitingGo() {
    std::unique_ptr<Client> leaving;
    {
        const std::lock_guard lock(mutex_);
        auto longest = clients_.end();
        for (auto it = clients_.begin(); it != clients_.end(); ++it)
            if ((*it)->waitingForHead && (*it)->socket != INVALID_SOCKET &&
                (longest == clients_.end() || (*it)->connectedAt < (*longest)->connectedAt))
                longest = it;
        if (longest == clients_.end()) return;
        (*longest)->letGo = true;
        leaving = std::move(*longest);
        clients_.erase(longest);
    }
    leaving->thread.join();
}

void LoopbackServer::reapFinishedClients() {
    std::list<std::unique_ptr<Client>> finished;
    {
        const std::lock_guard lock(mutex_);
        for (auto it = clients_.begin(); it != clients_.end();) {
            if ((*it)->finished) {
                finished.push_back(std::move(*it));
                it = clients_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const auto& client : finished) client->thread.join();
}

LoopbackServer::HeadRead LoopbackServer::readHead(Client& client, std::string& head) {
    std::array<char, 4096> buffer{};
    ULONGLONG lastHeard = client.connectedAt;
    std::size_t end = std::string::npos;
    while ((end = head.find("\r\n\r\n")) == std::string::npos) {
        if (head.size() > kMaxHeadBytes) return HeadRead::TooLong;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(client.socket, &readable);
        timeval slice{0, kWaitSliceUs};
        const int ready = select(0, &readable, nullptr, nullptr, &slice);
        if (ready < 0 || stopping_ || client.letGo) return HeadRead::Gone;
        const ULONGLONG now = GetTickCount64();
        if (ready == 0) {
            const bool crowded = waiting_ >= kCrowdedWaiting && now - client.connectedAt >= kCrowdedHeadMs;
            if (crowded || now - lastHeard >= kIdleClientMs) return HeadRead::Gone;
            continue;
        }
        const int received = recv(client.socket, buffer.data(), static_cast<int>(buffer.size()), 0);
        if (received <= 0) return HeadRead::Gone;
        head.append(buffer.data(), static_cast<std::size_t>(received));
        lastHeard = now;
    }
    if (client.waitingForHead.exchange(false)) --waiting_;
    // Also when the whole of it came in one piece.
    return end + 4 > kMaxHeadBytes ? HeadRead::TooLong : HeadRead::Complete;
}

void LoopbackServer::serve(Client& client) {
    const SOCKET socket = client.socket;
    std::string head;
    switch (readHead(client, head)) {
        case HeadRead::Gone: return;
        case HeadRead::TooLong: {
            const std::string refusal = responseHead(431, {}, 0);
            sendAll(socket, refusal.data(), refusal.size());
            return;
        }
        case HeadRead::Complete: break;
    }
    const std::optional<RequestLine> line = parseRequestHead(head);
    RequestDecision decision;
    decision.status = RequestStatus::BadRequest;
    if (line) decision = decideRequest(line->method, line->target, prefix_, pageName_);

    if (decision.status == RequestStatus::Ok && decision.isPage) {
        std::string page;
        {
            const std::lock_guard lock(mutex_);
            page = page_;
        }
        const std::string answer = responseHead(200, contentTypeFor(pageName_), page.size());
        if (sendAll(socket, answer.data(), answer.size()) && !decision.headOnly) sendAll(socket, page.data(), page.size());
        return;
    }
    HANDLE file = decision.status == RequestStatus::Ok ? openFileUnder(movieFolder_, canonicalFolder_, decision.file)
                                                       : INVALID_HANDLE_VALUE;
    LARGE_INTEGER size{};
    if (file != INVALID_HANDLE_VALUE && !GetFileSizeEx(file, &size)) {
        CloseHandle(file);
        file = INVALID_HANDLE_VALUE;
    }
    if (file == INVALID_HANDLE_VALUE) {
        const int status = decision.status == RequestStatus::Ok ? 404 : static_cast<int>(decision.status);
        const std::string refusal = responseHead(status, {}, 0);
        sendAll(socket, refusal.data(), refusal.size());
        return;
    }
    const std::string answer =
        responseHead(200, contentTypeFor(decision.file), static_cast<unsigned long long>(size.QuadPart));
    bool sending = sendAll(socket, answer.data(), answer.size()) && !decision.headOnly;
    std::array<char, 64 * 1024> chunk{};
    while (sending && !stopping_) {
        DWORD read = 0;
        if (!ReadFile(file, chunk.data(), static_cast<DWORD>(chunk.size()), &read, nullptr) || read == 0) break;
        sending = sendAll(socket, chunk.data(), read);
    }
    CloseHandle(file);
}

}  // namespace northwise
