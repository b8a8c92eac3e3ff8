#include "table_window.h"

#include "cell_label.h"
#include "cell_layout.h"

#include <QLayout>

namespace fj {

namespace {

// The window's own grey, also the back colour every cell starts with.
constexpr qint32 WindowBackColor = 0x00C0C0C0;

struct VariantLook {
    const char16_t *caption;
    int left;  // client area on the screen, twips
    int top;
};

VariantLook LookOf(TableVariant variant)
{
    if (variant == TableVariant::Viewer)
        return {u"Lumora - Periodic Table of Elements", 3225, 825};
    return {u"Forjan - Periodic Table of Elements", 4710, 375};
}

QFont MainGridFont()
{
    // Liberation Serif has the metrics of the serif face the table was designed with.
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSize(12);
    font.setStyleHint(QFont::Serif);
    return font;
}

}  // namespace

QFont WindowFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QColor ColorFromBgr(qint32 value)
{
    const auto bits = static_cast<quint32>(value);
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

TableWindow::TableWindow(TableVariant variant, QWidget *parent)
    : QMainWindow(parent), m_variant(variant)
{
    const VariantLook look = LookOf(variant);
    setObjectName(QStringLiteral("frmTable"));
    setWindowTitle(QString::fromUtf16(look.caption));
    // Fixed frame without minimise or maximise buttons.
    const Qt::WindowFlags frame = variant == TableVariant::Viewer ? Qt::Window : Qt::Dialog;
    setWindowFlags(frame | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("clientArea"));
    m_client->setFixedSize(Pixels(TableClientWidth), Pixels(TableClientHeight));
    QPalette palette = m_client->palette();
    palette.setColor(QPalette::Window, ColorFromBgr(WindowBackColor));
    m_client->setPalette(palette);
    m_client->setAutoFillBackground(true);
    m_client->setFont(WindowFont());
    setCentralWidget(m_client);

    const QColor windowText = palette.color(QPalette::WindowText);
    const QFont gridFont = MainGridFont();
    for (int i = 1; i <= CellCount; ++i) {
        const CellPlace &place = CellPlaces[i - 1];
        auto *cell = new CellLabel(i, m_client);
        cell->setGeometry(place.pixels());
        if (place.inMainGrid)
            cell->setFont(gridFont);
        cell->setColors(ColorFromBgr(WindowBackColor), windowText);
        connect(cell, &CellLabel::hovered, this, &TableWindow::cellHovered);
        connect(cell, &CellLabel::clicked, this, &TableWindow::cellClicked);
        m_cells[i - 1] = cell;
    }

    m_quickInfo = new QLabel(m_client);
    m_quickInfo->setObjectName(QStringLiteral("lblQuickInfo"));
    m_quickInfo->setTextFormat(Qt::PlainText);
    m_quickInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_quickInfo->setGeometry(QuickInfoPlace.pixels());

    // The window follows its fixed client area (and a menu bar, if one is added).
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setGeometry(QRect(QPoint(Pixels(look.left), Pixels(look.top)), sizeHint()));
}

QLabel *TableWindow::cell(int i) const
{
    return m_cells[i - 1];
}

QLabel *TableWindow::quickInfoLabel() const
{
    return m_quickInfo;
}

QColor TableWindow::cellBackColor(int i) const
{
    return m_cells[i - 1]->backColor();
}

QColor TableWindow::cellForeColor(int i) const
{
    return m_cells[i - 1]->foreColor();
}

void TableWindow::setCellColors(int i, const QColor &back, const QColor &fore)
{
    m_cells[i - 1]->setColors(back, fore);
}

void RefreshCells(TableWindow &window, const ElementDocument &document)
{
    const bool viewer = window.variant() == TableVariant::Viewer;
    for (int i = 1; i <= CellCount; ++i) {
        const ElementRecord &record = document.record(i);
        QLabel *cell = window.cell(i);
        if (viewer) {
            // Only -1 (all bits set) hides; every other value shows the cell.
            const bool shown = static_cast<qint16>(~record.hidden) != 0;
            cell->setEnabled(shown);
            cell->setVisible(shown);
        }
        cell->setText(record.symbol);
        window.setCellColors(i, ColorFromBgr(record.backColor), ColorFromBgr(record.foreColor));
    }
}

}  // namespace fj
