#include "cell_grid.h"

#include "grid_cell.h"
#include "cell_layout.h"
#include "cell_navigation.h"
#include "grid_accessibility.h"
#include "table_look.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <optional>

namespace fj {

std::optional<GridMove> MoveOfKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return GridMove::Left;
    case Qt::Key_Right:
        return GridMove::Right;
    case Qt::Key_Up:
        return GridMove::Up;
    case Qt::Key_Down:
        return GridMove::Down;
    case Qt::Key_Home:
        return GridMove::First;
    case Qt::Key_End:
        return GridMove::Last;
    default:
        return std::nullopt;
    }
}


CellGrid::CellGrid(QWidget *parent)
    : QWidget(parent), m_serifFont(SerifFont()), m_windowFont(WindowFont())
{
    InstallGridAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    // Mouse moves without a button pressed must arrive too: the viewer follows them.
    setMouseTracking(true);
    // The window's grey behind the cells, and its font for the quick-info line.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorFromBgr(TableBackBgr));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(WindowFont());
    // Before the first refresh every cell is blank on the grey.
    const QColor windowText = palette.color(QPalette::WindowText);
    for (int i = 1; i <= CellCount; ++i) {
        m_cells[std::size_t(i - 1)] = new GridCell(i, this);
        m_cells[std::size_t(i - 1)]->setColors(ColorFromBgr(TableBackBgr), windowText);
    }
    m_quickInfo = new QLabel(this);
    m_quickInfo->setObjectName(QStringLiteral("lblQuickInfo"));
    m_quickInfo->setTextFormat(Qt::PlainText);
    m_quickInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_quickInfo->setGeometry(QuickInfoPlace.pixels());
    // Speaks through being shown: screen readers read a notification as it appears.
    m_notice = new SpokenNotice(this);
    setFixedSize(TableSize(m_scale));
}

void CellGrid::setScale(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    setFixedSize(TableSize(scale));
    // The quick-info line by the same rounding as the cells; its font in the same proportion.
    const QRect line = QuickInfoPlace.pixels();
    const auto at = [scale](int pixels) { return int(std::lround(pixels * scale)); };
    m_quickInfo->setGeometry(QRect(QPoint(at(line.left()), at(line.top())),
                                   QPoint(at(line.left() + line.width()) - 1, at(line.top() + line.height()) - 1)));
    QFont font = WindowFont();
    font.setPointSizeF(font.pointSizeF() * scale);
    m_quickInfo->setFont(font);
    update();
}

void CellGrid::setCurrentFrame(CurrentFrame frame)
{
    if (frame == m_currentFrame)
        return;
    m_currentFrame = frame;
    if (m_current != 0)
        update(CellBox(m_current, m_scale));
}

int CellGrid::cellAt(QPoint point) const
{
    // Neighbours share their border pixel; the later cell is drawn over it, so it
    // answers for it too.
    for (int i = CellCount; i >= 1; --i)
        if (cell(i)->isShown() && CellBox(i, m_scale).contains(point))
            return i;
    return 0;
}

void CellGrid::paintEvent(QPaintEvent *event)
{
    // Painted by the table's look rather than through style sheets or palettes: the
    // look does not depend on the desktop's style, and fjd's pictures show the same
    // pixels. Cells in index order, as a whole-table picture paints them.
    QPainter painter(this);
    for (int i = 1; i <= CellCount; ++i) {
        const GridCell *c = cell(i);
        const QRect box = CellBox(i, m_scale);
        if (!c->isShown() || !event->region().intersects(box))
            continue;
        CellPaintOptions options;
        options.current = c->isCurrent();
        options.currentFrame = m_currentFrame;
        options.scale = m_scale;
        options.selected = c->isMarkedSelected();
        options.hiddenMark = c->isMarkedHidden();
        options.lowContrast = c->isMarkedLowContrast();
        options.dropTarget = dropMark(i);
        const QFont &font = CellPlaces[std::size_t(i - 1)].inMainGrid ? m_serifFont : m_windowFont;
        PaintCell(painter, box, font, {c->text(), c->backColor(), c->foreColor()}, options);
    }
}

void CellGrid::reportHover(QPoint point)
{
    if (!isEnabled())
        return;
    if (const int i = cellAt(point))
        emit cellHovered(i);
}

void CellGrid::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    reportHover(event->position().toPoint());
}

void CellGrid::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    const QPoint point = event->position().toPoint();
    if (m_pressed != 0 && m_dropPreview && (event->buttons() & Qt::LeftButton)) {
        // A drag starts once the pointer has left the pressed cell (and gone the
        // desktop's drag distance): inside it, however far it moves, a release there is
        // a click.
        if (!m_dragging && !CellBox(m_pressed, m_scale).contains(point)
            && (point - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
            m_dragging = true;
            // The pointer belongs to the drag now: no click follows the release.
        }
        if (m_dragging) {
            dragTo(point, event->modifiers());
            return;
        }
    }
    reportHover(point);
}

void CellGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = cellAt(event->position().toPoint());
        m_pressPoint = event->position().toPoint();
    }
    QWidget::mousePressEvent(event);
}

void CellGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const int pressed = m_pressed;
    m_pressed = 0;
    const QPoint point = event->position().toPoint();
    if (m_dragging) {
        endDrag();
        if (const int over = cellAt(point))
            emit cellsDropped(pressed, over, event->modifiers() & Qt::ControlModifier);
        return;
    }
    // A click is a press and a release over the same cell.
    if (pressed != 0 && cellAt(point) == pressed)
        emit cellClicked(pressed);
}

void CellGrid::allowCellMoves(std::function<DropPreview(int grabbed, int over)> preview)
{
    m_dropPreview = std::move(preview);
}

DropMark CellGrid::dropMark(int i) const
{
    if (!m_dragging || !m_drop.covered.test(std::size_t(i - 1)))
        return DropMark::None;
    return m_drop.fits ? DropMark::Fits : DropMark::Refused;
}

void CellGrid::dragTo(QPoint point, Qt::KeyboardModifiers held)
{
    m_dragPoint = point;
    const int over = cellAt(point);
    const DropPreview next = over != 0 ? m_dropPreview(m_pressed, over) : DropPreview{};
    if (next.covered != m_drop.covered || next.fits != m_drop.fits) {
        for (int i = 1; i <= CellCount; ++i)
            if (next.covered.test(std::size_t(i - 1)) != m_drop.covered.test(std::size_t(i - 1))
                || next.fits != m_drop.fits)
                update(CellBox(i, m_scale));
        m_drop = next;
    }
    setCursor(over == 0 || !m_drop.fits     ? Qt::ForbiddenCursor
              : held & Qt::ControlModifier ? Qt::DragCopyCursor
                                           : Qt::DragMoveCursor);
}

void CellGrid::endDrag()
{
    m_dragging = false;
    for (int i = 1; i <= CellCount; ++i)
        if (m_drop.covered.test(std::size_t(i - 1)))
            update(CellBox(i, m_scale));
    m_drop = {};
    unsetCursor();
}

void CellGrid::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_dropPreview) {
        QWidget::contextMenuEvent(event);
        return;
    }
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    const int i = byMouse ? cellAt(event->pos()) : m_current;
    if (i == 0) {
        QWidget::contextMenuEvent(event);
        return;
    }
    event->accept();
    emit menuRequested(i, byMouse ? event->globalPos() : mapToGlobal(CellBox(i, m_scale).center()));
}

bool CellGrid::usable(int i) const
{
    return i >= 1 && i <= CellCount && cell(i)->isShown();
}

void CellGrid::setCurrentCell(int i)
{
    if (i == m_current)
        return;
    if (m_current != 0)
        cell(m_current)->setCurrent(false);
    m_movedPlace = i != 0 ? CellMovedPlaceText(i, m_current) : QString();
    m_keysHelpDue = false;
    m_current = i;
    if (m_current != 0)
        cell(m_current)->setCurrent(true);
    if (hasFocus())
        announceCurrent();
}

int CellGrid::target(GridMove move) const
{
    return NeighbourCell(m_current, move, [this](int i) { return usable(i); });
}

void CellGrid::requestMove(int i)
{
    if (usable(i))
        emit moveRequested(i);
}

static bool IsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_unknown:
        return true;
    default:
        return false;
    }
}

// Printable text without blanks, with no Ctrl, Alt or Meta: a key for the search.
static bool IsTypingKey(const QKeyEvent &event)
{
    const QString text = event.text();
    return !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !text.isEmpty()
           && text.front().isPrint() && !text.front().isSpace();
}

void CellGrid::keyPressEvent(QKeyEvent *event)
{
    if (m_dragging && event->key() == Qt::Key_Control) {
        dragTo(m_dragPoint, event->modifiers());  // the pointer shows a copy
        return;
    }
    // Any key but a letter or digit for the search, or a modifier on its own, ends the
    // typed text.
    if (!IsModifierKey(event->key()) && !IsTypingKey(*event))
        m_typeSearch->interrupt();
    // Keys with Ctrl or Alt belong to the menus and shortcuts.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (m_dragging && event->key() == Qt::Key_Escape) {
        event->accept();
        m_pressed = 0;
        endDrag();
        return;
    }
    if (m_dropPreview && event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        event->accept();
        const QPoint at = CellBox(std::max(m_current, 1), m_scale).center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
        contextMenuEvent(&menu);
        return;
    }
    if (const std::optional<GridMove> move = MoveOfKey(event->key())) {
        event->accept();
        requestMove(target(*move));  // 0, at an edge, asks nothing
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (m_current != 0)
            emit enterPressed(m_current);
        return;
    }
    if (typeToFind(*event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CellGrid::keyReleaseEvent(QKeyEvent *event)
{
    if (m_dragging && event->key() == Qt::Key_Control)
        dragTo(m_dragPoint, event->modifiers());  // a move again
    QWidget::keyReleaseEvent(event);
}

bool CellGrid::typeToFind(const QKeyEvent &event)
{
    if (!IsTypingKey(event))
        return false;
    const QString text = event.text();
    // When the key was typed, not when it is handled: a key that waited behind a slow
    // repaint or a window manager's focus dance belongs to the same text. Where the
    // system gives no time stamps, the time it is handled stands in.
    if (!m_typingClock.isValid())
        m_typingClock.start();
    const qint64 typedAt = event.timestamp() != 0 ? qint64(event.timestamp()) : m_typingClock.elapsed();
    const QString typed = m_typeSearch->type(text, typedAt);
    const CellTexts texts{[this](int i) { return usable(i); }, [this](int i) { return cell(i)->text(); }, m_nameOf};
    if (const int found = FindCellByTyping(typed, texts))
        requestMove(found);  // nothing found: nothing moves
    return true;
}

void CellGrid::focusInEvent(QFocusEvent *event)
{
    // Coming back from a menu is no arrival: the help was heard, or skipped, before.
    if (event->reason() != Qt::PopupFocusReason)
        m_keysHelpDue = true;
    // The grid draws nothing of its own for the focus (the current cell's frame shows
    // either way), so it does not repaint as QWidget would: that repaint would draw
    // every cell a second time as the window is activated at start-up.
    // Qt tells assistive technology that the grid has the focus after this handler:
    // the current cell is told once that is done, or the grid would take its place.
    QMetaObject::invokeMethod(this, [this] {
        if (hasFocus())
            announceCurrent();
    }, Qt::QueuedConnection);
}

void CellGrid::focusOutEvent(QFocusEvent *)
{
}

void CellGrid::announce(const QString &text)
{
    m_notice->hide();
    m_notice->setAccessibleName(text);
    if (!text.isEmpty())
        m_notice->show();
}

void CellGrid::announceCurrent()
{
    // Screen readers follow the focus: inside the grid it is on the current cell.
    if (m_current == 0 || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(cell(m_current), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

}  // namespace fj
