// What the web host asks of the page (page.js's NorthwisePage), one call
// each: windows as elements of the page, the paint list's steps, the offered
// elements' states, the movie's stage, links, printing and the end. Only
// numbers and text cross; the page decides nothing the menu decides.
#pragma once

#include <cstdint>
#include <string>

#include "host/pixel_layout.h"
#include "host/ruffle_config.h"

namespace northwise::page {

// The display's device pixel ratio.
double devicePixelRatio();
// The URL of the folder the page's own files lie in, without a trailing '/'.
std::string filesUrl();

void createWindow(int window, bool sizable);
// Client size in device pixels; `modal` shows it as a modal dialog.
void showWindow(int window, bool modal, PixelSize client);
void hideWindow(int window);
void destroyWindow(int window);
void setBlocked(int window, bool blocked);
// A picture file the window shows later, loaded once its first frame is out.
void pictureLater(int window, const std::string& file);

// One frame: the steps between begin and end appear together, once every
// picture in them is loaded.
void beginPaint(int window, PixelSize client, std::uint32_t rgb);
void paintFill(int window, const PixelRect& rect, std::uint32_t rgb);
void paintPicture(int window, const std::string& file, const PixelRect& at, const PixelRect& clip);
void paintFocusRing(int window, const PixelRect& around, int width, std::uint32_t outer, std::uint32_t inner);
void endPaint(int window);

// An offered element at `index` (keyboard order); its role as roleWord
// (accessible_states.h) names it.
void offerElement(int window, int index, const char* role, const std::string& name, const std::string& description,
                  const PixelRect& rect, bool shown, bool focused, bool pressed);
// A push button; `element` is its index in the screen's elements.
void pushButton(int window, int element, const std::string& caption, const PixelRect& rect, bool shown);
void hover(int window, bool hand, const std::string& tooltip);

void playMovie(int window, const PixelRect& stage, const std::string& movieUrl, const RuffleSettings& settings);
void placeMovie(int window, const PixelRect& stage);

void open(const std::string& target);
void print(int window);
// No window is left: the page closes, or says that it can be closed.
void quit();
// Suspends the program until wakeModal (ASYNCIFY).
void waitForModal();
void wakeModal();

}  // namespace northwise::page
