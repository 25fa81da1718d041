// The overview's loopback server, request by request: under the random
// prefix, GET and HEAD of a plain file name under the movie's folder are
// served, the page by its name; a wrong or missing prefix, a climb out by
// ".." in any spelling, a folder, a name Windows would read as a device,
// stream or drive, or one it would trim, and every other method are not.
// Also how a head is read, the types the browser needs, and the page's
// start script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/loopback_request.h"
#include "host/ruffle_config.h"
#include "screens/overview_screen.h"

namespace northwise {
namespace {

constexpr std::string_view kPrefix = "0123456789abcdef0123456789abcdef";

struct RequestCase {
    std::string method;
    std::string target;
    RequestStatus status;
    std::string file;  // when served
};

TEST(LoopbackRequest, ServesOnlyPlainFilesUnderThePrefix) {
    const std::string p = "/" + std::string(kPrefix) + "/";
    const std::vector<RequestCase> cases{
        {"GET", p + "player.html", RequestStatus::Ok, "player.html"},
        {"HEAD", p + "player.html", RequestStatus::Ok, "player.html"},
        {"GET", p + "ruffle/ruffle.js", RequestStatus::Ok, "ruffle/ruffle.js"},
        {"GET", p + "ruffle/826bb0938097485a2c9d.wasm", RequestStatus::Ok, "ruffle/826bb0938097485a2c9d.wasm"},
        {"GET", p + "Overview.swf?cache=1", RequestStatus::Ok, "Overview.swf"},
        {"GET", p + "Sounds%20and%20music/%C3%A4.mp3", RequestStatus::Ok, "Sounds and music/\xC3\xA4.mp3"},
        // The prefix, exactly, as the first segment.
        {"GET", "/player.html", RequestStatus::NotFound, ""},
        {"GET", "/0123456789abcdef0123456789abcdee/player.html", RequestStatus::NotFound, ""},
        {"GET", p.substr(0, p.size() - 1) + "x/player.html", RequestStatus::NotFound, ""},
        {"GET", p.substr(0, p.size() - 1), RequestStatus::NotFound, ""},
        {"GET", "http://127.0.0.1" + p + "player.html", RequestStatus::NotFound, ""},
        // Out of the folder, however spelt.
        {"GET", p + "../License.txt", RequestStatus::NotFound, ""},
        {"GET", p + "ruffle/../../License.txt", RequestStatus::NotFound, ""},
        {"GET", p + "%2e%2e/License.txt", RequestStatus::NotFound, ""},
        {"GET", p + "%2E%2E%2fLicense.txt", RequestStatus::NotFound, ""},
        {"GET", p + "ruffle%5c..%5c..%5cLicense.txt", RequestStatus::NotFound, ""},
        {"GET", p + "..%5cLicense.txt", RequestStatus::NotFound, ""},
        {"GET", p + "./player.html", RequestStatus::NotFound, ""},
        {"GET", p + "C:/Windows/win.ini", RequestStatus::NotFound, ""},
        {"GET", p + "ruffle//ruffle.js", RequestStatus::NotFound, ""},
        // Folders: no listing.
        {"GET", p, RequestStatus::NotFound, ""},
        {"GET", p + "ruffle/", RequestStatus::NotFound, ""},
        // Names Windows reads otherwise: devices, streams, trimmed ends,
        // wildcards, control bytes.
        {"GET", p + "CON", RequestStatus::NotFound, ""},
        {"GET", p + "nul.txt", RequestStatus::NotFound, ""},
        {"GET", p + "ruffle/com1.js", RequestStatus::NotFound, ""},
        {"GET", p + "LPT9", RequestStatus::NotFound, ""},
        {"GET", p + "CONOUT$", RequestStatus::NotFound, ""},
        {"GET", p + "Overview.swf::$DATA", RequestStatus::NotFound, ""},
        {"GET", p + "Overview.swf.", RequestStatus::NotFound, ""},
        {"GET", p + "Overview.swf%20", RequestStatus::NotFound, ""},
        {"GET", p + "Over*.swf", RequestStatus::NotFound, ""},
        {"GET", p + "Overview.swf%00.html", RequestStatus::NotFound, ""},
        // A broken escape is no name at all.
        {"GET", p + "Overview%2", RequestStatus::BadRequest, ""},
        {"GET", p + "Overview%zz.swf", RequestStatus::BadRequest, ""},
        // Only reading.
        {"POST", p + "player.html", RequestStatus::MethodNotAllowed, ""},
        {"PUT", p + "Overview.swf", RequestStatus::MethodNotAllowed, ""},
        {"OPTIONS", p + "player.html", RequestStatus::MethodNotAllowed, ""},
        {"get", p + "player.html", RequestStatus::MethodNotAllowed, ""},
        // A wrong method without the prefix tells nothing about the prefix.
        {"DELETE", "/player.html", RequestStatus::NotFound, ""},
    };
    for (const RequestCase& c : cases) {
        const RequestDecision decision = decideRequest(c.method, c.target, kPrefix, "player.html");
        EXPECT_EQ(decision.status, c.status) << c.method << " " << c.target;
        if (c.status != RequestStatus::Ok) continue;
        EXPECT_EQ(decision.file, c.file) << c.method << " " << c.target;
        EXPECT_EQ(decision.headOnly, c.method == "HEAD") << c.method << " " << c.target;
        EXPECT_EQ(decision.isPage, c.file == "player.html") << c.method << " " << c.target;
    }
}

TEST(LoopbackRequest, AnEmptyPrefixServesNothing) {
    EXPECT_EQ(decideRequest("GET", "//player.html", "", "player.html").status, RequestStatus::NotFound);
}

TEST(LoopbackRequest, ReadsOnlyAnHttp1RequestLine) {
    const std::vector<std::pair<std::string, std::optional<std::pair<std::string, std::string>>>> cases{
        {"GET /a/b HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", std::pair{"GET", "/a/b"}},
        {"HEAD / HTTP/1.0\r\n\r\n", std::pair{"HEAD", "/"}},
        {"GET /a/b HTTP/2\r\n\r\n", std::nullopt},
        {"GET /a b HTTP/1.1\r\n\r\n", std::nullopt},
        {"GET  HTTP/1.1\r\n\r\n", std::nullopt},
        {" /a HTTP/1.1\r\n\r\n", std::nullopt},
        {"\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [head, expected] : cases) {
        const std::optional<RequestLine> line = parseRequestHead(head);
        ASSERT_EQ(line.has_value(), expected.has_value()) << head;
        if (!line) continue;
        EXPECT_EQ(line->method, expected->first) << head;
        EXPECT_EQ(line->target, expected->second) << head;
    }
}

TEST(LoopbackRequest, GivesTheTypesTheBrowserChecks) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"ruffle/826bb0938097485a2c9d.wasm", "application/wasm"},
        {"ruffle/core.ruffle.c80159b526e567babaf5.js", "text/javascript; charset=utf-8"},
        {"player.html", "text/html; charset=utf-8"},
        {"Overview.SWF", "application/x-shockwave-flash"},
        {"music.mp3", "audio/mpeg"},
        {"northwise.ico", "image/x-icon"},
        {"notes", "application/octet-stream"},
        {"v1.2/notes", "application/octet-stream"},
    };
    for (const auto& [file, type] : cases) EXPECT_EQ(contentTypeFor(file), type) << file;
}

TEST(PlayerPageStart, HandsTheStoredSettingsAndTheMovieToThePageBeforeItsScripts) {
    const RuffleSettings settings = ruffleSettingsFor(overviewPlayerSettingsBlock());
    // A name that tries to end the script element stays inside its string.
    const std::string script =
        rufflePageStartScript(settings, "http://127.0.0.1:1/p/</script><b>.swf", "http://127.0.0.1:1/p/");
    EXPECT_EQ(script.find("</"), std::string::npos) << script;
    for (const std::string& expected :
         {"\"scale\":\"" + settings.scale + "\"", std::string("window.northwiseBrowser = true;"),
          std::string("\"base\":\"http:\\/\\/127.0.0.1:1\\/p\\/\"")})
        EXPECT_NE(script.find(expected), std::string::npos) << "no " << expected << " in " << script;

    const std::string page = pageWithStartScript(
        "<html>\n<head>\n<meta charset=\"utf-8\">\n<script src=\"ruffle/ruffle.js\"></script>", "START");
    const std::size_t start = page.find("<script>START</script>");
    ASSERT_NE(start, std::string::npos) << page;
    EXPECT_LT(start, page.find("ruffle/ruffle.js")) << page;
}

}  // namespace
}  // namespace northwise
