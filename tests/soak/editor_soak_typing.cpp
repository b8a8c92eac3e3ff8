// The editor soak's typing: the focus moves to a box, keys and pastes go into it, and
// each keystroke is noted for whether it refreshed the windows.

#include "editor_soak.h"
#include "editor_soak_helpers.h"

#include "properties_window.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QUndoStack>

namespace fj::soak {

// Brings the box's window to the front, moves the focus as a click would, then settles what
// leaving m_emptyFocusedEntry did. The wait of up to two seconds matters because a widget gets the
// real keyboard focus only in an active window.
void EditorSoak::focusBox(QWidget *box)
{
    QWidget *window = box->window();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        expect(QTest::qWaitForWindowActive(window, 2000),
               QStringLiteral("%1 did not become the active window").arg(window->objectName()));
    }
    box->setFocus(Qt::MouseFocusReason);
    // Read only after setFocus, so the text is the one the old box holds once it has lost the
    // focus. If it is still empty then, nothing is noted.
    if (m_emptyFocusedEntry && m_emptyFocusedEntry != box && !BoxText(m_emptyFocusedEntry).isEmpty())
        selectRan();
    // Going back to the same box keeps the pointer, so the check waits until the focus really goes
    // elsewhere.
    if (m_emptyFocusedEntry != box)
        m_emptyFocusedEntry = nullptr;
}

// Reads the box before the key and lets noteEditedBox judge by what the box really did with it.
// Pass edits as false for keys that only select, move the cursor or leave the box; with true,
// their unchanged text would count as a possible refresh.
void EditorSoak::sendKey(QWidget *box, int key, Qt::KeyboardModifiers modifiers, const QString &text, bool edits)
{
    const QString before = BoxText(box);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(key), text, modifiers);
    noteEditedBox(box, before, edits);
}

// Sends the text one character at a time, so that noteEditedBox sees each text in between. An
// empty text sends no key at all: a caller replacing a selection must then delete it itself.
void EditorSoak::typeText(QWidget *box, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString typed(text.at(i));
        // A character beyond U+FFFF takes two UTF-16 units but must arrive as one key: U+1F600
        // goes out once as D83D DE00, not as two broken halves.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            typed += text.at(++i);
        const char16_t c = typed.at(0).unicode();
        int key = Qt::Key_unknown;
        // Qt's key codes for capitals, digits and the space equal their character codes, and small
        // letters share the capital's: 'c' gives Key_A + 2, which is Key_C. Other characters go as
        // Key_unknown and arrive through the event's text alone.
        if (c >= u'a' && c <= u'z')
            key = Qt::Key_A + (c - u'a');
        else if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ')
            key = c;
        sendKey(box, key, Qt::NoModifier, typed, true);
    }
}

// Decides from the text before and after one key whether the windows were refreshed: surely,
// perhaps or not at all. An entry going from "a" to "" matches neither branch, nor does Backspace
// in an empty entry, while txtName going from "a" to "" is a sure refresh.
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
        // After a possible refresh nobody can say whether a colour box still shows what was typed,
        // so that expectation is weakened rather than kept.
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
    // The weights follow the order of names, with 12 standing for the password box, so names must
    // hold at least twelve entries. They add up to 35: a roll of 20 loses 8, 6, 3 and 3, and the 0
    // left lands on index 4, txtElementEntry(1).
    int choice = m_random.weighted({8, 6, 3, 3, 2, 2, 2, 2, 1, 1, 1, 3, 1});
    if (choice == 12) {
        // A typed password costs a digest at the next save.
        QLineEdit *password = window.findChild<QLineEdit *>(QStringLiteral("txtPassword"));
        // While a password is pending, more typing takes nothing from the budget. Otherwise one
        // digest is deducted here, and with none left the choice falls back to txtSymbol.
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
    // In a QPlainTextEdit, Home and End alone stop at the ends of the line; with Ctrl they reach
    // the ends of the whole text.
    const Qt::KeyboardModifiers endModifier = multi ? Qt::ControlModifier : Qt::NoModifier;
    const QString text = paste ? PastedText(m_random) : TypedText(m_random);
    // A paste uses the mode only for its place: 0 and 3 (14 of 26) replace the text, 1 (2 of 26)
    // goes to the end, the rest (10 of 26) to the start.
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
        // typeText would send nothing here and leave the old text selected, so Backspace removes
        // it.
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
        // Each key is judged alone: three of them in an entry holding "ab" give one refresh for
        // "a", then nothing for the two that leave it empty.
        for (int i = 0; i < count; ++i)
            sendKey(box, Qt::Key_Backspace, Qt::NoModifier, QString(), true);
    } else if (mode == 3) {
        m_log.add(QStringLiteral("clear %1").arg(name));
        sendKey(box, Qt::Key_A, Qt::ControlModifier, QString(), false);
        sendKey(box, Qt::Key_Delete, Qt::NoModifier, QString(), true);
    } else if (mode == 4 || mode == 5) {
        m_log.add(QStringLiteral("%1 in %2").arg(mode == 4 ? u"undo" : u"redo", name));
        // A box with nothing of its own to take back leaves the key to the editor's undo.
        const int index = m_app->history().stack().index();
        sendKey(box, Qt::Key_Z, mode == 4 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier, QString(), true);
        // A moved stack index shows that the editor, not the box, took the key. followHistory()
        // then takes over, and the password note at the end is skipped.
        if (m_app->history().stack().index() != index) {
            m_log.add(QStringLiteral("(the editor's %1)").arg(mode == 4 ? u"undo" : u"redo"));
            followHistory();
            return;
        }
    } else if (mode == 6) {
        m_log.add(QStringLiteral("cut all of %1").arg(name));
        sendKey(box, Qt::Key_A, Qt::ControlModifier, QString(), false);
        sendKey(box, Qt::Key_X, Qt::ControlModifier, QString(), true);
    } else if (mode == 7) {
        const int steps = m_random.between(0, 5);
        m_log.add(QStringLiteral("type %1 into %2 after %3 characters").arg(Quote(text), name).arg(steps));
        sendKey(box, Qt::Key_Home, endModifier, QString(), false);
        // Right at the end of the text leaves the cursor there, so five steps in a text of three
        // characters type at its end.
        for (int i = 0; i < steps; ++i)
            sendKey(box, Qt::Key_Right, Qt::NoModifier, QString(), false);
        typeText(box, text);
    } else {
        m_log.add(QStringLiteral("Tab out of %1").arg(name));
        sendKey(box, Qt::Key_Tab, Qt::NoModifier, QString(), false);
        // The Tab went out as no edit, so noteEditedBox ignored it; text that appeared in an entry
        // noted as empty has to be caught here.
        if (m_emptyFocusedEntry == box && !BoxText(box).isEmpty())
            selectRan();
    }
    if (name == QLatin1String("txtPassword"))
        m_passwordBox = BoxText(box);
}

// noteEditedBox ignores both colour boxes, so this method records by itself what the box should
// show.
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
        // The upper bound is the size itself, so the text can also go in after the last character.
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
    // Taken from the box rather than from the text sent, since the box may not accept all of it.
    // Set last, so that it replaces what focusBox or the keys did to m_hex.
    m_hex[std::size_t(role)] = {HexExpectation::Typed, box->text()};
}

}  // namespace fj::soak
