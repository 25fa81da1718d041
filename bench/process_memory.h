// Memory of a process and all its descendants, read from /proc: the sum of
// their resident sizes (shared pages counted in each) and of their
// proportional sizes (shared pages split between the sharers).
#pragma once

#include <sys/types.h>

#include <dirent.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace northwise::bench {

struct TreeMemory {
    long rssKb = 0;
    long pssKb = 0;
    int processes = 0;
};

inline long fieldKb(const std::string& file, const std::string& key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    return 0;
}

inline TreeMemory treeMemory(pid_t root) {
    std::map<pid_t, std::vector<pid_t>> children;
    if (DIR* proc = opendir("/proc")) {
        while (dirent* entry = readdir(proc)) {
            const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
            if (pid <= 0) continue;
            std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
            std::string text((std::istreambuf_iterator<char>(stat)), {});
            const auto close = text.rfind(')');
            if (close == std::string::npos) continue;
            std::istringstream rest(text.substr(close + 2));
            char state;
            pid_t parent;
            rest >> state >> parent;
            children[parent].push_back(pid);
        }
        closedir(proc);
    }
    TreeMemory memory;
    std::vector<pid_t> pending{root};
    while (!pending.empty()) {
        const pid_t pid = pending.back();
        pending.pop_back();
        const std::string dir = "/proc/" + std::to_string(pid);
        memory.rssKb += fieldKb(dir + "/status", "VmRSS:");
        memory.pssKb += fieldKb(dir + "/smaps_rollup", "Pss:");
        ++memory.processes;
        for (pid_t child : children[pid]) pending.push_back(child);
    }
    return memory;
}

}  // namespace northwise::bench
