/*
 * Builds the help in three steps: live actions and buttons plus fixed gesture tables become
 * sections of line pairs, the sections become one HTML page, and a window shows that page.
 * ProgramHelp takes the texts and keys at the moment it is called, so a later change to a shortcut
 * or caption shows only after it is called again. HelpPage turns the result into markup without
 * touching a widget. The window remembers the last page it was given and compares each new one
 * with it.
 */
#include "help_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace fj {

namespace {

// The context here has to match the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds
// no translation and the English text stays.
QString Translated(const char *text)
{
    return QCoreApplication::translate("fj::HelpWindow", text);
}

// A caption without its mnemonic: "Select &Matching..." reads "Select Matching...".
QString WithoutMnemonic(const QString &caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skipping the "&" and appending whatever follows handles both cases: "&Open" gives
        // "Open", "Save && Close" gives "Save & Close". A lone "&" at the very end has nothing
        // after it and is kept.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;  // "&&" stands for one "&"
        plain.append(caption[i]);
    }
    return plain;
}

// Empty sequences are passed over so that no stray comma appears. With no usable key the result is
// empty, which CommandLine takes as its cue to try the mnemonic.
QString KeysOf(const QList<QKeySequence> &keys)
{
    QStringList names;
    for (const QKeySequence &key : keys)
        if (!key.isEmpty())
            names << key.toString(QKeySequence::NativeText);
    return names.join(QStringLiteral(", "));
}

// Holds untranslated literals, so the tables can be constexpr; GestureSection translates them each
// time the help is built, in the language then installed.
struct Gesture {
    const char *keys;
    const char *what;
};

// What no command carries: the keys of the cells and the mouse, program by program.
constexpr Gesture EditorKeys[] = {
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Arrow keys, Home, End"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Move between the cells")},
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Shift with an arrow key, Home or End"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Select the cells on the way")},
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Letters and digits"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Go to the cell whose symbol or name begins so")},
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Return"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Edit the current cell's symbol")},
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Menu key, Shift+F10"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Open the current cell's context menu")},
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Escape"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Stop dragging cells")},
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Tab, Shift+Tab"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Move between the boxes of a window")},
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Return in a web colour box"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Apply the colour, as Change does")},
};
constexpr Gesture EditorMouse[] = {
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Click a cell"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Select it and show it in the properties window")},
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Ctrl+click"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Add a cell to the selection, or take it out")},
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Shift+click"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Select the rectangle from the last cell clicked")},
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Drag cells"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Move them; with Ctrl held at the drop, copy them")},
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Right click"), QT_TRANSLATE_NOOP("fj::HelpWindow", "The cell's context menu")},
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Click a colour square"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Give the selected cells that colour")},
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Double-click a swatch, or …"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Choose any colour")},
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Drop an FJD file on the table"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Open it, as Open File does")},
};
constexpr Gesture ViewerKeys[] = {
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Arrow keys, Home, End"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Move between the cells and show their information")},
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Letters and digits"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Go to the cell whose symbol or name begins so")},
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "F6"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Into the description window and back")},
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Escape"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Leave the presentation")},
};
constexpr Gesture ViewerMouse[] = {
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Point at a cell"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Show its quick info and its information")},
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Ctrl+wheel"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Zoom in or out")},
    {QT_TRANSLATE_NOOP("fj::HelpWindow", "Drop an FJD file on the table"), QT_TRANSLATE_NOOP("fj::HelpWindow", "Open it, as Open... does")},
};

// N is deduced from the table, so a new row needs no count changed. The title comes untranslated,
// like the rows, and false makes the keys lead each line.
template <std::size_t N>
HelpSection GestureSection(const char *title, const Gesture (&gestures)[N])
{
    HelpSection section{Translated(title), {}, false};
    for (const Gesture &gesture : gestures)
        section.lines.push_back({Translated(gesture.keys), Translated(gesture.what)});
    return section;
}

}  // namespace

HelpLine CommandLine(const QAction &action, bool onMenuBar)
{
    QString keys = KeysOf(action.shortcuts());
    // An item inside a menu answers to its letter only while that menu is open, so Alt and the
    // letter are given for the menu bar alone. Other actions without a shortcut keep an empty key
    // column.
    if (keys.isEmpty() && onMenuBar)
        keys = QKeySequence::mnemonic(action.text()).toString(QKeySequence::NativeText);
    return {keys, WithoutMnemonic(action.text())};
}

HelpLine CommandLine(const QAbstractButton &button)
{
    QString keys = button.shortcut().toString(QKeySequence::NativeText);
    // A caption without a mnemonic yields an empty sequence, so the button is still listed, with
    // no keys.
    if (keys.isEmpty())
        keys = QKeySequence::mnemonic(button.text()).toString(QKeySequence::NativeText);
    return {keys, WithoutMnemonic(button.text())};
}

// The pointers in each group are dereferenced unchecked and must be valid during the call; the
// result keeps none of them, only texts.
HelpContent ProgramHelp(HelpProgram program, const std::vector<CommandGroup> &commands)
{
    const bool editor = program == HelpProgram::Editor;
    HelpContent content;
    content.title = editor ? QCoreApplication::translate("fj::HelpWindow", "Forjan - Help")
                           : QCoreApplication::translate("fj::HelpWindow", "Lumora - Help");
    for (const CommandGroup &group : commands) {
        HelpSection section{group.title, {}};
        for (const QAbstractButton *button : group.buttons)
            section.lines.push_back(CommandLine(*button));
        // Hidden actions are left out, disabled ones stay: the help also names commands that
        // cannot be used just now. Buttons are listed whether visible or not.
        for (const QAction *action : group.actions)
            if (!action->isSeparator() && action->isVisible())
                section.lines.push_back(CommandLine(*action, group.onMenuBar));
        content.sections.push_back(std::move(section));
    }
    if (editor) {
        content.sections.push_back(GestureSection(QT_TRANSLATE_NOOP("fj::HelpWindow", "Keys"), EditorKeys));
        content.sections.push_back(GestureSection(QT_TRANSLATE_NOOP("fj::HelpWindow", "Mouse"), EditorMouse));
    } else {
        content.sections.push_back(GestureSection(QT_TRANSLATE_NOOP("fj::HelpWindow", "Keys"), ViewerKeys));
        content.sections.push_back(GestureSection(QT_TRANSLATE_NOOP("fj::HelpWindow", "Mouse"), ViewerMouse));
    }
    return content;
}

QString HelpPage(const HelpContent &content)
{
    // Commands read name first, the keys after it; the other sections the other way.
    QString page = QStringLiteral("<html><body>");
    for (const HelpSection &section : content.sections) {
        const bool commands = section.commands;
        // Titles and captions are plain text; unescaped, a "<" or "&" in one would be read as
        // markup.
        page += QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"3\">").arg(section.title.toHtmlEscaped());
        for (const HelpLine &line : section.lines) {
            const QString first = (commands ? line.what : line.keys).toHtmlEscaped();
            const QString second = (commands ? line.keys : line.what).toHtmlEscaped();
            // Both texts go into one arg call, which fills the places in a single pass. Chained
            // calls would replace a "%2" that happened to stand in the first text.
            page += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(first, second);
        }
        page += QStringLiteral("</table>");
    }
    return page + QStringLiteral("</body></html>");
}

// Qt::Window gives it a frame of its own even with a parent, which still owns and deletes it.
HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setAttribute(Qt::WA_AlwaysShowToolTips);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("txtHelp"));
    // A click on a link would otherwise make the browser load another document in place of the
    // help.
    m_browser->setOpenLinks(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(480, 560);
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Escape closes the window; Escape with a modifier, like other keys, goes on to
    // QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::showContent(const HelpContent &content)
{
    setWindowTitle(content.title);
    m_browser->setAccessibleName(content.title);
    const QString page = HelpPage(content);
    // Setting the HTML again would scroll back to the top, so reopening the same help keeps the
    // reader's place. The first call always fills the browser, as m_page starts empty and a page
    // has at least its html and body tags.
    if (page != m_page) {
        m_page = page;
        m_browser->setHtml(page);
    }
    // For a window already open, show changes nothing; raise and activateWindow then bring it
    // forward and ask for the keyboard focus.
    show();
    raise();
    activateWindow();
}

}  // namespace fj
