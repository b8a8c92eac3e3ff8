#include "viewer_description_window.h"

#include "cell_layout.h"
#include "grid_accessibility.h"
#include "line_breaks.h"
#include "table_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <cmath>

namespace fj {

namespace {

constexpr int EntryLeft = 2040;
constexpr int EntryWidth = 4335;
constexpr int FirstTop = 120;
constexpr int LinePitch = 360;

QString IndexedName(const char *name, int k)
{
    return QStringLiteral("%1(%2)").arg(QLatin1StringView(name)).arg(k);
}

// A box that shows text and nothing else: no caret, no selection, the focus only from
// the keyboard (a screen reader's user reading the window).
void MakeDisplayOnly(QWidget *box)
{
    box->setFocusPolicy(Qt::TabFocus);
    box->setContextMenuPolicy(Qt::NoContextMenu);
}

}  // namespace

ViewerDescriptionWindow::ViewerDescriptionWindow(QWidget *tableWindow)
    // A dialog-type window over the table, not a tool window: a window manager may hide
    // a program's tool windows while another program is active (KWin does by default).
    : QWidget(tableWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDescription"));
    setWindowTitle(tr("Forjan - Element Properties"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Showing it while the pointer moves over the table must not take the focus away.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setGeometry(TwipsRect(4275, 6450, 6585, 4125));
    setFixedSize(size());
    setFont(WindowFont());

    for (int k = 1; k <= EntryCount; ++k) {
        const int top = FirstTop + (k - 1) * LinePitch;
        auto *topic = new QLabel(this);
        topic->setObjectName(IndexedName("lblDataTopic", k));
        topic->setTextFormat(Qt::PlainText);
        topic->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        topic->setGeometry(TwipsRect(-120, top, 2055, 255));
        topic->setText(EntryTopic(k) + QStringLiteral(" :"));
        m_topics[k - 1] = topic;
        if (k == EntryCount)
            break;
        auto *line = new QLineEdit(this);
        line->setObjectName(IndexedName("txtElementEntry", k));
        line->setReadOnly(true);
        // Nothing to select or copy: the box only shows.
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        MakeDisplayOnly(line);
        line->setGeometry(TwipsRect(EntryLeft, top, EntryWidth, 315));
        m_lines[k - 1] = line;
    }

    m_comments = new QPlainTextEdit(this);
    m_comments->setObjectName(IndexedName("txtElementEntry", EntryCount));
    m_comments->setReadOnly(true);
    m_comments->setTextInteractionFlags(Qt::NoTextInteraction);
    m_comments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MakeDisplayOnly(m_comments);
    m_comments->setGeometry(TwipsRect(EntryLeft, 2640, EntryWidth, 1095));

    m_byLine = new QLabel(this);
    m_byLine->setObjectName(QStringLiteral("lblByLine"));
    m_byLine->setTextFormat(Qt::PlainText);
    m_byLine->setGeometry(TwipsRect(120, 3840, 5175, 255));

    ReadAsDialog(this);
    m_ownSize = size();
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        m_ownPlaces.emplace_back(child, child->geometry());
}

void ViewerDescriptionWindow::setScale(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    const auto at = [scale](int pixels) { return int(std::lround(pixels * scale)); };
    // Edges are scaled, not widths, so boxes that touch still touch after rounding. QRect's second
    // point is inclusive, hence the - 1. At scale 1.5 a box with left 11 and width 11 covers 17 to
    // 32, and one starting at 22 moves to 33.
    for (const auto &[child, place] : m_ownPlaces)
        child->setGeometry(QRect(QPoint(at(place.left()), at(place.top())),
                                 QPoint(at(place.left() + place.width()) - 1, at(place.top() + place.height()) - 1)));
    // The boxes inherit the window's font, so setting it here scales their text too.
    QFont font = WindowFont();
    font.setPointSizeF(font.pointSizeF() * scale);
    setFont(font);
    setFixedSize(at(m_ownSize.width()), at(m_ownSize.height()));
}

void ViewerDescriptionWindow::showRecord(const ElementRecord &record, const FileHeaderRecord &header)
{
    for (int k = 1; k < EntryCount; ++k) {
        QLineEdit *line = m_lines[k - 1];
        const QString text = u' ' + record.entry(k);
        // A new box holds no text, which differs from the lone blank of an empty entry, so the
        // first call names that box too.
        if (line->text() != text) {
            line->setText(text);
            // Show the beginning of a text longer than the box.
            line->setCursorPosition(0);
            // Read as "topic: value", without the blank that only spaces the text from the frame.
            line->setAccessibleName(EntryAccessibleName(k, record.entry(k)));
        }
    }
    // toPlainText() gives line breaks as LF. Text in another form would never compare equal and
    // would be set again on each call, losing the scroll position.
    const QString comments = u' ' + LfLineBreaks(record.entry(EntryCount));
    if (m_comments->toPlainText() != comments) {
        m_comments->setPlainText(comments);
        m_comments->setAccessibleName(EntryAccessibleName(EntryCount, record.entry(EntryCount)));
    }
    m_byLine->setText(ByLine(header.authorName, header.dateText));
}

// k runs from 1 to EntryCount. The text keeps the leading blank that showRecord() adds.
QString ViewerDescriptionWindow::entryText(int k) const
{
    return k < EntryCount ? m_lines[k - 1]->text() : m_comments->toPlainText();
}

QWidget *ViewerDescriptionWindow::entryBox(int k) const
{
    return k < EntryCount ? static_cast<QWidget *>(m_lines[k - 1]) : m_comments;
}

void ViewerDescriptionWindow::takeReaderFocus()
{
    show();
    raise();
    activateWindow();
    m_lines[0]->setFocus(Qt::OtherFocusReason);
}

void ViewerDescriptionWindow::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_F6 || event->key() == Qt::Key_Escape) && event->modifiers() == Qt::NoModifier) {
        event->accept();
        emit leaveRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ViewerDescriptionWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        emit activated();
    return handled;
}

void ViewerDescriptionWindow::closeEvent(QCloseEvent *event)
{
    // The base class handles the event first, so a refused close emits nothing. Qt defers the
    // deletion, so the window still exists while directly connected slots run.
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

}  // namespace fj
