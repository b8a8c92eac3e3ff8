/*
 * Drives a real editor the way a user would, by sending synthetic mouse and key events to its
 * widgets and reading the results back from its windows and model. Constructing a rig queues the
 * scripted dialog answers and then starts the editor; tests act through the click, drag and typing
 * helpers, or through act(), which turns a line of words into calls to those helpers. Answers for
 * a dialog have to be queued on the desktop before the action that opens it. Destroying the rig
 * shuts the editor down and turns leftover or unscripted dialogs into a test failure. Two free
 * functions write and read table files without going through an editor.
 */
#include "editor_rig.h"

#include "color_label.h"
#include "description_window.h"
#include "table/forms/element_file.h"
#include "multi_line_text.h"
#include "properties_window.h"
#include "table_window.h"
#include "toolbox_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace fj::test {

namespace {

// The handler that was active before ours. QuietOffscreen forwards to it, and prints to stderr
// itself when this is null.
QtMessageHandler g_previousHandler = nullptr;
bool g_handlerInstalled = false;

// The offscreen screen cannot raise windows or pass size hints on, and says so each
// time; the editor asks it to on every start-up. Everything else gets through.
void QuietOffscreen(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

// The environment starts empty rather than as a copy of the process's own, so XDG_STATE_HOME is
// the one variable the editor can find in it and the developer's real settings are not reached
// through it.
static QProcessEnvironment StateEnvironment(const QString &stateHome)
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_STATE_HOME"), stateHome);
    return environment;
}

// The desktop and the temporary folder are declared before m_app in the class, so both exist when
// this initializer uses them. Moving those members would break that.
EditorRig::EditorRig(const QString &stateHome, const std::function<void(ScriptedDesktop &)> &script)
    : m_app(std::make_unique<EditorApp>(desktop, StateEnvironment(stateHome.isEmpty() ? m_folder.filePath(QStringLiteral("state"))
                                                                                      : stateHome)))
{
    // Installed once per process, however many rigs are made. A second install would return
    // QuietOffscreen as the previous handler, and forwarding to it would recurse without end.
    if (!g_handlerInstalled) {
        g_previousHandler = qInstallMessageHandler(QuietOffscreen);
        g_handlerInstalled = true;
    }
    // The script runs before start(), because start-up may already open dialogs that need their
    // answers queued.
    if (script)
        script(desktop);
    m_started = m_app->start();
}

EditorRig::~EditorRig()
{
    // The editor goes first, while the desktop is still alive, so that anything it does to the
    // desktop during shutdown is counted in the faults read next. A test that has already failed
    // keeps its own message.
    m_app.reset();
    // A dialog nobody scripted, or an answer nobody asked for, fails the test that
    // used the rig, whether or not it looked.
    if (const QStringList faults = desktop.faults(); !faults.isEmpty() && !QTest::currentTestFailed())
        QTest::qFail(qPrintable(faults.join(QStringLiteral("; "))), __FILE__, __LINE__);
}

QList<int> EditorRig::selected() const
{
    QList<int> cells;
    for (int i = 1; i <= CellCount; ++i)
        if (m_app->model().isSelected(i))
            cells << i;
    return cells;
}

QWidget *EditorRig::properties(const QString &name) const
{
    return m_app->propertiesWindow().findChild<QWidget *>(name);
}

// Kept apart from properties() because the two windows reuse object names: txtElementEntry(1), for
// instance, exists in both.
QWidget *EditorRig::description(const QString &name) const
{
    return m_app->descriptionWindow().findChild<QWidget *>(name);
}

// The cast gives nullptr for a control of another type as well as for a missing one. check(),
// colorLabel() and entry8() behave the same way.
QLineEdit *EditorRig::box(const QString &name) const
{
    return qobject_cast<QLineEdit *>(properties(name));
}

QPlainTextEdit *EditorRig::entry8() const
{
    return qobject_cast<QPlainTextEdit *>(properties(QStringLiteral("txtElementEntry(8)")));
}

QCheckBox *EditorRig::check(const QString &name) const
{
    return qobject_cast<QCheckBox *>(properties(name));
}

ColorLabel *EditorRig::colorLabel(const QString &name) const
{
    return qobject_cast<ColorLabel *>(properties(name));
}

GridCell *EditorRig::cell(int i) const
{
    return m_app->tableWindow().cell(i);
}

QString EditorRig::quickInfoLine() const
{
    return m_app->tableWindow().quickInfoLabel()->text();
}

// The preview may be a single-line or a multi-line widget, so the line edit is tried first and its
// text needs no line-break conversion.
QString EditorRig::previewText(int k) const
{
    QWidget *preview = description(QStringLiteral("txtElementEntry(%1)").arg(k));
    if (auto *line = qobject_cast<QLineEdit *>(preview))
        return line->text();
    return RecordText(qobject_cast<QPlainTextEdit *>(preview));
}

QString EditorRig::byLine() const
{
    return qobject_cast<QPlainTextEdit *>(description(QStringLiteral("txtByLine")))->toPlainText();
}

void EditorRig::clickCell(int i, Qt::KeyboardModifiers held)
{
    QTest::mouseClick(m_app->tableWindow().clientArea(), Qt::LeftButton, held, cell(i)->geometry().center());
}

// Sends the key straight to the grid without activating the window. Use tableShortcut() when a
// shortcut must see an active window.
void EditorRig::tableKey(int key, Qt::KeyboardModifiers held)
{
    QTest::keyClick(m_app->tableWindow().clientArea(), Qt::Key(key), held);
}

void EditorRig::tableShortcut(int key, Qt::KeyboardModifiers held)
{
    TableWindow &table = m_app->tableWindow();
    table.activateWindow();
    // A failed activation is only logged and the key is still sent, unlike undo and redo in act(),
    // which report false.
    if (!QTest::qWaitForWindowActive(&table))
        qWarning("tableShortcut: the table window did not become active");
    tableKey(key, held);
}

// A move has no button of its own, so the causing button is NoButton while the held buttons say
// left. That second value is what marks the move as part of a drag.
static void SendMove(QWidget *grid, QPoint at, Qt::KeyboardModifiers held)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(grid->mapToGlobal(at)), Qt::NoButton, Qt::LeftButton,
                     held);
    QApplication::sendEvent(grid, &move);
}

// The modifier applies to the last move and the release, not to the press, so a Ctrl drag does not
// begin as a Ctrl click. The count is 1 press plus 4 moves, giving 5, or 6 with the release.
int EditorRig::dragCell(int from, int to, Qt::KeyboardModifiers atDrop, bool release)
{
    QWidget *grid = m_app->tableWindow().clientArea();
    const QPoint start = cell(from)->geometry().center();
    const QPoint end = cell(to)->geometry().center();
    QTest::mousePress(grid, Qt::LeftButton, {}, start);
    int events = 1;
    constexpr int Steps = 4;
    // Multiplying before dividing makes the last step land exactly on the end point. A distance of
    // 40 pixels gives offsets 10, 20, 30 and 40.
    for (int n = 1; n <= Steps; ++n, ++events)
        SendMove(grid, start + (end - start) * n / Steps, n == Steps ? atDrop : Qt::NoModifier);
    if (release) {
        QTest::mouseRelease(grid, Qt::LeftButton, atDrop, end);
        ++events;
    }
    return events;
}

void EditorRig::pressMoveRelease(int i, QPoint from, QPoint to)
{
    QWidget *grid = m_app->tableWindow().clientArea();
    const QPoint start = cell(i)->geometry().topLeft() + from;
    const QPoint end = cell(i)->geometry().topLeft() + to;
    QTest::mousePress(grid, Qt::LeftButton, {}, start);
    // Rounds the distance up to whole steps of 4: a length of 10 gives 13 / 4 = 3 steps, at
    // offsets 3, 7 and 10 along a straight row. A length of 0 would give no step, so the minimum
    // of 1 still sends one move.
    const int steps = std::max(1, ((end - start).manhattanLength() + 3) / 4);
    for (int n = 1; n <= steps; ++n)
        SendMove(grid, start + (end - start) * n / steps, Qt::NoModifier);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, end);
}

void EditorRig::rightClickCell(int i)
{
    QWidget *grid = m_app->tableWindow().clientArea();
    const QPoint at = cell(i)->geometry().center();
    QTest::mouseClick(grid, Qt::RightButton, {}, at);
    // A right click opens the context menu through the window system's event.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, grid->mapToGlobal(at));
    QApplication::sendEvent(grid, &menu);
}

void EditorRig::click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void EditorRig::clickCheck(const QString &name)
{
    QCheckBox *box = check(name);
    // Aims near the left edge, since the middle of a wide box can lie beyond its label, where a
    // click does not toggle it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Types instead of calling setText(), so the box reacts as it does to a user. The first key
// replaces the selection; an empty text has no first key, hence the Backspace.
void EditorRig::replaceText(QLineEdit *box, const QString &text)
{
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(box, char(c.unicode()));
        else  // a key that types a character beyond ASCII
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Boxes below EntryCount are single-line and share replaceText(); the last one is the multi-line
// box.
void EditorRig::typeEntry(int k, const QString &text)
{
    if (k < EntryCount) {
        replaceText(box(QStringLiteral("txtElementEntry(%1)").arg(k)), text);
        return;
    }
    QPlainTextEdit *multi = entry8();
    multi->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(multi, Qt::Key_Backspace);
        return;
    }
    // Typed line by line: Return makes the line break.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Return goes between lines, not after the last: "a\r\nb" is typed as a, Return, b. A text
    // ending in CR LF splits off an empty last part, so its final Return is still typed.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(multi, Qt::Key_Return);
        QTest::keyClicks(multi, lines[i]);
    }
}

void EditorRig::focusAndLeave(QWidget *box)
{
    QWidget *window = box->window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("focusAndLeave: the window %s did not become active", qPrintable(window->objectName()));
    // In an inactive window setFocus() would merely note the wish, and the box would get no
    // focus-in or focus-out event; hence the activation above.
    box->setFocus(Qt::MouseFocusReason);
    box->clearFocus();
}

void EditorRig::runTask(Task task)
{
    click(m_app->toolBox().taskButton(task));
}

bool EditorRig::act(const QString &action)
{
    const QStringList words = action.split(u' ');
    const QString &verb = words.first();
    // Everything after the first space, inner spaces included: "entry 1 / Hydrogen" gives the text
    // "1 / Hydrogen".
    const QString what = action.section(u' ', 1);
    // A missing or non-numeric word gives 0.
    const auto number = [&](int i) { return words.value(i).toInt(); };
    if (verb == u"click")
        clickCell(number(1));
    else if (verb == u"shift")
        clickCell(number(1), Qt::ShiftModifier);
    else if (verb == u"ctrl")
        clickCell(number(1), Qt::ControlModifier);
    else if (verb == u"copy")
        tableShortcut(Qt::Key_C, Qt::ControlModifier);
    else if (verb == u"cut")
        tableShortcut(Qt::Key_X, Qt::ControlModifier);
    else if (verb == u"paste")
        tableShortcut(Qt::Key_V, Qt::ControlModifier);
    else if (verb == u"clear")
        tableShortcut(Qt::Key_Delete);
    else if (verb == u"hide")
        tableShortcut(Qt::Key_H, Qt::ControlModifier);
    else if (verb == u"drag")
        dragCell(number(1), number(2));
    else if (verb == u"ctrl-drag")
        dragCell(number(1), number(2), Qt::ControlModifier);
    else if (verb == u"symbol")
        replaceText(box(QStringLiteral("txtSymbol")), what);
    else if (verb == u"entry")
        typeEntry(1, what);
    else if (verb == u"leave")
        focusAndLeave(box(QStringLiteral("txtSymbol")));
    else if (verb == u"palette")
        click(properties(QStringLiteral("lblQbColors(12)")));
    else if (verb == u"undo" || verb == u"redo" || verb == u"redo-y") {
        // The keys work while the table window has the focus.
        TableWindow &table = m_app->tableWindow();
        table.activateWindow();
        if (!QTest::qWaitForWindowActive(&table))
            return false;
        if (verb == u"undo")
            tableKey(Qt::Key_Z, Qt::ControlModifier);
        else if (verb == u"redo")
            tableKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else
            tableKey(Qt::Key_Y, Qt::ControlModifier);
    } else if (verb == u"save") {
        // The counter rises before use, so the files are saved1.fjd, saved2.fjd and so on, and a
        // later save does not overwrite an earlier one.
        desktop.answerFile(path(QStringLiteral("saved%1.fjd").arg(++m_saves)));
        runTask(Task::SaveFileAs);
    } else if (verb == u"new") {
        // The answer is queued only when the question will come, because an unused answer would
        // fail the test when the rig is destroyed.
        if (m_app->hasChanges())
            desktop.answerMessage(MessageAnswer::No);
        runTask(Task::NewFile);
    } else {
        return false;
    }
    return true;
}

// The password goes into the header exactly as given, so callers pass the stored form, not what a
// user would type.
bool PlaceTable(const QString &path, const QString &symbol, const QString &storedPassword, qint16 isProtected)
{
    ElementDocument document;
    document.record(1).symbol = symbol;
    document.header.authorName = QStringLiteral("Maker of ") + symbol;
    document.header.dateText = QStringLiteral("2024");
    document.header.password = storedPassword;
    document.header.isProtected = isProtected;
    return WriteElementFile(path, document);
}

QString SymbolInFile(const QString &path)
{
    const ReadOutcome outcome = ReadElementFile(path);
    if (outcome.result != ReadResult::Loaded)
        return QStringLiteral("(none)");
    return outcome.document.record(1).symbol;
}

}  // namespace fj::test
