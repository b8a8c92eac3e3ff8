#pragma once

// frmDescription, the viewer's description window: the eight entries of one element
// beside their topics, and the maker's by-line. It only shows what it is given. The
// entry boxes are read-only and never take the focus, so no caret or selection ever
// shows in them. Closing it destroys it (the owner re-creates it).

#include "element_document.h"

#include <QWidget>

#include <array>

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

signals:
    void activated();  // the window became the active window
    void closed();     // the window is being closed and destroyed

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::array<QLabel *, EntryCount> m_topics{};
    std::array<QLineEdit *, EntryCount - 1> m_lines{};  // entries 1..7
    QPlainTextEdit *m_comments = nullptr;                // entry 8, several lines
    QLabel *m_byLine = nullptr;
};

}  // namespace fj
