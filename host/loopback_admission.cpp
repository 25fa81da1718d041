// The loopback server's admission; see loopback_admission.h.
#include "host/loopback_admission.h"

#include <algorithm>

namespace northwise {

std::optional<LoopbackAdmission::Client> LoopbackAdmission::admit(Ms now, std::vector<Client>& letGo) {
    // Judged all at once, before any leaves: the crowding counts them all.
    const std::size_t before = letGo.size();
    for (const Slot& slot : slots_)
        if (overdue(slot, now)) letGo.push_back(slot.client);
    for (std::size_t i = before; i < letGo.size(); ++i) leave(letGo[i]);
    if (slots_.size() >= rules_.maxClients) {
        // One that sends nothing must not keep out one that asks.
        const auto longest = std::min_element(slots_.begin(), slots_.end(), [](const Slot& a, const Slot& b) {
            if (a.answeringSince.has_value() != b.answeringSince.has_value()) return !a.answeringSince;
            return a.connectedAt < b.connectedAt;
        });
        if (longest == slots_.end() || longest->answeringSince) return std::nullopt;
        letGo.push_back(longest->client);
        slots_.erase(longest);
    }
    slots_.push_back({next_, now, now, std::nullopt});
    return next_++;
}

void LoopbackAdmission::heard(Client client, Ms now) {
    if (Slot* slot = find(client)) slot->lastHeard = now;
}

void LoopbackAdmission::answering(Client client, Ms now) {
    if (Slot* slot = find(client)) {
        slot->lastHeard = now;
        slot->answeringSince = now;
    }
}

void LoopbackAdmission::leave(Client client) {
    std::erase_if(slots_, [client](const Slot& slot) { return slot.client == client; });
}

bool LoopbackAdmission::overdue(Client client, Ms now) const {
    const Slot* slot = find(client);
    return !slot || overdue(*slot, now);
}

bool LoopbackAdmission::overdue(const Slot& slot, Ms now) const {
    if (now - slot.lastHeard >= rules_.idleMs) return true;
    if (slot.answeringSince) return now - *slot.answeringSince >= rules_.answerMs;
    return waitingForHead() >= rules_.crowdedWaiting && now - slot.connectedAt >= rules_.crowdedHeadMs;
}

std::size_t LoopbackAdmission::waitingForHead() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& slot) { return !slot.answeringSince; }));
}

LoopbackAdmission::Slot* LoopbackAdmission::find(Client client) {
    const auto found = std::find_if(slots_.begin(), slots_.end(), [client](const Slot& s) { return s.client == client; });
    return found == slots_.end() ? nullptr : &*found;
}

const LoopbackAdmission::Slot* LoopbackAdmission::find(Client client) const {
    return const_cast<LoopbackAdmission*>(this)->find(client);
}

}  // namespace northwise
