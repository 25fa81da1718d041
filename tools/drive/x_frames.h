// Watching a program's windows from outside on the X server: the windows it
// maps and whether they are painted. Shared by the probes that time a start
// and what follows it.
#pragma once

#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace northwise::bench {

using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <typename T>
std::unique_ptr<T, decltype(&std::free)> owned(T* reply) {
    return {reply, &std::free};
}

inline std::string windowName(xcb_connection_t* x, xcb_window_t window) {
    auto reply = owned(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr));
    if (!reply) return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            size_t(xcb_get_property_value_length(reply.get()))};
}

// The first window of at least 100 x 100 pixels mapped on the root after
// the call (the root's substructure must be watched), other than `except`
// and, when `except` is given, captioned as it is (a program's helpers map
// windows of their own), or 0 once the deadline passes.
inline xcb_window_t waitForMappedWindow(xcb_connection_t* x, Clock::time_point deadline, xcb_window_t except = 0) {
    const std::string name = except ? windowName(x, except) : std::string();
    pollfd descriptor{xcb_get_file_descriptor(x), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (auto event = owned(xcb_poll_for_event(x))) {
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
            if (map->window == except || (except && windowName(x, map->window) != name)) continue;
            auto geometry = owned(xcb_get_geometry_reply(x, xcb_get_geometry(x, map->window), nullptr));
            if (!map->override_redirect && geometry && geometry->width >= 100 && geometry->height >= 100)
                return map->window;
        }
        poll(&descriptor, 1, 5);
    }
    return 0;
}

// The window's pixels, one 32-bit value each, row by row; empty when it
// cannot be read.
inline std::vector<uint32_t> windowPixels(xcb_connection_t* x, xcb_window_t window) {
    auto geometry = owned(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    if (!geometry) return {};
    auto image = owned(xcb_get_image_reply(
        x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u),
        nullptr));
    if (!image || xcb_get_image_data_length(image.get()) != geometry->width * geometry->height * 4) return {};
    const auto* data = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image.get()));
    return {data, data + geometry->width * geometry->height};
}

struct ScreenArea {
    int16_t x = 0, y = 0;
    uint16_t width = 0, height = 0;
};

// Where the window lies on the screen.
inline ScreenArea areaOf(xcb_connection_t* x, xcb_window_t window) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    auto geometry = owned(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    auto place = owned(xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, window, root, 0, 0), nullptr));
    if (!geometry || !place) return {};
    return {place->dst_x, place->dst_y, geometry->width, geometry->height};
}

// What the screen shows in the area, whichever window draws it (Qt makes a
// window anew when a web view with its GL surface moves in).
inline std::vector<uint32_t> pixelsOnScreen(xcb_connection_t* x, ScreenArea area) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    auto image = owned(xcb_get_image_reply(
        x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, root, area.x, area.y, area.width, area.height, ~0u), nullptr));
    if (!image || xcb_get_image_data_length(image.get()) != area.width * area.height * 4) return {};
    const auto* data = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image.get()));
    return {data, data + area.width * area.height};
}

inline bool centreIsPainted(xcb_connection_t* x, xcb_window_t window) {
    auto geometry = owned(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    if (!geometry) return false;
    auto image = owned(xcb_get_image_reply(
        x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, geometry->width / 2, geometry->height / 2, 1, 1, ~0u),
        nullptr));
    if (!image) return false;
    const uint8_t* pixel = xcb_get_image_data(image.get());
    for (int i = 0; i < xcb_get_image_data_length(image.get()); ++i)
        if (pixel[i] != 0) return true;
    return false;
}

// Watches the root's children being mapped.
inline void watchMappedWindows(xcb_connection_t* x) {
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, xcb_setup_roots_iterator(xcb_get_setup(x)).data->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);
}

}  // namespace northwise::bench
