#pragma once

// frmTable, the table window both programs open with: 216 cell labels Elements(1..216)
// in one fixed layout and the quick-info line lblQuickInfo under them. Cell i always
// shows record i of the program's document. The window turns pointer events into
// cellHovered / cellClicked; the application object decides what happens.
//
// The window is a QMainWindow so that the viewer can give it a menu bar; the client
// area under the menu bar is fixed at 8895 x 5055 twips, and so is the window.

#include "element_document.h"

#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <QString>

#include <array>

class QLabel;

namespace fj {

class CellLabel;
class Desktop;

enum class TableVariant { Viewer, Editor };

class TableWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit TableWindow(TableVariant variant, QWidget *parent = nullptr);

    TableVariant variant() const { return m_variant; }
    QLabel *cell(int i) const;      // Elements(i), i in 1..216
    QLabel *quickInfoLabel() const; // lblQuickInfo
    QWidget *clientArea() const { return m_client; }  // the cells' parent, 8895 x 5055 twips

    // Colours of cell i as it draws them (back, fore).
    QColor cellBackColor(int i) const;
    QColor cellForeColor(int i) const;
    void setCellColors(int i, const QColor &back, const QColor &fore);

signals:
    void cellHovered(int index);  // pointer moved over a visible, enabled cell
    void cellClicked(int index);  // left click on a cell

private:
    TableVariant m_variant;
    QWidget *m_client = nullptr;
    std::array<CellLabel *, CellCount> m_cells{};
    QLabel *m_quickInfo = nullptr;
};

// The font the windows' labels and boxes use unless they name another: Liberation
// Sans 8 point, which has the metrics the layout was designed with.
QFont WindowFont();

// A colour as the document holds it, 0x00BBGGRR (red in the low byte). The top byte
// is ignored.
QColor ColorFromBgr(qint32 value);

// Copies every record's look into its cell. The viewer variant also hides and
// disables exactly the cells whose hidden is -1; the editor variant never does.
void RefreshCells(TableWindow &window, const ElementDocument &document);

// The start-up display check. True: start-up goes on. False: the program has been
// ended through the desktop (after starting the display settings on No) and the
// caller must return at once.
bool CheckScreenSize(Desktop &desktop, const QString &title);

}  // namespace fj
