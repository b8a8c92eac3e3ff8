#include "window_places.h"

#include "window_frame.h"
#include "x11_frames.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace fj {

namespace {

QMargins Larger(const QMargins &a, const QMargins &b)
{
    return {std::max(a.left(), b.left()), std::max(a.top(), b.top()), std::max(a.right(), b.right()),
            std::max(a.bottom(), b.bottom())};
}

// The part of the screen windows may use, without panels and docks.
QRect PrimaryWorkArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

WindowPlaces::WindowPlaces(QObject *parent) : QObject(parent), m_workArea(PrimaryWorkArea) {}

void WindowPlaces::setWorkArea(std::function<QRect()> workArea)
{
    m_workArea = std::move(workArea);
}

void WindowPlaces::setInstanceSlot(int slot)
{
    m_slot = std::max(0, slot);
    m_fittedFor.clear();
    fitUnderFrames();
}

void WindowPlaces::letShrink(QWidget *window, std::function<QSize(double)> areaAt, std::function<void(double)> zoom)
{
    m_shrinking = window;
    m_areaAt = std::move(areaAt);
    m_zoom = std::move(zoom);
    m_fittedFor.clear();
    fitUnderFrames();
}

void WindowPlaces::keep(QWidget *window, QWidget *area, const QRect &place)
{
    std::erase_if(m_windows, [](const Kept &kept) { return kept.window.isNull(); });
    Kept *kept = find(window);
    if (!kept) {
        m_windows.push_back(Kept{window, area, place, {}, {}, {}});
        kept = &m_windows.back();
        window->installEventFilter(this);
    } else {
        *kept = Kept{window, area, place, {}, kept->frame, {}};
    }
    // The window's own layout (a menu bar, say) decides where the area lies in it.
    window->ensurePolished();
    if (QLayout *layout = window->layout())
        layout->activate();
    // One move, to where the frames let it go, not two in a row: a window manager may
    // answer the first after the second and leave the window at the first.
    m_fittedFor.clear();  // a new window: fit everything again
    fitUnderFrames();
}

WindowPlaces::Kept *WindowPlaces::find(const QObject *watched)
{
    for (Kept &kept : m_windows)
        if (kept.window == watched || (kept.window && kept.window->windowHandle() == watched))
            return &kept;
    return nullptr;
}

QRect WindowPlaces::clientFor(const Kept &kept, QPoint areaTopLeft)
{
    const QPoint offset = kept.area ? kept.area->mapTo(kept.window.data(), QPoint(0, 0)) : QPoint();
    return QRect(areaTopLeft - offset, kept.window->size());
}

QMargins WindowPlaces::aroundArea(const Kept &kept, const QMargins &frame)
{
    if (!kept.area || kept.area == kept.window)
        return frame;
    const QRect area(kept.area->mapTo(kept.window.data(), QPoint(0, 0)), kept.area->size());
    const QRect client = kept.window->rect();
    return frame
           + QMargins(area.left(), area.top(), client.right() - area.right(), client.bottom() - area.bottom());
}

void WindowPlaces::moveTo(Kept &kept, QPoint areaTopLeft)
{
    kept.fitted = areaTopLeft;
    const QRect client = clientFor(kept, areaTopLeft);
    // A window placed while hidden comes up there, whatever the window system reports
    // for it meanwhile (it may hand back the place it had when last shown).
    if (kept.hiddenAt || !kept.window->isVisible())
        kept.hiddenAt = client;
    if (kept.window->geometry() != client)
        kept.window->setGeometry(client);
}

void WindowPlaces::fitUnderFrames()
{
    // A window not shown yet is taken to get the largest frame seen so far.
    QMargins largest;
    QList<std::optional<QMargins>> known;
    // A window shown again reads falsely until the window manager has framed it again
    // (FrameAfter says which readings to believe).
    std::vector<Kept *> shown;
    std::vector<const QWindow *> handles;
    for (Kept &kept : m_windows) {
        const QWindow *handle = kept.window ? kept.window->windowHandle() : nullptr;
        if (kept.window && kept.window->isVisible() && handle && handle->handle() && handle->isExposed()) {
            shown.push_back(&kept);
            handles.push_back(handle);
        }
    }
    const std::vector<FrameReading> readings = ReadFrames(handles, m_x11);
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->frame = FrameAfter(shown[i]->frame, readings[i]);
    for (Kept &kept : m_windows) {
        if (!kept.window)
            continue;
        if (kept.frame)
            largest = Larger(largest, *kept.frame);
        known.append(kept.frame);
    }
    QList<QMargins> frames;
    QList<FramedWindow> framed;
    std::vector<Kept *> order;
    qsizetype shrinking = -1;
    for (Kept &kept : m_windows) {
        if (!kept.window)
            continue;
        if (kept.window == m_shrinking)
            shrinking = qsizetype(order.size());
        frames.append(kept.frame.value_or(largest));
        framed.append(FramedWindow{kept.place, aroundArea(kept, frames.constLast())});
        order.push_back(&kept);
    }
    const QRect area = m_workArea();
    const bool framesNew = known != m_knownFrames;
    m_knownFrames = known;
    if (frames == m_fittedFor && area == m_fittedIn)
        return;  // nothing new: windows the user moved stay where they are
    m_fittedFor = frames;
    m_fittedIn = area;
    Arrangement fitted{FitUnderFrames(framed, area), 1};
    if (shrinking >= 0) {
        // Its area's place is held at its own size; only its size on the screen shrinks.
        fitted = PlaceInArea(framed, shrinking, m_areaAt, area);
        if (fitted.mainScale != m_scale) {
            m_scale = fitted.mainScale;
            m_zoom(m_scale);
        }
    }
    if (m_slot > 0) {
        // The fitted places move by one title bar per slot: the window manager's, or
        // until it is known (or with no window manager) the style's.
        int titleBar = largest.top();
        if (titleBar <= 0)
            titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
        QList<FramedWindow> placed = framed;
        for (qsizetype i = 0; i < placed.size() && i < fitted.clients.size(); ++i)
            placed[i].client.moveTopLeft(fitted.clients[i]);
        const QPoint shift = CascadeShift(m_slot, titleBar, placed, area);
        for (QPoint &client : fitted.clients)
            client += shift;
    }
    for (qsizetype i = 0; i < fitted.clients.size(); ++i)
        if (fitted.clients[i] != order[size_t(i)]->fitted || i == shrinking)
            moveTo(*order[size_t(i)], fitted.clients[i]);
    if (framesNew)
        emit framesChanged();
}

std::optional<QMargins> WindowPlaces::frameOf(const QWidget *window) const
{
    std::optional<QMargins> largest;
    for (const Kept &kept : m_windows) {
        if (kept.window == window && kept.frame)
            return kept.frame;
        if (kept.frame)
            largest = Larger(largest.value_or(QMargins()), *kept.frame);
    }
    // Not shown yet: the frame it has already, where the window system tells it early.
    if (const QWindow *handle = window->windowHandle(); handle && handle->handle())
        if (const std::optional<QMargins> frame = FrameAfter(std::nullopt, ReadFrames({handle}, m_x11).front());
            frame && !frame->isNull())
            return frame;
    return largest;
}

bool WindowPlaces::eventFilter(QObject *watched, QEvent *event)
{
    Kept *kept = find(watched);
    if (!kept || !kept->window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Hide:
        if (watched == kept->window)
            kept->hiddenAt = kept->window->geometry();
        break;
    case QEvent::Show:
        // Sent before the window is mapped: the place it had goes with the map request.
        // The place is held until the window is exposed: a window manager may still
        // report the withdrawn window at its old frame's corner after the map request.
        if (watched == kept->window) {
            if (kept->hiddenAt && kept->window->geometry() != *kept->hiddenAt)
                kept->window->setGeometry(*kept->hiddenAt);
            if (QWindow *handle = kept->window->windowHandle())
                handle->installEventFilter(this);
        }
        break;
    case QEvent::Expose:
    case QEvent::Move:
        if (kept->hiddenAt && kept->window->isVisible()) {
            if (kept->window->geometry() != *kept->hiddenAt)
                kept->window->setGeometry(*kept->hiddenAt);
            if (event->type() == QEvent::Expose)
                kept->hiddenAt.reset();
        }
        fitUnderFrames();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace fj
