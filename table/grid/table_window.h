#pragma once

// frmTable, the table window both programs open with: 216 cell labels Elements(1..216)
// in one fixed layout and the quick-info line lblQuickInfo under them. Cell i always
// shows record i of the program's document. The window turns pointer events into
// cellHovered / cellClicked; the application object decides what happens.

#include "element_document.h"

#include <QWidget>

class QLabel;

namespace fj {

class Desktop;

enum class TableVariant { Viewer, Editor };

class TableWindow : public QWidget {
    Q_OBJECT
public:
    explicit TableWindow(TableVariant variant, QWidget *parent = nullptr);

    TableVariant variant() const { return m_variant; }
    QLabel *cell(int i) const;      // Elements(i), i in 1..216
    QLabel *quickInfoLabel() const; // lblQuickInfo

signals:
    void cellHovered(int index);  // pointer moved over a visible, enabled cell
    void cellClicked(int index);  // left click on a cell

private:
    TableVariant m_variant;
    // ... implementation's members
};

// Copies every record's look into its cell. The viewer variant also hides and
// disables exactly the cells whose hidden is -1; the editor variant never does.
void RefreshCells(TableWindow &window, const ElementDocument &document);

// The start-up display check. True: start-up goes on. False: the program has been
// ended through the desktop (after starting the display settings on No) and the
// caller must return at once.
bool CheckScreenSize(Desktop &desktop, const QString &title);

}  // namespace fj
