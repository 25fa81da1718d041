#include "host/qt/detached_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include "disc/disc_names.h"

extern char** environ;

namespace northwise {
namespace {

// The first executable file named program on PATH. Searched here, before the
// fork, since the child of a threaded program may call only the simplest
// functions.
std::string findOnPath(const std::string& program) {
    if (program.find('/') != std::string::npos) return program;
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        const std::string candidate = std::string(folder.empty() ? "." : folder) + '/' + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        if (colon == std::string_view::npos) return {};
        rest.remove_prefix(colon + 1);
    }
}

// The environment a started program gets: the menu's, but where the disc's
// start file put the disc's libraries ahead of the user's own library path,
// the user's path as it was (documents and the browser are the system's).
std::vector<std::string> environmentForStarted() {
    const char* usersPath = std::getenv(disc::kUsersLibraryPathVariable);
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        if (usersPath && variable.starts_with("LD_LIBRARY_PATH=")) continue;
        result.emplace_back(variable);
    }
    if (usersPath) result.push_back(std::string("LD_LIBRARY_PATH=") + usersPath);
    return result;
}

}  // namespace

bool startDetached(const std::string& program, const std::vector<std::string>& arguments) {
    const std::string file = findOnPath(program);
    if (file.empty()) return false;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> environment = environmentForStarted();
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);

    // Two forks: the middle child ends at once and is reaped here, so init
    // adopts the program and it is never left a zombie of ours. The middle
    // child copies a threaded program, so it forks with _Fork, which runs no
    // fork handlers that could wait on another thread's lock.
    const pid_t middle = ::fork();
    if (middle < 0) return false;
    if (middle == 0) {
        const pid_t program = ::_Fork();
        if (program == 0) {
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::setsid();
            ::execve(file.c_str(), argv.data(), envp.data());
            ::_exit(127);
        }
        ::_exit(program < 0 ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace northwise
