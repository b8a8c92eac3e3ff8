#pragma once

// The help both programs open with F1: every command with its keys, then the keys and
// the mouse gestures no command carries, in the interface's language. The commands
// are read from the programs' own actions and buttons when the help opens, so the
// help names what the menus and the toolbox hold, with the keys they answer to.

#include <QString>
#include <QWidget>

#include <vector>

class QAbstractButton;
class QAction;
class QTextBrowser;

namespace fj {

// One line: what to press or do, and what it does.
struct HelpLine {
    QString keys;
    QString what;
    bool operator==(const HelpLine &) const = default;
};

struct HelpSection {
    QString title;
    std::vector<HelpLine> lines;
    bool commands = true;  // a command's name leads its line; else the keys lead
};

struct HelpContent {
    QString title;  // the window's caption
    std::vector<HelpSection> sections;
};

// The program whose keys and gestures the help lists after its commands.
enum class HelpProgram { Editor, Viewer };

// A command's line: its text without the mnemonic's "&", and its keys in the desktop's words ("Ctrl+Z, Ctrl+Shift+Z"); a menu-bar
// item or a button with no key of its own answers to Alt and its mnemonic letter.
HelpLine CommandLine(const QAction &action, bool onMenuBar = false);
HelpLine CommandLine(const QAbstractButton &button);

// A group of commands where the user finds them: a menu, the toolbox, a context menu.
struct CommandGroup {
    QString title;
    std::vector<const QAction *> actions;   // separators are left out
    std::vector<const QAbstractButton *> buttons;
    bool onMenuBar = false;                 // the actions lie on the menu bar itself
};

// The whole help of a program: its commands group by group, then its keys and its
// mouse gestures.
HelpContent ProgramHelp(HelpProgram program, const std::vector<CommandGroup> &commands);

// The help as a page for the help window: a table per section, every text escaped.
QString HelpPage(const HelpContent &content);

// frmHelp: the page in a read-only text browser (txtHelp), resizable; Escape closes it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Fills the window with the content, shows it and brings it to the front.
    void showContent(const HelpContent &content);
    QString page() const { return m_page; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QTextBrowser *m_browser = nullptr;
    QString m_page;
};

}  // namespace fj
