// One answer of the loopback server on its connection, once the request's
// head is read and decided (loopback_request.h): the page as the host
// handed it, a file under the movie's folder sent in parts, or a refusal.
// Every answer closes its connection. goOn is asked after each part sent,
// so the server's admission bounds an answer's whole time.
#pragma once

#include <winsock2.h>

#include <functional>
#include <string>
#include <string_view>

#include "host/loopback_request.h"

namespace northwise {

struct ServedFolder {
    std::wstring path;       // as the menu names it
    std::wstring canonical;  // its final path, which no file may lead out of
};

// A head with no body: 404, 400, 405, 431.
void refuse(SOCKET socket, int status);
// The page (decision.isPage) or the decided file, or the refusal the
// decision holds.
void answer(SOCKET socket, const RequestDecision& decision, std::string_view pageType, const std::string& page,
            const ServedFolder& folder, const std::function<bool()>& goOn);

}  // namespace northwise
