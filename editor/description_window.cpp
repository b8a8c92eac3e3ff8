/*
 * Builds a fixed-size window of read-only boxes once, then keeps it in step with the states handed
 * to mirror. m_shown holds the state last mirrored, and mirror compares each part with it so that
 * only widgets whose text differs are touched. Entries are numbered from 1 in object names and
 * accessible names but stored from 0, and the last one has a multi-line box of its own, m_entry8.
 */
#include "description_window.h"

#include "cell_layout.h"
#include "grid_accessibility.h"
#include "multi_line_text.h"
#include "table_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace fj {

namespace {

QString Indexed(const char *name, int i)
{
    // Only the suffix goes through arg, so "lblDataTopic" and 3 give "lblDataTopic(3)" whatever
    // the name holds.
    return QString::fromLatin1(name) + QStringLiteral("(%1)").arg(i);
}

}  // namespace

DescriptionWindow::DescriptionWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmDescription"));
    setWindowTitle(tr("Forjan - Element Properties"));
    // A dialog-type window, not a tool window: a window manager may hide a program's
    // tool windows while another program is active (KWin does by default), and this
    // one must stay in view beside the other program's windows.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Showing the window leaves the focus where the user is working.
    setAttribute(Qt::WA_ShowWithoutActivating);
    ReadAsDialog(this);
    setFont(WindowFont());
    setGeometry(TwipsRect(2085, 6315, 5490, 4155));
    // Takes the size set on the line before, so it must follow setGeometry.
    setFixedSize(size());

    // Has to come before the boxes are built, as they take their first text from it.
    m_shown = InitialDescriptionState();
    for (int k = 1; k <= EntryCount; ++k) {
        // Rows lie 360 twips apart: row 1 at 120, row 7 at 2280. The eighth box follows at 2640
        // and, 1095 high, ends at 3735, above the by-line at 3840.
        const int top = 120 + 360 * (k - 1);
        auto *topic = new QLabel(this);
        topic->setObjectName(Indexed("lblDataTopic", k));
        // Left to itself, a label would guess the format and could read a topic with tags in it as
        // rich text.
        topic->setTextFormat(Qt::PlainText);
        topic->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        topic->setGeometry(TwipsRect(120, top, 2055, 255));
        m_topics[std::size_t(k - 1)] = topic;
        if (k < EntryCount) {
            auto *box = new QLineEdit(m_shown.entries[std::size_t(k - 1)], this);
            box->setObjectName(Indexed("txtElementEntry", k));
            box->setReadOnly(true);
            box->setGeometry(TwipsRect(2280, top, 3015, 285));
            box->setCursorPosition(0);
            m_entries[std::size_t(k - 1)] = box;
        }
    }
    m_entry8 = new QPlainTextEdit(this);
    m_entry8->setObjectName(Indexed("txtElementEntry", EntryCount));
    m_entry8->setReadOnly(true);
    m_entry8->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_entry8->setTabChangesFocus(true);
    m_entry8->setGeometry(TwipsRect(2280, 120 + 360 * 7, 3015, 1095));
    SetRecordText(m_entry8, m_shown.entries[EntryCount - 1]);

    // Shown as plain text: a maker called "<your name>" must read exactly so.
    m_byLine = new QPlainTextEdit(this);
    m_byLine->setObjectName(QStringLiteral("txtByLine"));
    m_byLine->setReadOnly(true);
    m_byLine->setTabChangesFocus(true);
    m_byLine->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_byLine->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_byLine->setGeometry(TwipsRect(120, 3840, 5175, 375));
    m_byLine->setPlainText(m_shown.byLine);
    // Every box needs its name here, because mirror renames only those whose entry changes.
    for (int k = 1; k <= EntryCount; ++k)
        SetAccessibleName(k < EntryCount ? static_cast<QWidget *>(m_entries[std::size_t(k - 1)]) : m_entry8,
                          EntryAccessibleName(k, m_shown.entries[std::size_t(k - 1)]));
}

void DescriptionWindow::mirror(const DescriptionState &state)
{
    if (state == m_shown)
        return;
    for (int k = 1; k <= EntryCount; ++k) {
        const auto i = std::size_t(k - 1);
        if (state.topics[i] != m_shown.topics[i])
            m_topics[i]->setText(state.topics[i]);
        if (state.entries[i] == m_shown.entries[i])
            continue;
        if (k < EntryCount) {
            m_entries[i]->setText(state.entries[i]);
            // setText leaves the cursor at the end, which would scroll a long entry to its tail;
            // position 0 shows its beginning.
            m_entries[i]->setCursorPosition(0);
        } else {
            SetRecordText(m_entry8, state.entries[i]);
        }
        // Assistive technology reads each preview box as "topic: value".
        SetAccessibleName(k < EntryCount ? static_cast<QWidget *>(m_entries[i]) : m_entry8,
                          EntryAccessibleName(k, state.entries[i]));
    }
    if (state.byLine != m_shown.byLine)
        m_byLine->setPlainText(state.byLine);
    // Stored last: the comparisons above need the old state, and storing it sooner would make
    // every part look unchanged.
    m_shown = state;
}

}  // namespace fj
