// The loopback web server's sockets and threads; see loopback_server.h.
#include "host/win32/loopback_server.h"

#include <windows.h>
#include <bcrypt.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <system_error>

#include "host/loopback_request.h"
#include "host/win32/folder_file.h"

namespace northwise {
namespace {

// How often a client waiting for its head looks at the clock: a wait for
// the network is not ended by the socket's shutdown under Wine.
constexpr long kWaitSliceUs = 100'000;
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

}  // namespace

struct LoopbackServer::Client {
    SOCKET socket = INVALID_SOCKET;
    LoopbackAdmission::Client id = 0;
    std::thread thread;
    std::atomic<bool> finished{false};
};

LoopbackServer::LoopbackServer(std::wstring movieFolder, std::string pageName)
    : folder_{std::move(movieFolder), {}}, pageName_(std::move(pageName)) {}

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
    for (const auto& client : clients_)
        if (client->thread.joinable()) client->thread.join();
    if (winsockStarted_) WSACleanup();
}

bool LoopbackServer::start() {
    WSADATA data{};
    winsockStarted_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
    prefix_ = randomPrefix();
    folder_.canonical = finalFolderPath(folder_.path);
    if (!winsockStarted_ || prefix_.empty() || folder_.canonical.empty()) return false;
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (listener_ == INVALID_SOCKET) return false;
    // No other program may take over the port while it is ours.
    BOOL exclusive = TRUE;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    int length = sizeof address;
    if (setsockopt(listener_, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&exclusive),
                   sizeof exclusive) != 0 ||
        bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return false;
    root_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/" + prefix_ + "/";
    try {
        acceptor_ = std::thread([this] { acceptClients(); });
    } catch (const std::system_error&) {
        return false;
    }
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
        // A client that takes nothing of its answer for this long is gone;
        // without the bound a send could wait for it for ever.
        const DWORD idle = static_cast<DWORD>(admission_.rules().idleMs);
        if (setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&idle), sizeof idle) != 0) {
            closesocket(socket);
            continue;
        }
        reapFinishedClients();
        admit(socket);
    }
}

void LoopbackServer::admit(SOCKET socket) {
    const std::lock_guard lock(mutex_);
    std::vector<LoopbackAdmission::Client> letGo;
    if (stopping_) {
        closesocket(socket);
        return;
    }
    const std::optional<LoopbackAdmission::Client> id = admission_.admit(GetTickCount64(), letGo);
    // Those let go see it at their next look; a send they wait in ends now.
    for (const auto& client : clients_)
        if (client->socket != INVALID_SOCKET && std::find(letGo.begin(), letGo.end(), client->id) != letGo.end())
            shutdown(client->socket, SD_BOTH);
    if (!id) {
        closesocket(socket);
        return;
    }
    auto client = std::make_unique<Client>();
    client->socket = socket;
    client->id = *id;
    Client& served = *client;
    try {
        served.thread = std::thread([this, &served] {
            serve(served);
            const std::lock_guard lock(mutex_);
            admission_.leave(served.id);
            closesocket(served.socket);
            served.socket = INVALID_SOCKET;
            served.finished = true;
        });
    } catch (const std::system_error&) {
        // No thread for it: this client is refused, the others go on.
        admission_.leave(*id);
        closesocket(socket);
        return;
    }
    clients_.push_back(std::move(client));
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

bool LoopbackServer::mayGoOn(const Client& client) {
    const std::lock_guard lock(mutex_);
    return !stopping_ && !admission_.overdue(client.id, GetTickCount64());
}

void LoopbackServer::heard(const Client& client) {
    const std::lock_guard lock(mutex_);
    admission_.heard(client.id, GetTickCount64());
}

// False when the client went or was let go before its head was whole.
bool LoopbackServer::readHead(Client& client, HeadReader& reader) {
    std::array<char, 4096> buffer{};
    while (reader.state() == HeadState::More) {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(client.socket, &readable);
        timeval slice{0, kWaitSliceUs};
        const int ready = select(0, &readable, nullptr, nullptr, &slice);
        if (ready < 0 || !mayGoOn(client)) return false;
        if (ready == 0) continue;
        const int received = recv(client.socket, buffer.data(), static_cast<int>(buffer.size()), 0);
        if (received <= 0) return false;
        reader.take(std::string_view(buffer.data(), static_cast<std::size_t>(received)));
        heard(client);
    }
    return true;
}

void LoopbackServer::serve(Client& client) {
    HeadReader reader;
    if (!readHead(client, reader)) return;
    if (reader.state() == HeadState::TooLong) {
        refuse(client.socket, 431);
        return;
    }
    const std::optional<RequestLine> line = parseRequestHead(reader.head());
    RequestDecision decision;
    decision.status = RequestStatus::BadRequest;
    if (line) decision = decideRequest(line->method, line->target, prefix_, pageName_);
    const bool isPage = decision.status == RequestStatus::Ok && decision.isPage;
    std::string page;
    {
        const std::lock_guard lock(mutex_);
        admission_.answering(client.id, GetTickCount64());
        if (isPage) page = page_;
    }
    if (decision.status == RequestStatus::Ok) askedAt_ = GetTickCount64();
    answer(client.socket, decision, contentTypeFor(pageName_), page, folder_, [this, &client] {
        heard(client);
        return mayGoOn(client);
    });
}

}  // namespace northwise
