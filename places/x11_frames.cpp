/*
 * Collects, for a list of windows, the frame Qt reports and, on the xcb platform, the extents
 * property read straight from the server. Each reading starts with Qt's values, and the server's
 * answers are filled in afterwards, so an early return still gives one usable reading per window.
 * Atoms and the root are looked up once and kept in the caller's names.
 */
#include "x11_frames.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace fj {

namespace {

// An X server's reply, freed with it.
template <typename T>
struct Reply : std::unique_ptr<T, decltype(&std::free)> {
    // A null reply, as xcb gives on an error, is fine here: unique_ptr never calls its deleter on
    // null.
    explicit Reply(T *reply) : std::unique_ptr<T, decltype(&std::free)>(reply, &std::free) {}
};

}  // namespace

std::vector<FrameReading> ReadFrames(const std::vector<const QWindow *> &windows, X11Names &names)
{
    std::vector<FrameReading> readings;
    for (const QWindow *window : windows)
        readings.push_back({window->frameMargins(), false, std::nullopt, window->devicePixelRatio()});
    // Only windows of Qt's X11 platform are X windows (its offscreen one may have an
    // X connection of its own, but no X windows).
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *x = x11 ? x11->connection() : nullptr;
    if (!x || QGuiApplication::platformName() != u"xcb" || windows.empty())
        return readings;
    // The names are stored only when all three replies arrived, so a failed lookup is tried again
    // on the next call.
    if (!names.root) {
        const auto intern = [x](std::string_view name) {
            return xcb_intern_atom(x, 0, uint16_t(name.size()), name.data());
        };
        const xcb_intern_atom_cookie_t extentsAsked = intern("_NET_FRAME_EXTENTS");
        const xcb_intern_atom_cookie_t supportedAsked = intern("_NET_SUPPORTED");
        // Asked only for the root in its reply; the first window serves, as the list is known not
        // to be empty here.
        const xcb_query_tree_cookie_t treeAsked = xcb_query_tree(x, xcb_window_t(windows.front()->winId()));
        const Reply extents(xcb_intern_atom_reply(x, extentsAsked, nullptr));
        const Reply supported(xcb_intern_atom_reply(x, supportedAsked, nullptr));
        const Reply tree(xcb_query_tree_reply(x, treeAsked, nullptr));
        if (!extents || !supported || !tree)
            return readings;
        names = {extents->atom, supported->atom, tree->root};
    }
    // The window manager lists on the root window what it keeps.
    const xcb_get_property_cookie_t listAsked
        = xcb_get_property(x, 0, names.root, names.supported, XCB_ATOM_ATOM, 0, 4096);
    // Requests all go out before the first reply is awaited, and every reply is fetched before the
    // check below may return, so none stays queued in Qt's connection.
    std::vector<xcb_get_property_cookie_t> ownAsked;
    for (const QWindow *window : windows)
        ownAsked.push_back(xcb_get_property(x, 0, xcb_window_t(window->winId()), names.extents, XCB_ATOM_CARDINAL, 0, 4));
    const Reply list(xcb_get_property_reply(x, listAsked, nullptr));
    std::vector<Reply<xcb_get_property_reply_t>> own;
    for (const xcb_get_property_cookie_t asked : ownAsked)
        own.emplace_back(xcb_get_property_reply(x, asked, nullptr));
    if (!list || list->type != XCB_ATOM_ATOM || list->format != 32)
        return readings;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(list.get()));
    const bool extentsKept = std::find(atoms, atoms + list->value_len, names.extents) != atoms + list->value_len;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        FrameReading &reading = readings[i];
        reading.extentsKept = extentsKept;
        const Reply<xcb_get_property_reply_t> &sides = own[i];
        // A window without the property answers with type 0 and keeps its extents empty, while
        // extentsKept still says the window manager supports them.
        if (extentsKept && sides && sides->type == XCB_ATOM_CARDINAL && sides->format == 32 && sides->value_len == 4) {
            // Left, right, top, bottom, in the screen's pixels.
            const auto *side = static_cast<const uint32_t *>(xcb_get_property_value(sides.get()));
            const auto dip = [&](uint32_t pixels) { return int(std::lround(pixels / reading.ratio)); };
            // QMargins takes left, top, right, bottom, hence the swapped indices. At ratio 2,
            // sides 2, 2, 57, 2 become margins 1, 29, 1, 1, as 28.5 rounds up.
            reading.extents = QMargins(dip(side[0]), dip(side[2]), dip(side[1]), dip(side[3]));
        }
    }
    return readings;
}

}  // namespace fj
