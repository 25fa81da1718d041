// The overview's loopback server over real sockets, under Wine with no
// display: what it serves byte for byte and with which type, what it
// refuses on the wire (links out of the movie's folder too), that it
// listens on 127.0.0.1 only, holds the head's limit however the head
// arrives, outlasts idle, huge and many clients, and stops answering once
// it is gone. The folder it serves is made by loopback_server_test.sh
// (NORTHWISE_SERVED_FOLDER), which alone can lay links as a user would.
#include <gtest/gtest.h>
#include <winsock2.h>
#include <ws2tcpip.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "host/win32/loopback_server.h"
#include "host/win32/wide_text.h"

namespace northwise {
namespace {

constexpr char kPage[] = "<html>the page as the host hands it</html>";

std::string servedFolder() {
    const char* folder = std::getenv("NORTHWISE_SERVED_FOLDER");
    return folder ? folder : "";
}

std::string fileBytes(const std::string& relative) {
    std::ifstream file(servedFolder() + "\\" + relative, std::ios::binary);
    EXPECT_TRUE(file) << "cannot read " << relative << " in the test's folder";
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Answer {
    std::string status;  // "404", or "" when the connection ended first
    std::string head;
    std::string body;
};

// A connection of the test's own, ended by the server or after 30 s.
class Connection {
public:
    explicit Connection(int port, const char* address = "127.0.0.1") {
        socket_ = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        const DWORD wait = 30'000;
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&wait), sizeof wait);
        // Under Wine a send blocked on a full buffer is not woken when the
        // server refuses the head and closes the connection; this bounds it.
        const DWORD sendWait = 5'000;
        setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&sendWait), sizeof sendWait);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<u_short>(port));
        inet_pton(AF_INET, address, &to.sin_addr);
        connected_ = connect(socket_, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0;
    }
    ~Connection() { closesocket(socket_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool connected() const { return connected_; }
    bool send(const std::string& bytes) {
        for (std::size_t at = 0; at < bytes.size();) {
            const int sent = ::send(socket_, bytes.data() + at, static_cast<int>(bytes.size() - at), 0);
            if (sent <= 0) return false;
            at += static_cast<std::size_t>(sent);
        }
        return true;
    }
    Answer answer() {
        std::string all;
        char chunk[64 * 1024];
        int received;
        while ((received = recv(socket_, chunk, sizeof chunk, 0)) > 0) all.append(chunk, static_cast<std::size_t>(received));
        Answer answer;
        const std::size_t end = all.find("\r\n\r\n");
        if (all.rfind("HTTP/1.1 ", 0) != 0 || end == std::string::npos) return answer;
        answer.status = all.substr(9, 3);
        answer.head = all.substr(0, end);
        answer.body = all.substr(end + 4);
        return answer;
    }

private:
    SOCKET socket_ = INVALID_SOCKET;
    bool connected_ = false;
};

std::string headerOf(const Answer& answer, const std::string& name) {
    const std::size_t at = answer.head.find("\r\n" + name + ": ");
    if (at == std::string::npos) return {};
    const std::size_t from = at + name.size() + 4;
    return answer.head.substr(from, answer.head.find("\r\n", from) - from);
}

class LoopbackServerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(servedFolder().empty()) << "NORTHWISE_SERVED_FOLDER is not set; run loopback_server_test.sh";
        WSADATA data{};
        ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
        server_ = std::make_unique<LoopbackServer>(toWide(servedFolder()), "player.html");
        ASSERT_TRUE(server_->start()) << "the server did not start on " << servedFolder();
        server_->servePage(kPage);
        const std::string& root = server_->root();
        const std::size_t portEnd = root.find('/', 17);
        ASSERT_EQ(root.rfind("http://127.0.0.1:", 0), 0u) << root;
        port_ = std::stoi(root.substr(17, portEnd - 17));
        path_ = root.substr(portEnd);
    }
    void TearDown() override {
        server_.reset();
        WSACleanup();
    }

    Answer request(const std::string& head) {
        Connection connection(port_);
        EXPECT_TRUE(connection.connected()) << "no connection for " << head;
        connection.send(head);
        return connection.answer();
    }
    Answer get(const std::string& file, const std::string& method = "GET") {
        return request(method + " " + path_ + file + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }
    // A browser's head padded with one header line to size bytes in all.
    std::string headOfSize(std::size_t size) {
        const std::string start = "GET " + path_ + "player.html HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Filler: ";
        return start + std::string(size - start.size() - 4, 'a') + "\r\n\r\n";
    }

    std::unique_ptr<LoopbackServer> server_;
    int port_ = 0;
    std::string path_;  // "/PREFIX/"
};

TEST_F(LoopbackServerTest, ServesThePageTheRuntimeAndTheMovieByteForByte) {
    struct Served {
        std::string file;
        std::string type;
        std::string bytes;
    };
    const std::vector<Served> cases{
        {"player.html", "text/html; charset=utf-8", kPage},
        {"ruffle/ruffle.js", "text/javascript; charset=utf-8", fileBytes("ruffle\\ruffle.js")},
        {"ruffle/core.wasm", "application/wasm", fileBytes("ruffle\\core.wasm")},
        {"Overview.swf", "application/x-shockwave-flash", fileBytes("Overview.swf")},
    };
    for (const Served& c : cases) {
        const Answer answer = get(c.file);
        EXPECT_EQ(answer.status, "200") << c.file;
        EXPECT_EQ(headerOf(answer, "Content-Type"), c.type) << c.file;
        EXPECT_TRUE(answer.body == c.bytes) << c.file << " differs from the file: " << answer.body.size() << " bytes, not "
                                            << c.bytes.size();
        const Answer head = get(c.file, "HEAD");
        EXPECT_EQ(head.status, "200") << "HEAD " << c.file;
        EXPECT_EQ(headerOf(head, "Content-Length"), std::to_string(c.bytes.size())) << "HEAD " << c.file;
        EXPECT_TRUE(head.body.empty()) << "HEAD " << c.file << " came with a body";
    }
}

TEST_F(LoopbackServerTest, RefusesOnTheWireWithNoBody) {
    // License.txt lies beside the movie's folder; leak.txt and outside/ are
    // links in the folder that lead out of it.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"GET " + path_ + "../License.txt", "404"},
        {"GET " + path_ + "%2e%2e/License.txt", "404"},
        {"GET " + path_ + "%2e%2e%2fLicense.txt", "404"},
        {"GET " + path_ + "..%5cLicense.txt", "404"},
        {"GET " + path_ + "leak.txt", "404"},
        {"GET " + path_ + "outside/License.txt", "404"},
        {"GET " + path_ + "ruffle/", "404"},
        {"GET " + path_ + "ruffle", "404"},
        {"GET " + path_ + "missing.swf", "404"},
        {"GET " + path_ + "NUL", "404"},
        {"GET /0123456789abcdef0123456789abcdef/player.html", "404"},
        {"GET /player.html", "404"},
        {"POST " + path_ + "player.html", "405"},
        {"DELETE " + path_ + "Overview.swf", "405"},
        {"GET " + path_ + "Overview%zz.swf", "400"},
    };
    for (const auto& [line, status] : cases) {
        const Answer answer = request(line + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        EXPECT_EQ(answer.status, status) << line;
        EXPECT_TRUE(answer.body.empty()) << line << " answered with a body: " << answer.body.substr(0, 300);
    }
    EXPECT_EQ(request("HELLO\r\n\r\n").status, "400") << "a head that is no request";
}

TEST_F(LoopbackServerTest, ListensOnTheLoopbackAddressOnly) {
    Connection other(port_, "127.0.0.2");
    EXPECT_FALSE(other.connected()) << "the port also answers on 127.0.0.2";
}

// The limit holds whether the head comes at once, in small pieces, or with
// only its end late. Refused is a 431, or the connection cut while the
// client still sends.
TEST_F(LoopbackServerTest, RefusesAHeadOver16KiBHoweverItArrives) {
    struct Case {
        std::size_t size;
        std::size_t piece;  // bytes a send
        bool served;
    };
    const std::vector<Case> cases{
        {16 * 1024, 16 * 1024, true}, {16 * 1024, 1000, true},  {16 * 1024 + 1, 16 * 1024 + 1, false},
        {20'000, 20'000, false},      {20'000, 1000, false},    {20'000, 19'999, false},
    };
    for (const Case& c : cases) {
        const std::string head = headOfSize(c.size);
        Connection connection(port_);
        for (std::size_t at = 0; at < head.size(); at += c.piece) connection.send(head.substr(at, c.piece));
        const std::string status = connection.answer().status;
        if (c.served)
            EXPECT_EQ(status, "200") << c.size << " bytes in pieces of " << c.piece;
        else
            EXPECT_TRUE(status == "431" || status.empty()) << c.size << " bytes in pieces of " << c.piece << ": " << status;
    }
    // Ten megabytes are cut short, never answered as a request.
    Connection huge(port_);
    huge.send(headOfSize(10 * 1024 * 1024));
    EXPECT_NE(huge.answer().status, "200") << "a 10 MB head was served";
}

TEST_F(LoopbackServerTest, IdleClientsCannotKeepThePageFromTheBrowser) {
    std::vector<std::unique_ptr<Connection>> idle;
    for (int i = 0; i < 40; ++i) {
        idle.push_back(std::make_unique<Connection>(port_));
        // Half of them a head begun and never ended.
        if (i % 2) idle.back()->send("GET " + path_ + "player.html HTTP/1.1\r\n");
    }
    const auto asked = std::chrono::steady_clock::now();
    const Answer answer = get("player.html");
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked);
    EXPECT_EQ(answer.status, "200") << "the page, asked for beside 40 idle connections";
    EXPECT_LT(waited.count(), 5000) << "the page came only once the idle connections were let go";
}

// Ten times as many as it serves at once: none is kept.
TEST_F(LoopbackServerTest, AnswersManyRequestsInARow) {
    int served = 0;
    for (int i = 0; i < 320; ++i) served += get("Overview.swf", "HEAD").status == "200";
    EXPECT_EQ(served, 320);
}

TEST_F(LoopbackServerTest, StopsAnsweringWhenDestroyed) {
    server_.reset();
    Connection after(port_);
    EXPECT_FALSE(after.connected()) << "the address still answers after the server ended";
}

TEST(LoopbackServerStart, FailsWithoutTheFolder) {
    LoopbackServer server(toWide(servedFolder() + "\\no such folder"), "player.html");
    EXPECT_FALSE(server.start());
}

}  // namespace
}  // namespace northwise
