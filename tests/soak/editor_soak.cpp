// The editor soak's set-up, its choice of action, and the editing actions: what a
// user does with the mouse and the keyboard in the table and properties windows.

#include "editor_soak.h"

#include "cell_grid.h"
#include "cell_navigation.h"
#include "color_label.h"
#include "colors.h"
#include "description_window.h"
#include "element_file.h"
#include "multi_line_text.h"
#include "password.h"
#include "properties_window.h"
#include "table_window.h"
#include "toolbox_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace fj::soak {

namespace {

// A text as the action log shows it: control characters escaped, long ones cut.
QString Quote(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0) || c.unicode() == 0x2028)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    if (shown.size() > 40)
        shown = shown.left(30) + QStringLiteral("...(%1 chars)").arg(text.size());
    return u'"' + shown + u'"';
}

// The text of a properties box as the record would hold it.
QString BoxText(const QWidget *box)
{
    if (auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    if (auto *multi = qobject_cast<const QPlainTextEdit *>(box))
        return RecordText(multi);
    return QString();
}

bool IsEntryBox(const QWidget *box)
{
    return box && box->objectName().startsWith(QLatin1String("txtElementEntry("));
}

}  // namespace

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
    m_app.reset();
    m_desktop.clear();
    m_app = std::make_unique<EditorApp>(m_desktop);
    expect(m_app->start(), QStringLiteral("the editor did not start"));
    m_selected = 1;
    m_hex = {};
    m_passwordBox = QStringLiteral("<Password>");
    m_descriptionShown = true;
    m_dialogName.clear();
    m_fileState = {};
}

bool EditorSoak::run(int actions)
{
    checkWindows();
    for (int n = 0; n < actions && m_failure.isEmpty(); ++n) {
        act();
        ++m_figures.actions;
    }
    return m_failure.isEmpty();
}

bool EditorSoak::expect(bool condition, const QString &what)
{
    if (!condition && m_failure.isEmpty())
        m_failure = what + QStringLiteral("\nThe last actions:\n") + m_log.recent();
    return condition;
}

void EditorSoak::act()
{
    m_desktop.clear();
    m_expectedMessages.clear();
    m_selectRan = false;
    m_maybeRefreshed = false;
    QWidget *focused = m_app->propertiesWindow().focusWidget();
    m_emptyFocusedEntry = IsEntryBox(focused) && BoxText(focused).isEmpty() ? focused : nullptr;
    const bool standardInfoBefore =
        m_app->propertiesWindow().findChild<QCheckBox *>(QStringLiteral("chkElement"))->isChecked();

    enum Action { Cell, Key, Type, Paste, Hex, Palette, Change, Check, Leave, Close, File };
    int action = m_random.weighted({17, 5, 22, 10, 9, 6, 4, 7, 4, 1, 14});
    const bool propertiesShown = m_app->propertiesWindow().isVisible();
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
    case Close:
        closeWindow();
        break;
    default: {
        const bool hidden = !propertiesShown || !m_app->tableWindow().isVisible();
        const int task = hidden && m_random.chance(0.5)
                             ? int(TaskViewAll)
                             : m_random.weighted({2, 3, 3, 3, 2, 1});  // New, Open, Save, Save As, View All, Exit
        fileCommand(task);
        break;
    }
    }
    if (!m_failure.isEmpty() || !m_app)
        return;
    // An empty entry box that lost the focus took its placeholder, which refreshed the windows.
    if (m_emptyFocusedEntry && !BoxText(m_emptyFocusedEntry).isEmpty())
        selectRan();
    const bool standardInfo =
        m_app->propertiesWindow().findChild<QCheckBox *>(QStringLiteral("chkElement"))->isChecked();
    // A change of "Use standard element Information" shows or hides the description window.
    if (standardInfo != standardInfoBefore)
        m_descriptionShown = standardInfo;
    checkMessages();
    checkWindows();
}

void EditorSoak::selectRan()
{
    m_selectRan = true;
    m_hex = {};
}

void EditorSoak::clickCell()
{
    const int k = m_random.chance(0.1) ? m_selected : m_random.between(1, CellCount);
    QLabel *cell = m_app->tableWindow().cell(k);
    if (m_random.chance(0.08)) {
        // Only the left button selects.
        m_log.add(QStringLiteral("right-click cell %1").arg(k));
        QTest::mouseClick(cell, Qt::RightButton, {}, cell->rect().center());
        return;
    }
    const bool twice = m_random.chance(0.1);
    m_log.add(QStringLiteral("%1 cell %2").arg(twice ? u"double-click" : u"click").arg(k));
    QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
    if (twice)
        QTest::mouseDClick(cell, Qt::LeftButton, {}, cell->rect().center());
    m_selected = k;
    selectRan();
}

void EditorSoak::pressTableKey()
{
    static const std::pair<Qt::Key, GridMove> Moves[] = {{Qt::Key_Left, GridMove::Left}, {Qt::Key_Right, GridMove::Right},
                                                         {Qt::Key_Up, GridMove::Up},     {Qt::Key_Down, GridMove::Down},
                                                         {Qt::Key_Home, GridMove::First}, {Qt::Key_End, GridMove::Last}};
    auto *grid = qobject_cast<CellGrid *>(m_app->tableWindow().clientArea());
    expect(grid->currentCell() == m_selected,
           QStringLiteral("the table marks cell %1 current, element %2 is selected").arg(grid->currentCell()).arg(m_selected));
    if (m_random.chance(0.12)) {
        // Return on a cell goes on to its symbol.
        m_log.add(QStringLiteral("Return in the table"));
        QTest::keyClick(grid, Qt::Key_Return);
        PropertiesWindow &window = m_app->propertiesWindow();
        expect(window.isVisible() && window.focusWidget() == window.findChild<QWidget *>(QStringLiteral("txtSymbol")),
               QStringLiteral("Return in the table did not lead to the symbol box"));
        return;
    }
    const auto &[key, move] = Moves[m_random.below(6)];
    const int target = NeighbourCell(m_selected, move, [grid](int i) { return grid->usable(i); });
    m_log.add(QStringLiteral("key %1 in the table (to cell %2)").arg(QKeySequence(key).toString()).arg(target));
    QTest::keyClick(grid, key);
    if (target != 0) {
        m_selected = target;
        selectRan();
    }
}

void EditorSoak::focusBox(QWidget *box)
{
    QWidget *window = box->window();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        expect(QTest::qWaitForWindowActive(window, 2000),
               QStringLiteral("%1 did not become the active window").arg(window->objectName()));
    }
    box->setFocus(Qt::MouseFocusReason);
    if (m_emptyFocusedEntry && m_emptyFocusedEntry != box && !BoxText(m_emptyFocusedEntry).isEmpty())
        selectRan();
    if (m_emptyFocusedEntry != box)
        m_emptyFocusedEntry = nullptr;
}

void EditorSoak::sendKey(QWidget *box, int key, Qt::KeyboardModifiers modifiers, const QString &text, bool edits)
{
    const QString before = BoxText(box);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(key), text, modifiers);
    noteEditedBox(box, before, edits);
}

void EditorSoak::typeText(QWidget *box, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString typed(text.at(i));
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            typed += text.at(++i);
        const char16_t c = typed.at(0).unicode();
        int key = Qt::Key_unknown;
        if (c >= u'a' && c <= u'z')
            key = Qt::Key_A + (c - u'a');
        else if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ')
            key = c;
        sendKey(box, key, Qt::NoModifier, typed, true);
    }
}

void EditorSoak::noteEditedBox(QWidget *box, const QString &before, bool edits)
{
    if (!edits)
        return;
    const QString after = BoxText(box);
    const QString name = box->objectName();
    const bool refreshes = IsEntryBox(box) || name == QLatin1String("txtName") || name == QLatin1String("txtDate");
    if (!refreshes)
        return;
    // An entry box refreshes the windows when it holds text; the name and date boxes always.
    if (after != before && (!after.isEmpty() || !IsEntryBox(box))) {
        selectRan();
    } else if (after == before && (!after.isEmpty() || !IsEntryBox(box))) {
        // An edit that left the same text may or may not have told the box's handler.
        m_maybeRefreshed = true;
        for (HexExpectation &hex : m_hex)
            if (hex.kind == HexExpectation::Typed)
                hex.kind = HexExpectation::Unknown;
    }
}

void EditorSoak::editTextBox(bool paste)
{
    PropertiesWindow &window = m_app->propertiesWindow();
    // Boxes by how often a user types in them; the password box only while it is enabled.
    QStringList names{QStringLiteral("txtSymbol"), QStringLiteral("txtQuickInfo"), QStringLiteral("txtName"),
                      QStringLiteral("txtDate")};
    for (int k = 1; k <= EntryCount; ++k)
        names << QStringLiteral("txtElementEntry(%1)").arg(k);
    int choice = m_random.weighted({8, 6, 3, 3, 2, 2, 2, 2, 1, 1, 1, 3, 1});
    if (choice == 12) {
        // A typed password costs a digest at the next save.
        QLineEdit *password = window.findChild<QLineEdit *>(QStringLiteral("txtPassword"));
        const bool costs = !m_app->model().passwordPending();
        if (!password->isEnabled() || (costs && m_digestsLeft <= 0))
            choice = 0;
        else if (costs)
            --m_digestsLeft;
    }
    const QString name = choice == 12 ? QStringLiteral("txtPassword") : names.at(choice);
    QWidget *box = window.findChild<QWidget *>(name);
    if (!box->isEnabled()) {
        // A user cannot type in a disabled box; the click lands on nothing.
        m_log.add(QStringLiteral("try to type in disabled %1").arg(name));
        return;
    }
    focusBox(box);
    const bool multi = qobject_cast<QPlainTextEdit *>(box) != nullptr;
    const Qt::KeyboardModifiers endModifier = multi ? Qt::ControlModifier : Qt::NoModifier;
    const QString text = paste ? PastedText(m_random) : TypedText(m_random);
    const int mode = m_random.weighted({12, 2, 4, 2, 1, 1, 1, 2, 1});
    if (paste) {
        QApplication::clipboard()->setText(text);
        if (mode == 0 || mode == 3) {
            sendKey(box, Qt::Key_A, Qt::ControlModifier, QString(), false);
        } else {
            sendKey(box, mode == 1 ? Qt::Key_End : Qt::Key_Home, endModifier, QString(), false);
        }
        m_log.add(QStringLiteral("paste %1 into %2 (%3)").arg(Quote(text), name, mode == 0 || mode == 3
                                                                                    ? QStringLiteral("replacing")
                                                                                    : QStringLiteral("inserting")));
        sendKey(box, Qt::Key_V, Qt::ControlModifier, QString(), true);
    } else if (mode == 0) {
        m_log.add(QStringLiteral("type %1 over %2").arg(Quote(text), name));
        sendKey(box, Qt::Key_A, Qt::ControlModifier, QString(), false);
        if (text.isEmpty())
            sendKey(box, Qt::Key_Backspace, Qt::NoModifier, QString(), true);
        typeText(box, text);
    } else if (mode == 1) {
        m_log.add(QStringLiteral("type %1 at the end of %2").arg(Quote(text), name));
        sendKey(box, Qt::Key_End, endModifier, QString(), false);
        typeText(box, text);
    } else if (mode == 2) {
        const int count = m_random.between(1, 4);
        m_log.add(QStringLiteral("%1 x backspace at the end of %2").arg(count).arg(name));
        sendKey(box, Qt::Key_End, endModifier, QString(), false);
        for (int i = 0; i < count; ++i)
            sendKey(box, Qt::Key_Backspace, Qt::NoModifier, QString(), true);
    } else if (mode == 3) {
        m_log.add(QStringLiteral("clear %1").arg(name));
        sendKey(box, Qt::Key_A, Qt::ControlModifier, QString(), false);
        sendKey(box, Qt::Key_Delete, Qt::NoModifier, QString(), true);
    } else if (mode == 4 || mode == 5) {
        m_log.add(QStringLiteral("%1 in %2").arg(mode == 4 ? u"undo" : u"redo", name));
        sendKey(box, Qt::Key_Z, mode == 4 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier, QString(), true);
    } else if (mode == 6) {
        m_log.add(QStringLiteral("cut all of %1").arg(name));
        sendKey(box, Qt::Key_A, Qt::ControlModifier, QString(), false);
        sendKey(box, Qt::Key_X, Qt::ControlModifier, QString(), true);
    } else if (mode == 7) {
        const int steps = m_random.between(0, 5);
        m_log.add(QStringLiteral("type %1 into %2 after %3 characters").arg(Quote(text), name).arg(steps));
        sendKey(box, Qt::Key_Home, endModifier, QString(), false);
        for (int i = 0; i < steps; ++i)
            sendKey(box, Qt::Key_Right, Qt::NoModifier, QString(), false);
        typeText(box, text);
    } else {
        m_log.add(QStringLiteral("Tab out of %1").arg(name));
        sendKey(box, Qt::Key_Tab, Qt::NoModifier, QString(), false);
        if (m_emptyFocusedEntry == box && !BoxText(box).isEmpty())
            selectRan();
    }
    if (name == QLatin1String("txtPassword"))
        m_passwordBox = BoxText(box);
}

void EditorSoak::editHexBox()
{
    const int role = m_random.below(2);
    const QString name = role == 0 ? QStringLiteral("txtBackground") : QStringLiteral("txtForeground");
    QLineEdit *box = m_app->propertiesWindow().findChild<QLineEdit *>(name);
    focusBox(box);
    const QString text = HexText(m_random);
    switch (m_random.weighted({4, 2, 2, 1, 1})) {
    case 0:
        m_log.add(QStringLiteral("type %1 over %2").arg(Quote(text), name));
        sendKey(box, Qt::Key_A, Qt::ControlModifier, QString(), false);
        if (text.isEmpty())
            sendKey(box, Qt::Key_Backspace, Qt::NoModifier, QString(), true);
        typeText(box, text);
        break;
    case 1: {
        const int at = m_random.between(0, int(box->text().size()));
        m_log.add(QStringLiteral("type %1 into %2 at %3").arg(Quote(text), name).arg(at));
        box->setCursorPosition(at);
        typeText(box, text);
        break;
    }
    case 2:
        m_log.add(QStringLiteral("paste %1 over %2").arg(Quote(text), name));
        QApplication::clipboard()->setText(text);
        sendKey(box, Qt::Key_A, Qt::ControlModifier, QString(), false);
        sendKey(box, Qt::Key_V, Qt::ControlModifier, QString(), true);
        break;
    case 3:
        m_log.add(QStringLiteral("backspace in %1").arg(name));
        sendKey(box, Qt::Key_Backspace, Qt::NoModifier, QString(), true);
        break;
    default:
        m_log.add(QStringLiteral("clear %1").arg(name));
        sendKey(box, Qt::Key_A, Qt::ControlModifier, QString(), false);
        sendKey(box, Qt::Key_Delete, Qt::NoModifier, QString(), true);
        break;
    }
    m_hex[std::size_t(role)] = {HexExpectation::Typed, box->text()};
}

void EditorSoak::clickPalette()
{
    const int role = m_random.below(2);
    const int i = m_random.below(PaletteSize);
    const QString name = QStringLiteral("%1(%2)").arg(role == 0 ? u"lblQbColors" : u"lblQbColorsFore").arg(i);
    m_log.add(QStringLiteral("click %1").arg(name));
    ColorLabel *square = m_app->propertiesWindow().findChild<ColorLabel *>(name);
    QTest::mouseClick(square, Qt::LeftButton, {}, square->rect().center());
    const ElementRecord &record = document().record(m_selected);
    const qint32 stored = role == 0 ? record.backColor : record.foreColor;
    expect(stored == PaletteColors[std::size_t(i)],
           QStringLiteral("%1 stored %2, not the square's colour").arg(name).arg(stored, 0, 16));
    selectRan();
}

void EditorSoak::clickChange()
{
    const int role = m_random.below(2);
    PropertiesWindow &window = m_app->propertiesWindow();
    QLineEdit *box = window.findChild<QLineEdit *>(role == 0 ? QStringLiteral("txtBackground")
                                                             : QStringLiteral("txtForeground"));
    const QString name = role == 0 ? QStringLiteral("cmdChangeBack") : QStringLiteral("cmdAnotherChangeBack");
    QPushButton *button = window.findChild<QPushButton *>(name);
    qint32 shown = 0;
    if (m_random.chance(0.3)) {
        // From the keyboard: the focus comes first, then Space.
        focusBox(button);
        shown = HexToColor(box->text());
        m_log.add(QStringLiteral("Space on %1 with %2 in the box").arg(name, Quote(box->text())));
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        // The click takes the focus first: an emptied entry box that loses it stores its
        // placeholder and refreshes the window, which puts the stored colour back in the box.
        const ElementRecord &before = document().record(m_selected);
        const bool refreshedFirst = m_emptyFocusedEntry && window.isActiveWindow() && (button->focusPolicy() & Qt::ClickFocus);
        shown = refreshedFirst ? HexToColor(ColorToHex(role == 0 ? before.backColor : before.foreColor)) : HexToColor(box->text());
        m_log.add(QStringLiteral("click %1 with %2 in the box").arg(name, Quote(box->text())));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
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
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    expect(box->isChecked() != before, QStringLiteral("a click on %1 did not change it").arg(name));
    const ElementRecord &record = document().record(m_selected);
    if (name == QLatin1String("chkVisible")) {
        expect(record.hidden == (before ? FlagYes : FlagNo), QStringLiteral("chkVisible stored hidden %1").arg(record.hidden));
    } else if (name == QLatin1String("chkElement")) {
        expect(record.noInfo == (before ? FlagYes : FlagNo), QStringLiteral("chkElement stored noInfo %1").arg(record.noInfo));
        m_descriptionShown = !before;
        selectRan();
    } else {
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
    if (!target->isEnabled())
        return;
    m_log.add(QStringLiteral("move the focus to %1").arg(name));
    focusBox(target);
}

void EditorSoak::closeWindow()
{
    QWidget *windows[] = {&m_app->tableWindow(), &m_app->descriptionWindow(), &m_app->propertiesWindow()};
    QWidget *window = windows[m_random.below(3)];
    m_log.add(QStringLiteral("close %1").arg(window->objectName()));
    window->close();
    expect(!window->isVisible(), QStringLiteral("closing %1 did not hide it").arg(window->objectName()));
    expect(!m_app->ended(), QStringLiteral("closing %1 ended the editor").arg(window->objectName()));
    if (window == &m_app->descriptionWindow())
        m_descriptionShown = false;
}

}  // namespace fj::soak
