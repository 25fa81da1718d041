// The process's eight steps and who does each, as the menu's flowchart
// pictures and the overview movie both show them: one table, so the two can
// never tell different stories.
#pragma once

#include <array>
#include <cstdint>

namespace flowchart {

enum class Role { Leader, Team, Tool };

struct Step {
    const char* title;
    const char* shortTitle;
    const char* detail;
    Role role;
};

inline constexpr std::array<Step, 8> kSteps{{
    {"Review", "Review", "Look at where the team stands today", Role::Leader},
    {"Prepare Visioning", "Prepare", "Plan the workshop, invite the team", Role::Leader},
    {"Visioning Workshop", "Workshop", "Kick off and imagine the future", Role::Team},
    {"Collect Visions", "Collect", "Gather and group every idea", Role::Tool},
    {"Kick-off Meeting", "Kick-off", "Start creating the mission", Role::Team},
    {"Draft the Mission", "Draft", "Write the statement together", Role::Team},
    {"Refine and Approve", "Approve", "Agree on the final wording", Role::Leader},
    {"Publish", "Publish", "Share it across the organisation", Role::Tool},
}};

inline constexpr const char* roleName(Role role) {
    switch (role) {
    case Role::Leader: return "Team leader";
    case Role::Team: return "Whole team";
    case Role::Tool: return "Northwise tool";
    }
    return "";
}

// 0xRRGGBB: the legend's colour of each role.
inline constexpr std::uint32_t roleRgb(Role role) {
    switch (role) {
    case Role::Leader: return 0x1d447a;
    case Role::Team: return 0x1f8a86;
    case Role::Tool: return 0xc98614;
    }
    return 0x12305a;
}

}  // namespace flowchart
