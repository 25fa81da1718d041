// Which browser connections the loopback server keeps, decided from the
// times handed in, with no sockets or clock of its own: a bounded number of
// slots; a client that holds its slot too long is let go (one silent for
// too long, one whose head is slow while many wait, one whose answer has
// taken too long); at the limit the client that has waited longest for its
// head makes room. Not thread-safe: the server holds it under its lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace northwise {

class LoopbackAdmission {
public:
    using Ms = std::uint64_t;  // milliseconds on any steady clock
    using Client = std::uint64_t;

    struct Rules {
        std::size_t maxClients = 32;
        // Silent this long, waiting for its head or taking nothing of its
        // answer, a client is gone.
        Ms idleMs = 10'000;
        // A browser opens about six connections to one server and sends each
        // head at once: while this many wait for theirs, a client gets only
        // crowdedHeadMs for its whole head, so idle connections cannot keep
        // the page from the browser.
        std::size_t crowdedWaiting = 8;
        Ms crowdedHeadMs = 1'000;
        // A whole answer, the movie included, over the loopback.
        Ms answerMs = 60'000;
    };

    LoopbackAdmission() = default;
    explicit LoopbackAdmission(Rules rules) : rules_(rules) {}
    const Rules& rules() const { return rules_; }

    // A connection at now: its number, or nullopt when every slot is held
    // by a client that may keep it. Those that held theirs too long, and at
    // the limit the one let go to make room, are added to letGo and have
    // left.
    std::optional<Client> admit(Ms now, std::vector<Client>& letGo);
    // Bytes of its head came, or it took a part of its answer.
    void heard(Client client, Ms now);
    // Its head is complete: it is being answered from now on.
    void answering(Client client, Ms now);
    void leave(Client client);

    // Whether it has held its slot too long at now (or has left).
    bool overdue(Client client, Ms now) const;
    std::size_t clients() const { return slots_.size(); }
    std::size_t waitingForHead() const;

private:
    struct Slot {
        Client client;
        Ms connectedAt;
        Ms lastHeard;
        std::optional<Ms> answeringSince;
    };
    bool overdue(const Slot& slot, Ms now) const;
    Slot* find(Client client);
    const Slot* find(Client client) const;

    Rules rules_;
    std::vector<Slot> slots_;
    Client next_ = 1;
};

}  // namespace northwise
