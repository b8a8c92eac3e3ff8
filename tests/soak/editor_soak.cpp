// The editor soak's set-up, its choice of action, and the editing actions: what a
// user does with the mouse and the keyboard in the table and properties windows.

#include "editor_soak.h"
#include "editor_soak_helpers.h"

#include "cell_grid.h"
#include "cell_navigation.h"
#include "color_label.h"
#include "colors.h"
#include "description_window.h"
#include "properties_window.h"
#include "table_window.h"
#include "toolbox_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

namespace fj::soak {

// The trace setting is read before anything is logged, and the fixtures are in place before the
// editor starts. The seed feeds the random source from which the actions draw their choices.
EditorSoak::EditorSoak(unsigned seed, const QString &folder, int digests)
    : m_random(seed), m_folder(folder), m_digestsLeft(digests)
{
    m_log.trace = EnvironmentInt("FJ_SOAK_TRACE", 0) != 0;
    placeFixtures();
    startEditor();
}

EditorSoak::~EditorSoak()
{
    // The read-only folder must be writable again for the folder to be removed.
    QFile::setPermissions(QDir(m_folder).filePath(QStringLiteral("ro-folder")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void EditorSoak::startEditor()
{
    // The old editor goes first and the desktop's record is cleared after it, so that nothing the
    // old one leaves there on its way out is taken for the new one's doing.
    m_app.reset();
    m_desktop.clear();
    // Each start keeps its unsaved tables in a state folder of its own, so none is
    // offered to the next.
    QProcessEnvironment environment;
    // The counter goes up before it is used, so the folders are state-1, state-2 and so on. The
    // environment given to the editor holds this one variable and nothing else.
    environment.insert(QStringLiteral("XDG_STATE_HOME"), QDir(m_folder).filePath(QStringLiteral("state-%1").arg(++m_starts)));
    m_app = std::make_unique<EditorApp>(m_desktop, environment);
    expect(m_app->start(), QStringLiteral("the editor did not start"));
    // From here on the members describe what a freshly started editor should show: element 1
    // selected, nothing typed in the colour boxes, the description window open. Each action
    // updates them by its own reckoning, and the checks compare the editor with them.
    m_selected = 1;
    m_hex = {};
    m_passwordBox = QStringLiteral("<Password>");
    m_descriptionShown = true;
    m_dialogName.clear();
    m_fileState = {};
}

bool EditorSoak::run(int actions)
{
    // The windows are checked once before the first action, so a wrong start is not blamed on an
    // action. A failure noted here or in the constructor keeps the loop from running at all.
    checkWindows();
    for (int n = 0; n < actions && m_failure.isEmpty(); ++n) {
        act();
        ++m_figures.actions;
    }
    return m_failure.isEmpty();
}

// Keeps only the first failure, with the actions that led to it, since later ones may just follow
// from it. The condition is handed back so that a caller can stop where going on makes no sense.
bool EditorSoak::expect(bool condition, const QString &what)
{
    if (!condition && m_failure.isEmpty())
        m_failure = what + QStringLiteral("\nThe last actions:\n") + m_log.recent();
    return condition;
}

// One step of the soak: forget what the last action left, note the state that the action may
// change, choose and run an action, then bring the expectations up to date and check messages and
// windows.
void EditorSoak::act()
{
    m_desktop.clear();
    m_expectedMessages.clear();
    m_selectRan = false;
    m_maybeRefreshed = false;
    QWidget *focused = m_app->propertiesWindow().focusWidget();
    // An entry box that is empty and has the focus takes its placeholder once the focus leaves it,
    // whatever the action was meant to do. The box is remembered here because after the action the
    // focus no longer tells which one it was.
    m_emptyFocusedEntry = IsEntryBox(focused) && BoxText(focused).isEmpty() ? focused : nullptr;
    const bool standardInfoBefore =
        m_app->propertiesWindow().findChild<QCheckBox *>(QStringLiteral("chkElement"))->isChecked();

    // The order matters twice: the weights below follow it, and the test for hidden windows
    // compares ranges. A new action needs its weight at the same place and must stand on the right
    // side of Key and Close.
    enum Action { Cell, Key, Type, Paste, Hex, Palette, Change, Check, Leave, Pick, History, Close, File };
    int action = m_random.weighted({17, 5, 22, 10, 9, 6, 4, 7, 4, 2, 5, 1, 14});
    const bool propertiesShown = m_app->propertiesWindow().isVisible();
    // Cell and Key need the table window; everything from Type to History needs the properties
    // window. Close and File can run with either of them hidden.
    if ((action <= Key && !m_app->tableWindow().isVisible()) || (action > Key && action < Close && !propertiesShown)) {
        action = File;  // the user brings the windows back first
    }
    switch (action) {
    case Cell:
        clickCell();
        break;
    case Key:
        pressTableKey();
        break;
    // Both go through the same function, which is told by the flag whether to paste.
    case Type:
    case Paste:
        editTextBox(action == Paste);
        break;
    case Hex:
        editHexBox();
        break;
    case Palette:
        clickPalette();
        break;
    case Change:
        clickChange();
        break;
    case Check:
        clickCheckBox();
        break;
    case Leave:
        leaveBox();
        break;
    case Pick:
        pickColor();
        break;
    case History:
        useHistory();
        break;
    case Close:
        closeWindow();
        break;
    default: {
        const bool hidden = !propertiesShown || !m_app->tableWindow().isVisible();
        // With a window hidden, View All comes up half the time at once and can still be drawn
        // from the weights otherwise. The index drawn is cast to a Task, so the weights must
        // follow the order of that enum.
        const Task task = hidden && m_random.chance(0.5)
                              ? Task::ViewAll
                              : Task(m_random.weighted({2, 3, 3, 3, 2, 1}));  // New, Open, Save, Save As, View All, Exit
        fileCommand(task);
        break;
    }
    }
    // After a failure the expectations are no longer reliable, and without an editor there is
    // nothing to check.
    if (!m_failure.isEmpty() || !m_app)
        return;
    // An empty entry box that lost the focus took its placeholder, which refreshed the windows.
    if (m_emptyFocusedEntry && !BoxText(m_emptyFocusedEntry).isEmpty())
        selectRan();
    // Compared with the state before the action, so that every way of changing the box counts,
    // such as selecting an element whose flag differs. While the tick stays the same the
    // expectation stays too: a description window the user closed is still expected to be closed.
    const bool standardInfo =
        m_app->propertiesWindow().findChild<QCheckBox *>(QStringLiteral("chkElement"))->isChecked();
    // A change of "Use standard element Information" shows or hides the description window.
    if (standardInfo != standardInfoBefore)
        m_descriptionShown = standardInfo;
    checkMessages();
    checkWindows();
}

// Called when an action made the editor refresh its windows from the table. What was typed into
// the colour boxes and not stored is gone then, so the expectations for them go back to their
// starting value.
void EditorSoak::selectRan()
{
    m_selectRan = true;
    m_hex = {};
}

void EditorSoak::clickCell()
{
    // One click in ten goes to the cell that is already selected.
    const int k = m_random.chance(0.1) ? m_selected : m_random.between(1, CellCount);
    QWidget *grid = m_app->tableWindow().clientArea();
    const QPoint middle = m_app->tableWindow().cell(k)->geometry().center();
    if (m_random.chance(0.08)) {
        // Only the left button selects.
        m_log.add(QStringLiteral("right-click cell %1").arg(k));
        // The expectations are left as they are.
        QTest::mouseClick(grid, Qt::RightButton, {}, middle);
        return;
    }
    const EditorModel &model = m_app->model();
    // 0 is a plain click, 1 Ctrl, 2 Shift.
    if (const int how = m_random.weighted({75, 15, 10}); how > 0) {
        // Ctrl adds the cell to the selection or takes it out; Shift selects the
        // rectangle from the anchor.
        const bool toggle = how == 1;
        // Both values are copied before the click, because the model is a live reference and
        // changes with it.
        const bool wasSelected = model.isSelected(k);
        const std::size_t count = model.selection().count();
        m_log.add(QStringLiteral("%1+click cell %2").arg(toggle ? u"Ctrl" : u"Shift").arg(k));
        QTest::mouseClick(grid, Qt::LeftButton, toggle ? Qt::ControlModifier : Qt::ShiftModifier, middle);
        // The cell ends up selected and current after a Shift+click, after a Ctrl+click that adds
        // it, and after a Ctrl+click on the only selected cell, which stays because the selection
        // does not become empty.
        if (!toggle || !wasSelected || count == 1) {
            expect(model.isSelected(k) && model.selectedIndex() == k,
                   QStringLiteral("cell %1 is not the current one after its click").arg(k));
            m_selected = k;
            selectRan();
            return;
        }
        // What remains is a Ctrl+click on one of several selected cells. With 5, 9 and 12
        // selected, a click on 9 leaves 5 and 12, a count of 2 instead of 3.
        expect(!model.isSelected(k) && model.selection().count() == count - 1,
               QStringLiteral("Ctrl+click did not take cell %1 out of the selection").arg(k));
        if (k == m_selected) {
            // The first cell still selected became the current one.
            int first = 1;
            // First means the lowest number: if 5 was current and is taken out, 9 follows. The
            // loop relies on another cell still being selected, which holds because the count was
            // at least 2 before the click.
            while (!model.isSelected(first))
                ++first;
            m_selected = first;
            selectRan();
        }
        // Reached also when the cell taken out was not the current one; then the current element
        // must not have moved.
        expect(model.selectedIndex() == m_selected,
               QStringLiteral("element %1 is current, %2 was expected").arg(model.selectedIndex()).arg(m_selected));
        return;
    }
    const bool twice = m_random.chance(0.1);
    m_log.add(QStringLiteral("%1 cell %2").arg(twice ? u"double-click" : u"click").arg(k));
    QTest::mouseClick(grid, Qt::LeftButton, {}, middle);
    // The second click of a double-click must not change the outcome, so the expectation is the
    // same as for a single one.
    if (twice)
        QTest::mouseDClick(grid, Qt::LeftButton, {}, middle);
    m_selected = k;
    selectRan();
}

void EditorSoak::pressTableKey()
{
    static const std::pair<Qt::Key, GridMove> Moves[] = {{Qt::Key_Left, GridMove::Left}, {Qt::Key_Right, GridMove::Right},
                                                         {Qt::Key_Up, GridMove::Up},     {Qt::Key_Down, GridMove::Down},
                                                         {Qt::Key_Home, GridMove::First}, {Qt::Key_End, GridMove::Last}};
    auto *grid = qobject_cast<CellGrid *>(m_app->tableWindow().clientArea());
    // Checked before any key is pressed, because the cell a key should lead to is worked out from
    // m_selected.
    expect(grid->currentCell() == m_selected,
           QStringLiteral("the table marks cell %1 current, element %2 is selected").arg(grid->currentCell()).arg(m_selected));
    if (m_random.chance(0.12)) {
        // Return on a cell goes on to its symbol.
        m_log.add(QStringLiteral("Return in the table"));
        QTest::keyClick(grid, Qt::Key_Return);
        PropertiesWindow &window = m_app->propertiesWindow();
        // The window has to be visible as well, since focusWidget() names a child even in a window
        // that is hidden. The selection is expected to stay as it was.
        expect(window.isVisible() && window.focusWidget() == window.findChild<QWidget *>(QStringLiteral("txtSymbol")),
               QStringLiteral("Return in the table did not lead to the symbol box"));
        return;
    }
    // The bound is the number of entries in Moves and has to change with it.
    const auto &[key, move] = Moves[m_random.below(6)];
    if (m_random.chance(0.25)) {
        // Shift with a key extends the selection to any cell, hidden ones too.
        const int to = NeighbourCell(m_selected, move, [](int) { return true; });
        m_log.add(QStringLiteral("Shift+%1 in the table (to cell %2)").arg(QKeySequence(key).toString()).arg(to));
        QTest::keyClick(grid, key, Qt::ShiftModifier);
        // 0 means that there is no cell in that direction, and then the selection is not expected
        // to move.
        if (to != 0) {
            // The rectangle runs from the anchor, the last cell picked alone.
            expect(m_app->model().isSelected(to) && m_app->model().selectedIndex() == to,
                   QStringLiteral("Shift+%1 did not select cell %2").arg(QKeySequence(key).toString()).arg(to));
            m_selected = to;
            selectRan();
        }
        return;
    }
    // Without Shift, cells the grid does not call usable are passed over, unlike above. The target
    // is worked out before the key is pressed, from the cell that is current until then.
    const int target = NeighbourCell(m_selected, move, [grid](int i) { return grid->usable(i); });
    m_log.add(QStringLiteral("key %1 in the table (to cell %2)").arg(QKeySequence(key).toString()).arg(target));
    QTest::keyClick(grid, key);
    if (target != 0) {
        m_selected = target;
        selectRan();
    }
}

void EditorSoak::clickPalette()
{
    // 0 is the background and 1 the text colour, here and in the other colour actions.
    const int role = m_random.below(2);
    // The same index names the square and picks the colour expected from PaletteColors.
    const int i = m_random.below(PaletteSize);
    const QString name = QStringLiteral("%1(%2)").arg(role == 0 ? u"lblQbColors" : u"lblQbColorsFore").arg(i);
    m_log.add(QStringLiteral("click %1").arg(name));
    ColorLabel *square = m_app->propertiesWindow().findChild<ColorLabel *>(name);
    QTest::mouseClick(square, Qt::LeftButton, {}, square->rect().center());
    const ElementRecord &record = document().record(m_selected);
    const qint32 stored = role == 0 ? record.backColor : record.foreColor;
    // Only the current element is looked at here; pickColor checks every selected cell.
    expect(stored == PaletteColors[std::size_t(i)],
           QStringLiteral("%1 stored %2, not the square's colour").arg(name).arg(stored, 0, 16));
    selectRan();
}

void EditorSoak::pickColor()
{
    // The colour dialog, from the button above the swatch or a double-click on it.
    const int role = m_random.below(2);
    PropertiesWindow &window = m_app->propertiesWindow();
    const bool cancel = m_random.chance(0.2);
    // Any 24-bit colour, from 0 to 0xFFFFFF.
    const quint32 rgb = quint32(m_random.below(0x1000000));
    const bool viaButton = m_random.chance(0.5);
    m_log.add(QStringLiteral("%1 the %2 colour dialog: %3")
                  .arg(viaButton ? u"button opens" : u"double-click opens", role == 0 ? u"background" : u"text",
                       cancel ? QStringLiteral("cancelled") : QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0'))));
    // The answer is laid ready before the click, because the click itself opens the dialog and the
    // test gets no turn while it is open.
    if (cancel)
        m_desktop.cancelColor();
    else
        m_desktop.answerColor(rgb);
    // A copy, not a reference: it has to keep the table as it was before the dialog.
    const ElementDocument before = document();
    if (viaButton) {
        auto *button = window.findChild<QPushButton *>(role == 0 ? QStringLiteral("cmdPickBack") : QStringLiteral("cmdPickFore"));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    } else {
        auto *swatch = window.findChild<ColorLabel *>(role == 0 ? QStringLiteral("lblTestColor")
                                                                : QStringLiteral("lblAnotherTestColor"));
        QTest::mouseDClick(swatch, Qt::LeftButton, {}, swatch->rect().center());
    }
    // After a cancelled dialog no refresh is noted here. If the placeholder was put in, act()
    // notices that by itself.
    if (cancel) {
        // An empty entry box that lost the focus to the button takes its placeholder.
        expect(m_emptyFocusedEntry || document() == before, QStringLiteral("a cancelled colour dialog changed the table"));
        return;
    }
    const EditorModel &model = m_app->model();
    // The table stores colours in another form than the dialog's answer, so the answer is
    // converted before it is compared.
    const qint32 bgr = RgbToBgr(rgb);
    // The picked colour goes to the whole selection, not just to the current element.
    for (int i = 1; i <= CellCount; ++i) {
        if (!model.isSelected(i))
            continue;
        const ElementRecord &record = document().record(i);
        const qint32 stored = role == 0 ? record.backColor : record.foreColor;
        if (!expect(stored == bgr, QStringLiteral("selected cell %1 did not take the picked colour").arg(i)))
            return;
    }
    selectRan();
}

void EditorSoak::useHistory()
{
    // Undo and redo from a window other than the properties window, whose boxes have
    // their own; one undo and one redo bring the table back exactly.
    QUndoStack &stack = m_app->history().stack();
    QWidget *windows[] = {&m_app->tableWindow(), &m_app->descriptionWindow(), &m_app->toolBox()};
    // The round trip is tried only when there is a step to undo. The chance is drawn only then as
    // well, so the sequence of random numbers depends on the state of the stack.
    const bool twice = stack.canUndo() && m_random.chance(0.5);
    // Undo and redo may hide the description window: a round trip runs elsewhere.
    QWidget *window = twice ? windows[m_random.chance(0.5) ? 0 : 2] : windows[m_random.below(3)];
    // The toolbox stands in for a window that is closed at the moment.
    if (!window->isVisible())
        window = &m_app->toolBox();
    window->activateWindow();
    // Keyboard shortcuts reach only the active window, so a key sent before that could be lost and
    // look like a failed undo.
    if (!expect(QTest::qWaitForWindowActive(window), QStringLiteral("%1 did not become active").arg(window->objectName())))
        return;
    // Showing the toolbox brings every window up, which may leave another one active:
    // the keys go where the user's focus is.
    QApplication::processEvents();
    // Not counted as a failure: the action ends without a key being pressed.
    if (QApplication::activeWindow() != window) {
        m_log.add(QStringLiteral("(%1 is not active)").arg(window->objectName()));
        return;
    }
    const auto press = [&](bool undo) {
        // Redo has two shortcuts, Ctrl+Shift+Z and Ctrl+Y, and either may come up.
        if (undo)
            QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        else if (m_random.chance(0.5))
            QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
    };
    // The index of a QUndoStack is the number of steps now applied: at 5, an undo leads to 4 and a
    // redo from there back to 5.
    const int index = stack.index();
    if (twice) {
        // Redo brings back the table and the selection as the step left them, each time.
        m_log.add(QStringLiteral("undo and redo, twice, in %1").arg(window->objectName()));
        press(true);
        expect(stack.index() == index - 1, QStringLiteral("Ctrl+Z took no step back"));
        press(false);
        // The state after the first redo is the measure for the second, not the state before the
        // first undo. Both values are copied, since two more keys follow.
        const ElementDocument redone = document();
        const int current = m_app->model().selectedIndex();
        press(true);
        press(false);
        expect(stack.index() == index && document() == redone && m_app->model().selectedIndex() == current,
               QStringLiteral("a second undo and redo did not bring the table back as the first did "
                              "(step %1 of %2, element %3 of %4)")
                   .arg(stack.index()).arg(index).arg(m_app->model().selectedIndex()).arg(current));
    } else {
        const bool undo = m_random.chance(0.6);
        m_log.add(QStringLiteral("%1 in %2").arg(undo ? u"undo" : u"redo", window->objectName()));
        // Asked before the key is pressed, because the key changes the answer.
        const bool could = undo ? stack.canUndo() : stack.canRedo();
        press(undo);
        // At index 3 an undo must lead to 2 and a redo to 4; with nothing to undo or redo the
        // index must stay at 3.
        expect(stack.index() == index + (could ? (undo ? -1 : 1) : 0), QStringLiteral("the key took the wrong step"));
    }
    followHistory();
}

void EditorSoak::followHistory()
{
    // Undo and redo bring back the selection and what every window showed then.
    const EditorModel &model = m_app->model();
    // The expectations are taken over from the model here instead of being predicted, because a
    // step may bring back any earlier selection.
    m_selected = model.selectedIndex();
    // Set directly and not through selectRan(), which would also reset the expectations for the
    // colour boxes that the loop below fills in.
    m_selectRan = true;
    // A box may come back with a text that was typed but never stored as a colour, so the text the
    // model holds is expected, as if it had just been typed.
    for (const HexBoxRole role : HexBoxRoles)
        m_hex[RoleIndex(role)] = {HexExpectation::Typed, model.properties().color(role).hex};
    m_passwordBox = model.properties().password;
    // The window's visibility is accepted as it is found.
    m_descriptionShown = m_app->descriptionWindow().isVisible();
}

void EditorSoak::clickChange()
{
    const int role = m_random.below(2);
    PropertiesWindow &window = m_app->propertiesWindow();
    QLineEdit *box = window.findChild<QLineEdit *>(role == 0 ? QStringLiteral("txtBackground")
                                                             : QStringLiteral("txtForeground"));
    const QString name = role == 0 ? QStringLiteral("cmdChangeBack") : QStringLiteral("cmdAnotherChangeBack");
    QPushButton *button = window.findChild<QPushButton *>(name);
    // The colour the button should store. It has to be known before the press, since a refresh
    // afterwards may rewrite the box.
    qint32 shown = 0;
    if (m_random.chance(0.3)) {
        // From the keyboard: the focus comes first, then Space.
        focusBox(button);
        // Read only after the focus has moved: if an emptied entry box lost it, the refresh has
        // already happened and the box shows what the button will store.
        shown = HexToColor(box->text());
        m_log.add(QStringLiteral("Space on %1 with %2 in the box").arg(name, Quote(box->text())));
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        // The click takes the focus first: an emptied entry box that loses it stores its
        // placeholder and refreshes the window, which puts the stored colour back in the box.
        const ElementRecord &before = document().record(m_selected);
        // All three must hold: an empty entry box had the focus, the window is active so that the
        // focus really moves, and the button takes the focus on a click.
        const bool refreshedFirst = m_emptyFocusedEntry && window.isActiveWindow() && (button->focusPolicy() & Qt::ClickFocus);
        // The stored colour goes through the same hex text that the refresh will put in the box,
        // so both cases compare like with like.
        shown = refreshedFirst ? HexToColor(ColorToHex(role == 0 ? before.backColor : before.foreColor)) : HexToColor(box->text());
        m_log.add(QStringLiteral("click %1 with %2 in the box").arg(name, Quote(box->text())));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    // Fetched again after the press, to see what the button stored.
    const ElementRecord &record = document().record(m_selected);
    const qint32 stored = role == 0 ? record.backColor : record.foreColor;
    expect(stored == shown, QStringLiteral("%1 stored %2, the swatch showed %3").arg(name).arg(stored, 0, 16).arg(shown, 0, 16));
    selectRan();
}

void EditorSoak::clickCheckBox()
{
    static const QStringList Names{QStringLiteral("chkVisible"), QStringLiteral("chkElement"),
                                   QStringLiteral("chkProtected")};
    const QString name = Names.at(m_random.below(3));
    QCheckBox *box = m_app->propertiesWindow().findChild<QCheckBox *>(name);
    const bool before = box->isChecked();
    if (m_random.chance(0.3)) {
        focusBox(box);
        m_log.add(QStringLiteral("Space on %1 (%2)").arg(name, before ? u"ticked" : u"clear"));
        QTest::keyClick(box, Qt::Key_Space);
    } else {
        m_log.add(QStringLiteral("click %1 (%2)").arg(name, before ? u"ticked" : u"clear"));
        // Close to the left edge, where the check mark is, and halfway down.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    expect(box->isChecked() != before, QStringLiteral("a click on %1 did not change it").arg(name));
    const ElementRecord &record = document().record(m_selected);
    // The box says visible and the record says hidden, so the two are opposites: a box that was
    // ticked is clear after the click, and hidden must be FlagYes.
    if (name == QLatin1String("chkVisible")) {
        expect(record.hidden == (before ? FlagYes : FlagNo), QStringLiteral("chkVisible stored hidden %1").arg(record.hidden));
    } else if (name == QLatin1String("chkElement")) {
        // The opposite sense again: clearing the box sets noInfo.
        expect(record.noInfo == (before ? FlagYes : FlagNo), QStringLiteral("chkElement stored noInfo %1").arg(record.noInfo));
        // The description window follows the new state of the box, which is the reverse of the one
        // before. Of the three boxes only this one is taken to refresh the windows.
        m_descriptionShown = !before;
        selectRan();
    } else {
        // Here a tick and the flag mean the same, so a box that was clear now gives FlagYes. The
        // flag belongs to the file's header, not to the selected element.
        const qint16 isProtected = document().header.isProtected;
        expect(isProtected == (before ? FlagNo : FlagYes), QStringLiteral("chkProtected stored %1").arg(isProtected));
    }
}

void EditorSoak::leaveBox()
{
    static const QStringList Names{QStringLiteral("txtSymbol"), QStringLiteral("txtQuickInfo"),
                                   QStringLiteral("chkVisible"), QStringLiteral("txtElementEntry(2)"),
                                   QStringLiteral("txtElementEntry(8)"), QStringLiteral("txtBackground")};
    const QString name = Names.at(m_random.below(int(Names.size())));
    QWidget *target = m_app->propertiesWindow().findChild<QWidget *>(name);
    // A disabled control cannot take the focus, so the action ends without doing anything, though
    // run() still counts it.
    if (!target->isEnabled())
        return;
    m_log.add(QStringLiteral("move the focus to %1").arg(name));
    // Nothing is checked here. If the focus leaves an empty entry box, act() finds the placeholder
    // afterwards and notes the refresh.
    focusBox(target);
}

void EditorSoak::closeWindow()
{
    QWidget *windows[] = {&m_app->tableWindow(), &m_app->descriptionWindow(), &m_app->propertiesWindow()};
    QWidget *window = windows[m_random.below(3)];
    m_log.add(QStringLiteral("close %1").arg(window->objectName()));
    window->close();
    // Closing one of these windows only hides it, and the editor must go on running; act() can
    // bring it back later with View All.
    expect(!window->isVisible(), QStringLiteral("closing %1 did not hide it").arg(window->objectName()));
    expect(!m_app->ended(), QStringLiteral("closing %1 ended the editor").arg(window->objectName()));
    // Only the description window has an expectation of its own to update. Whether the other two
    // are open is asked of the windows themselves when the next action is chosen.
    if (window == &m_app->descriptionWindow())
        m_descriptionShown = false;
}

}  // namespace fj::soak
