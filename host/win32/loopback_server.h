// The overview's web server for a browser on this machine: bound to
// 127.0.0.1 on a port the system picks, every address under a random
// 128-bit prefix, answering GET and HEAD with the player page and the
// regular files under the movie's folder (the runtime lies there too), 404
// for anything else (decideRequest). A head over 16 KiB is refused; a
// client idle for 10 s, or slow with its head while many wait, or the
// longest waiting when there are too many, is let go.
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

private:
    struct Client;
    enum class HeadRead { Complete, TooLong, Gone };

    void acceptClients();
    std::size_t clientCount();
    void letLongestWaitingGo();
    HeadRead readHead(Client& client, std::string& head);
    void serve(Client& client);
    void reapFinishedClients();

    std::wstring movieFolder_;
    std::wstring canonicalFolder_;
    std::string pageName_;
    std::string prefix_;
    std::string root_;
    bool winsockStarted_ = false;
    SOCKET listener_ = INVALID_SOCKET;
    std::atomic<bool> stopping_{false};
    std::atomic<std::size_t> waiting_{0};  // clients whose head has not all come
    std::thread acceptor_;
    std::mutex mutex_;  // guards page_ and clients_
    std::string page_;
    std::list<std::unique_ptr<Client>> clients_;
};

}  // namespace northwise
