// The calls into the page; see page_bridge.h. Each hands its numbers and
// text to NorthwisePage (page.js) as they are.
#include "host/web/page_bridge.h"

#include <emscripten.h>


namespace northwise::page {
namespace {

// clang-format off
EM_JS(double, jsDevicePixelRatio, (), { return NorthwisePage.devicePixelRatio(); });
EM_JS(int, jsFilesUrlLength, (), { return lengthBytesUTF8(NorthwisePage.filesUrl()); });
EM_JS(void, jsFilesUrl, (char* url, int size), { stringToUTF8(NorthwisePage.filesUrl(), url, size); });
EM_JS(void, jsCreateWindow, (int window, int sizable), { NorthwisePage.createWindow(window, !!sizable); });
EM_JS(void, jsShowWindow, (int window, int modal, int width, int height), {
    NorthwisePage.showWindow(window, !!modal, width, height);
});
EM_JS(void, jsHideWindow, (int window), { NorthwisePage.hideWindow(window); });
EM_JS(void, jsDestroyWindow, (int window), { NorthwisePage.destroyWindow(window); });
EM_JS(void, jsSetBlocked, (int window, int blocked), { NorthwisePage.setBlocked(window, !!blocked); });
EM_JS(void, jsPictureLater, (int window, const char* file), { NorthwisePage.pictureLater(window, UTF8ToString(file)); });
EM_JS(void, jsBeginPaint, (int window, int width, int height, unsigned rgb), {
    NorthwisePage.beginPaint(window, width, height, rgb);
});
EM_JS(void, jsPaintFill, (int window, int x, int y, int width, int height, unsigned rgb), {
    NorthwisePage.paintFill(window, x, y, width, height, rgb);
});
EM_JS(void, jsPaintPicture, (int window, const char* file, int x, int y, int width, int height,
                             int clipX, int clipY, int clipWidth, int clipHeight), {
    NorthwisePage.paintPicture(window, UTF8ToString(file), x, y, width, height, clipX, clipY, clipWidth, clipHeight);
});
EM_JS(void, jsPaintFocusRing, (int window, int x, int y, int width, int height, int ring, unsigned outer,
                               unsigned inner), {
    NorthwisePage.paintFocusRing(window, x, y, width, height, ring, outer, inner);
});
EM_JS(void, jsEndPaint, (int window), { NorthwisePage.endPaint(window); });
EM_JS(void, jsOfferElement, (int window, int index, const char* role, const char* name, const char* description,
                             int x, int y, int width, int height, int shown, int focused, int pressed), {
    NorthwisePage.offerElement(window, index, UTF8ToString(role), UTF8ToString(name), UTF8ToString(description),
                               x, y, width, height, !!shown, !!focused, !!pressed);
});
EM_JS(void, jsPushButton, (int window, int element, const char* caption, int x, int y, int width, int height,
                           int shown), {
    NorthwisePage.pushButton(window, element, UTF8ToString(caption), x, y, width, height, !!shown);
});
EM_JS(void, jsHover, (int window, int hand, const char* tooltip), {
    NorthwisePage.hover(window, !!hand, UTF8ToString(tooltip));
});
EM_JS(void, jsPlayMovie, (int window, int x, int y, int width, int height, const char* movieUrl, const char* scale,
                          const char* quality, const char* wmode, int allowScriptAccess), {
    NorthwisePage.playMovie(window, x, y, width, height, UTF8ToString(movieUrl), {
        scale: UTF8ToString(scale), quality: UTF8ToString(quality), wmode: UTF8ToString(wmode),
        allowScriptAccess: !!allowScriptAccess
    });
});
EM_JS(void, jsPlaceMovie, (int window, int x, int y, int width, int height), {
    NorthwisePage.placeMovie(window, x, y, width, height);
});
EM_JS(void, jsOpen, (const char* target), { NorthwisePage.open(UTF8ToString(target)); });
EM_JS(void, jsPrint, (int window), { NorthwisePage.print(window); });
EM_JS(void, jsQuit, (), { NorthwisePage.quit(); });
EM_JS(void, jsWaitForModal, (), {
    Asyncify.handleSleep(function(wakeUp) { NorthwisePage.modalWaiting(wakeUp); });
});
EM_JS(void, jsWakeModal, (), { NorthwisePage.wakeModal(); });
// clang-format on

}  // namespace

double devicePixelRatio() { return jsDevicePixelRatio(); }

std::string filesUrl() {
    std::string url(static_cast<std::size_t>(jsFilesUrlLength()) + 1, '\0');
    jsFilesUrl(url.data(), static_cast<int>(url.size()));
    url.pop_back();
    return url;
}

void createWindow(int window, bool sizable) { jsCreateWindow(window, sizable); }
void showWindow(int window, bool modal, PixelSize client) { jsShowWindow(window, modal, client.width, client.height); }
void hideWindow(int window) { jsHideWindow(window); }
void destroyWindow(int window) { jsDestroyWindow(window); }
void setBlocked(int window, bool blocked) { jsSetBlocked(window, blocked); }
void pictureLater(int window, const std::string& file) { jsPictureLater(window, file.c_str()); }

void beginPaint(int window, PixelSize client, std::uint32_t rgb) {
    jsBeginPaint(window, client.width, client.height, rgb);
}

void paintFill(int window, const PixelRect& rect, std::uint32_t rgb) {
    jsPaintFill(window, rect.x, rect.y, rect.width, rect.height, rgb);
}

void paintPicture(int window, const std::string& file, const PixelRect& at, const PixelRect& clip) {
    jsPaintPicture(window, file.c_str(), at.x, at.y, at.width, at.height, clip.x, clip.y, clip.width, clip.height);
}

void paintFocusRing(int window, const PixelRect& around, int width, std::uint32_t outer, std::uint32_t inner) {
    jsPaintFocusRing(window, around.x, around.y, around.width, around.height, width, outer, inner);
}

void endPaint(int window) { jsEndPaint(window); }

void offerElement(int window, int index, const char* role, const std::string& name, const std::string& description,
                  const PixelRect& rect, bool shown, bool focused, bool pressed) {
    jsOfferElement(window, index, role, name.c_str(), description.c_str(), rect.x, rect.y, rect.width, rect.height,
                   shown, focused, pressed);
}

void pushButton(int window, int element, const std::string& caption, const PixelRect& rect, bool shown) {
    jsPushButton(window, element, caption.c_str(), rect.x, rect.y, rect.width, rect.height, shown);
}

void hover(int window, bool hand, const std::string& tooltip) { jsHover(window, hand, tooltip.c_str()); }

void playMovie(int window, const PixelRect& stage, const std::string& movieUrl, const RuffleSettings& settings) {
    jsPlayMovie(window, stage.x, stage.y, stage.width, stage.height, movieUrl.c_str(), settings.scale.c_str(),
                settings.quality.c_str(), settings.wmode.c_str(), settings.allowScriptAccess);
}

void placeMovie(int window, const PixelRect& stage) {
    jsPlaceMovie(window, stage.x, stage.y, stage.width, stage.height);
}

void open(const std::string& target) { jsOpen(target.c_str()); }
void print(int window) { jsPrint(window); }
void quit() { jsQuit(); }
void waitForModal() { jsWaitForModal(); }
void wakeModal() { jsWakeModal(); }

}  // namespace northwise::page
