// Starts a program with arguments passed as raw bytes and does not wait for
// it: a path need not be valid in any text encoding to reach the program
// unchanged. No shell is involved.
#pragma once

#include <string>
#include <vector>

namespace northwise {

// Finds program on PATH, starts it with the arguments and lets it run on its
// own (it is never left a zombie of ours). False when it cannot be started.
bool startDetached(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace northwise
