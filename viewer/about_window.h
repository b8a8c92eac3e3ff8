#pragma once

// frmAbout, the viewer's About window: the snowflake, the program's name and what it
// reads. Shown non-modal; Okay (or Escape) only hides it, the close box destroys it.
// It reports what happened; the owner keeps the aboutShown state.

#include <QDialog>

namespace fj {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    // A window of the given table window, hidden, deleted when closed.
    explicit AboutWindow(QWidget *tableWindow);

    void reject() override;  // Escape: the same as Okay

signals:
    void activated();    // became the active window, or got the focus
    void deactivated();  // stopped being the active window
    void okayed();     // Okay (or Escape): the owner hides the window
    void closed();     // closed by its close box or at the end; the window is destroyed

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace fj
