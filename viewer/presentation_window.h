#pragma once

// frmPresentation: the table for a room, on the whole screen. The table is scaled to
// fit with its proportions kept, the quick-info line under it, and the current
// element's entries with their topics and the by-line in large type beside the table
// (or under it, on a screen taller than wide). The pointer and the keys browse as in
// the table window: the window reports them, the owner decides and tells it what to
// show. F11 and Escape ask to leave.

#include "element_document.h"
#include "type_search.h"

#include <QElapsedTimer>
#include <QWidget>

#include <array>

class QLabel;

namespace fj {

class PresentationTable;

class PresentationWindow : public QWidget {
    Q_OBJECT
public:
    explicit PresentationWindow(const ElementDocument &document);

    // What to show: the current cell (framed), the quick-info line, and the entries
    // panel, filled from the current record, shown or hidden as the description
    // window would be.
    void showState(int currentCell, const QString &quickInfo, bool entriesShown);

    double tableScale() const;
    QRect tableArea() const;  // where the table sits, in this window's coordinates
    QWidget *entriesPanel() const { return m_panel; }
    QString entryText(int k) const;  // lblPresentationEntry(k)

signals:
    void cellHovered(int index);
    void cellKeyMove(int index);
    void leaveRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void arrange();
    void fillEntries(int cell);

    const ElementDocument &m_document;
    PresentationTable *m_table = nullptr;
    QWidget *m_panel = nullptr;
    std::array<QLabel *, EntryCount> m_topics{};
    std::array<QLabel *, EntryCount> m_entries{};
    QLabel *m_byLine = nullptr;
    TypeSearch m_typeSearch;
    QElapsedTimer m_typingClock;
};

}  // namespace fj
