#include "toolbox_window.h"

#include "table/shown_text.h"

#include "cell_layout.h"
#include "program_icon.h"
#include "table_window.h"

#include <QFont>
#include <QKeySequence>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace fj {

namespace {

constexpr std::array<const char *, TaskCount> TaskCaptions{
    QT_TRANSLATE_NOOP("fj::ToolBoxWindow", "&New File"),     QT_TRANSLATE_NOOP("fj::ToolBoxWindow", "&Open File"),
    QT_TRANSLATE_NOOP("fj::ToolBoxWindow", "&Save File"),    QT_TRANSLATE_NOOP("fj::ToolBoxWindow", "Save File &As"),
    QT_TRANSLATE_NOOP("fj::ToolBoxWindow", "&View All"),     QT_TRANSLATE_NOOP("fj::ToolBoxWindow", "&Exit")};

}  // namespace

QString ToolBoxWindow::taskTip(Task task)
{
    switch (task) {
    case Task::NewFile:
        return tr("Start a new table (%1)");
    case Task::OpenFile:
        return tr("Open a table from a file (%1)");
    case Task::SaveFile:
        return tr("Save the table to its file (%1)");
    case Task::SaveFileAs:
        return tr("Save the table to a file of a new name (%1)");
    case Task::ViewAll:
        return tr("Show all the editor's windows (%1)");
    case Task::Exit:
        return tr("End the editor (%1)");
    }
    return QString();
}

ToolBoxWindow::ToolBoxWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmToolBox"));
    // "[*]" shows the mark of unsaved changes while the window is marked modified.
    setWindowTitle(QStringLiteral("Forjan[*]"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setGeometry(TwipsRect(2760, 585, 1560, 4575));
    setFixedSize(size());
    setFont(WindowFont());
    // A click on the window itself, not on a button, gives the window the focus.
    setFocusPolicy(Qt::ClickFocus);

    for (int i = 0; i < TaskCount; ++i) {
        auto *button = new QPushButton(tr(TaskCaptions[std::size_t(i)]), this);
        button->setObjectName(QStringLiteral("cmdTasks(%1)").arg(i));
        button->setGeometry(TwipsRect(120, 240 + 360 * i, 1300, 300));
        // The tip names the key of the caption's underlined letter: "... (Alt+N)".
        button->setToolTip(taskTip(Task(i)).arg(QKeySequence::mnemonic(button->text()).toString(QKeySequence::NativeText)));
        connect(button, &QPushButton::clicked, this, [this, i] { emit taskClicked(Task(i)); });
        m_tasks[std::size_t(i)] = button;
    }

    // Between the last button and the picture.
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("lblNotice"));
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_notice->setGeometry(TwipsRect(120, 2520, 1300, 960));

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(TwipsRect(120, 3600, 495, 495));
    picture->setPixmap(ProgramPixmap(Pixels(495)));

    auto *name = new QLabel(QStringLiteral("Forjan"), this);
    name->setObjectName(QStringLiteral("lblForjan"));
    name->setTextFormat(Qt::PlainText);
    name->setAlignment(Qt::AlignCenter);
    QFont font = SerifFont();
    font.setItalic(true);
    name->setFont(font);
    name->setGeometry(TwipsRect(600, 3570, 855, 615));
}

void ToolBoxWindow::showNotice(const QString &given, const QString &givenDetail)
{
    // A symbol or a file name that turns the line around is shown with its marks.
    const QString text = WithFormatMarked(given);
    const QString detail = WithFormatMarked(givenDetail);
    // A word longer than the line (a long file name) is shortened in the middle.
    const QFontMetrics metrics(m_notice->font());
    QStringList words = text.split(u' ');
    for (QString &word : words)
        word = metrics.elidedText(word, Qt::ElideMiddle, m_notice->width());
    m_notice->setText(words.join(u' '));
    m_notice->setToolTip(detail.isEmpty() ? text : detail);  // whole, where the line has too little room
    m_notice->setAccessibleName(detail.isEmpty() ? text : detail);
}

QString ToolBoxWindow::notice() const
{
    return m_notice->text();
}

}  // namespace fj
