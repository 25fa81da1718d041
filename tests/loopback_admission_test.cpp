// The loopback server's rules without sockets: how a request's head is read
// as its bytes come (complete, too long however it arrives, or more), and
// who keeps a slot, on a clock the test hands in (idle clients, slow heads
// while many wait, answers that take too long, and who makes room at the
// limit).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host/loopback_admission.h"
#include "host/loopback_head.h"

namespace northwise {
namespace {

constexpr std::size_t kMax = HeadReader::kMaxBytes;
const std::string kRequest = "GET /x/player.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

struct HeadCase {
    const char* what;
    std::vector<std::string> pieces;
    HeadState state;
    std::size_t headBytes;  // when complete
};

TEST(LoopbackHead, IsCompleteTooLongOrWaitsForMore) {
    const std::string filler = "X-Filler: " + std::string(kMax, 'a') + "\r\n";
    // A head exactly at the bound, its blank line the last bytes allowed.
    const std::string atBound = "GET / HTTP/1.1\r\nX: " + std::string(kMax - 23, 'b') + "\r\n\r\n";
    ASSERT_EQ(atBound.size(), kMax);
    const std::vector<HeadCase> cases{
        {"in one piece", {kRequest}, HeadState::Complete, kRequest.size()},
        {"a body after it is not the head's", {kRequest + "body"}, HeadState::Complete, kRequest.size()},
        {"the blank line split over pieces", {kRequest.substr(0, kRequest.size() - 3), "\n\r", "\n"},
         HeadState::Complete, kRequest.size()},
        {"a byte at a time", {}, HeadState::Complete, kRequest.size()},
        {"no blank line yet", {"GET / HTTP/1.1\r\n", "Host: a\r\n"}, HeadState::More, 0},
        {"exactly at the bound", {atBound}, HeadState::Complete, kMax},
        {"one byte past the bound, whole", {"GET / HTTP/1.1\r\nX: b" + atBound.substr(19)}, HeadState::TooLong, 0},
        {"past the bound in one piece, blank line after it", {"GET / HTTP/1.1\r\n" + filler + "\r\n"},
         HeadState::TooLong, 0},
        {"past the bound in pieces, no blank line", {filler.substr(0, kMax / 2), filler.substr(kMax / 2)},
         HeadState::TooLong, 0},
        {"bytes after completion change nothing", {kRequest, filler}, HeadState::Complete, kRequest.size()},
    };
    for (const HeadCase& c : cases) {
        HeadReader reader;
        std::vector<std::string> pieces = c.pieces;
        if (pieces.empty())
            for (const char byte : kRequest) pieces.emplace_back(1, byte);
        for (const std::string& piece : pieces) reader.take(piece);
        EXPECT_EQ(reader.state(), c.state) << c.what;
        EXPECT_EQ(reader.head().size(), c.headBytes) << c.what;
        if (c.state == HeadState::Complete) {
            EXPECT_EQ(reader.head().substr(0, 3), "GET") << c.what;
        }
    }
}

using Ms = LoopbackAdmission::Ms;
using Client = LoopbackAdmission::Client;

constexpr LoopbackAdmission::Rules kRules{
    .maxClients = 4, .idleMs = 10'000, .crowdedWaiting = 3, .crowdedHeadMs = 1'000, .answerMs = 60'000};

// One step of a connection's life on the test's clock.
enum class Step { Admit, Heard, Answering, Leave };
struct Event {
    Ms at;
    Step step;
    int client;  // the n-th admitted, from 0
};
struct AdmissionCase {
    const char* what;
    std::vector<Event> events;
    Ms judgedAt;
    std::vector<int> overdue;   // clients judged overdue then
    std::vector<int> letGo;     // let go by admissions, in order
    std::vector<int> refused;   // admissions refused (by their index among Admit events)
};

TEST(LoopbackAdmission, KeepsOnlyClientsThatUseTheirSlot) {
    const std::vector<AdmissionCase> cases{
        {"an idle client waiting for its head", {{0, Step::Admit, 0}, {9'000, Step::Heard, 0}}, 19'000, {0}, {}, {}},
        {"one heard from lately stays", {{0, Step::Admit, 0}, {9'000, Step::Heard, 0}}, 18'999, {}, {}, {}},
        {"a slow head alone is not crowded", {{0, Step::Admit, 0}}, 5'000, {}, {}, {}},
        {"slow heads while many wait",
         {{0, Step::Admit, 0}, {0, Step::Admit, 1}, {900, Step::Admit, 2}},
         1'000, {0, 1}, {}, {}},
        {"a client being answered does not count as waiting",
         {{0, Step::Admit, 0}, {0, Step::Admit, 1}, {0, Step::Answering, 1}, {900, Step::Admit, 2}},
         1'000, {}, {}, {}},
        {"an answer that takes too long, however steadily taken",
         {{0, Step::Admit, 0}, {0, Step::Answering, 0}, {30'000, Step::Heard, 0}, {55'000, Step::Heard, 0}},
         60'000, {0}, {}, {}},
        {"an answer taking nothing for the idle time",
         {{0, Step::Admit, 0}, {0, Step::Answering, 0}}, 10'000, {0}, {}, {}},
        {"at the limit the longest waiting for its head makes room",
         {{0, Step::Admit, 0}, {10, Step::Admit, 1}, {0, Step::Answering, 0}, {20, Step::Admit, 2},
          {20, Step::Answering, 2}, {30, Step::Admit, 3}, {40, Step::Admit, 4}},
         40, {}, {1}, {}},
        {"at the limit with every client answered the newcomer is refused",
         {{0, Step::Admit, 0}, {0, Step::Answering, 0}, {0, Step::Admit, 1}, {0, Step::Answering, 1},
          {0, Step::Admit, 2}, {0, Step::Answering, 2}, {0, Step::Admit, 3}, {0, Step::Answering, 3},
          {50, Step::Admit, 4}},
         50, {}, {}, {4}},
        {"an overdue answer makes room before anyone waiting",
         {{0, Step::Admit, 0}, {0, Step::Answering, 0}, {50'000, Step::Heard, 0}, {59'000, Step::Admit, 1},
          {59'000, Step::Admit, 2},
          {59'000, Step::Admit, 3}, {59'000, Step::Answering, 1}, {59'000, Step::Answering, 2},
          {59'000, Step::Answering, 3}, {60'000, Step::Admit, 4}},
         60'000, {}, {0}, {}},
        {"one that left has no slot", {{0, Step::Admit, 0}, {5, Step::Leave, 0}}, 10, {0}, {}, {}},
    };
    for (const AdmissionCase& c : cases) {
        LoopbackAdmission admission(kRules);
        std::vector<Client> ids;
        std::vector<Client> letGo;
        std::vector<int> refused;
        int admits = 0;
        for (const Event& e : c.events) {
            if (e.step == Step::Admit) {
                const std::optional<Client> id = admission.admit(e.at, letGo);
                ids.push_back(id.value_or(0));
                if (!id) refused.push_back(admits);
                ++admits;
                continue;
            }
            ASSERT_LT(static_cast<std::size_t>(e.client), ids.size()) << c.what;
            const Client id = ids[static_cast<std::size_t>(e.client)];
            if (e.step == Step::Heard) admission.heard(id, e.at);
            if (e.step == Step::Answering) admission.answering(id, e.at);
            if (e.step == Step::Leave) admission.leave(id);
        }
        const auto index = [&ids](Client id) {
            for (std::size_t i = 0; i < ids.size(); ++i)
                if (ids[i] == id) return static_cast<int>(i);
            return -1;
        };
        std::vector<int> overdue, gone;
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (ids[i] != 0 && admission.overdue(ids[i], c.judgedAt) &&
                std::find(letGo.begin(), letGo.end(), ids[i]) == letGo.end())
                overdue.push_back(static_cast<int>(i));
        for (const Client id : letGo) gone.push_back(index(id));
        // One let go has left: it is overdue to its own thread's eye.
        for (const Client id : letGo) EXPECT_TRUE(admission.overdue(id, c.judgedAt)) << c.what;
        EXPECT_EQ(overdue, c.overdue) << c.what;
        EXPECT_EQ(gone, c.letGo) << c.what;
        EXPECT_EQ(refused, c.refused) << c.what;
        EXPECT_LE(admission.clients(), kRules.maxClients) << c.what;
    }
}

}  // namespace
}  // namespace northwise
