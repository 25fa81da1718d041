// What the overview's loopback web server answers to one request, decided
// from the request's words alone: which file under the movie's folder it
// names, if any, and with which Content-Type. Pure, so the refusals can be
// tested as a table; opening the file (and refusing one that a link or
// junction leads out of the folder) is the host's part.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace northwise {

// The request line's method and target; nullopt for a head that is not one
// HTTP/1.x request line followed by header lines.
struct RequestLine {
    std::string method;
    std::string target;
};
std::optional<RequestLine> parseRequestHead(std::string_view head);

enum class RequestStatus { Ok = 200, BadRequest = 400, NotFound = 404, MethodNotAllowed = 405 };

struct RequestDecision {
    RequestStatus status = RequestStatus::NotFound;
    bool headOnly = false;   // HEAD: the headers without the body
    bool isPage = false;     // the player page, which the host serves with its start script
    std::string file;        // decoded, '/'-separated, relative to the movie's folder
};

// prefix: the random first segment every address carries; page: the player
// page's name in the movie's folder.
RequestDecision decideRequest(std::string_view method, std::string_view target, std::string_view prefix,
                              std::string_view page);

// By the file's extension; the runtime's .wasm must come as application/wasm
// or the browser refuses to compile it.
std::string_view contentTypeFor(std::string_view file);

}  // namespace northwise
