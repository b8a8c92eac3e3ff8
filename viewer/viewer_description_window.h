#pragma once

// frmDescription, the viewer's description window: the eight entries of one element
// beside their topics, and the maker's by-line. It only shows what it is given. The
// entry boxes are read-only and take no pointer, so no caret or selection ever shows
// in them; they take the focus only from the keyboard, once a screen reader's user
// asked to read the window (takeReaderFocus): then Tab goes from entry to entry, and
// F6 or Escape asks to go back to the table. Assistive technology reads the window as
// a dialog titled as on screen. Closing it destroys it (the owner re-creates it).

#include "element_document.h"

#include <QWidget>

#include <array>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace fj {

class ViewerDescriptionWindow : public QWidget {
    Q_OBJECT
public:
    // A tool window of the given table window, hidden, deleted when closed.
    explicit ViewerDescriptionWindow(QWidget *tableWindow);

    // Fills the entries (each after one blank) and the by-line. Assistive technology
    // reads each entry box as "topic: value".
    void showRecord(const ElementRecord &record, const FileHeaderRecord &header);

    QLabel *topicLabel(int k) const { return m_topics[k - 1]; }  // lblDataTopic(k)
    QString entryText(int k) const;                              // txtElementEntry(k)
    QWidget *entryBox(int k) const;
    QLabel *byLine() const { return m_byLine; }  // lblByLine

    // Brings the window up, active, with the focus in its first entry.
    void takeReaderFocus();

    // Shows the window at a scale of its own size: its boxes, their text and the
    // window grow (or shrink) together. 1 is the window as it always was.
    void setScale(double scale);
    double scale() const { return m_scale; }
    // The client size at scale 1.
    QSize ownSize() const { return m_ownSize; }

signals:
    void activated();  // the window became the active window
    void closed();     // the window is being closed and destroyed
    void leaveRequested();  // F6 or Escape: the focus is to go back to the table

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::array<QLabel *, EntryCount> m_topics{};
    std::array<QLineEdit *, EntryCount - 1> m_lines{};  // entries 1..7
    QPlainTextEdit *m_comments = nullptr;                // entry 8, several lines
    QLabel *m_byLine = nullptr;
    double m_scale = 1;
    QSize m_ownSize;
    std::vector<std::pair<QWidget *, QRect>> m_ownPlaces;  // every box at scale 1
};

}  // namespace fj
