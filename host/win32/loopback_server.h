// The overview's web server for a browser on this machine: bound to
// 127.0.0.1 on a port the system picks, every address under a random
// 128-bit prefix, answering GET and HEAD with the player page and the
// regular files under the movie's folder (the runtime lies there too), 404
// for anything else (decideRequest). Its sockets and threads only: the head
// is read by HeadReader, who stays by LoopbackAdmission, the answer is
// loopback_responder's. It tells when it was last asked for a file.
// Runs on threads of its own so the window never waits for it; stops, and
// the address stops answering, when it is destroyed.
#pragma once

#include <winsock2.h>

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "host/loopback_admission.h"
#include "host/loopback_head.h"
#include "host/win32/loopback_responder.h"

namespace northwise {

class LoopbackServer {
public:
    // movieFolder: the folder whose files it serves; pageName: the page's
    // name there, served with the content given to servePage.
    LoopbackServer(std::wstring movieFolder, std::string pageName);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Listens; false when the system gave no socket, no random prefix, or
    // the folder cannot be opened.
    bool start();
    // "http://127.0.0.1:PORT/PREFIX/": the address of the movie's folder.
    const std::string& root() const { return root_; }
    void servePage(std::string page);
    // GetTickCount64 when the page or one of its files was last asked for
    // (a request it answers 200), 0 before the first.
    ULONGLONG askedAt() const { return askedAt_; }

private:
    struct Client;

    void acceptClients();
    void admit(SOCKET socket);
    void serve(Client& client);
    bool readHead(Client& client, HeadReader& reader);
    // False once the client is to go: let go, overdue, or the server stops.
    bool mayGoOn(const Client& client);
    void heard(const Client& client);
    void reapFinishedClients();

    ServedFolder folder_;
    std::string pageName_;
    std::string prefix_;
    std::string root_;
    bool winsockStarted_ = false;
    SOCKET listener_ = INVALID_SOCKET;
    std::atomic<bool> stopping_{false};
    std::atomic<ULONGLONG> askedAt_{0};
    std::thread acceptor_;
    std::mutex mutex_;  // guards page_, admission_ and clients_
    std::string page_;
    LoopbackAdmission admission_;
    std::list<std::unique_ptr<Client>> clients_;
};

}  // namespace northwise
