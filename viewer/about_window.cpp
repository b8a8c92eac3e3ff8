/*
 * Builds a small fixed-size dialog from hand-placed labels and one button, and turns what the user
 * does with it into signals. The button's click and reject() both end in okayed, which leaves the
 * window showing until a receiver acts. Closing emits closed and then destroys the dialog, and its
 * child widgets go with it.
 */
#include "about_window.h"

#include "cell_layout.h"
#include "program_icon.h"
#include "table_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace fj {

namespace {

QLabel *AddLabel(QWidget *parent, const char *name, const QString &text, QRect place, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1StringView(name));
    // Set before the text, so that a translation holding markup characters is shown as written,
    // not read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(alignment);
    label->setGeometry(place);
    return label;
}

}  // namespace

AboutWindow::AboutWindow(QWidget *tableWindow)
    : QDialog(tableWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("Lumora - About"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setGeometry(TwipsRect(5025, 1755, 4890, 2685));
    setFixedSize(size());
    setFont(WindowFont());

    const QRect iconPlace = TwipsRect(240, 270, 495, 495);
    auto *snowFlake = new QLabel(this);
    snowFlake->setObjectName(QStringLiteral("pctSnowFlake"));
    snowFlake->setGeometry(iconPlace);
    snowFlake->setPixmap(ProgramPixmap(iconPlace.width()));

    QLabel *name = AddLabel(this, "lblForjan", QStringLiteral("Lumora"), TwipsRect(720, 240, 855, 615),
                            Qt::AlignCenter);
    QFont nameFont = SerifFont();
    nameFont.setItalic(true);
    name->setFont(nameFont);

    AddLabel(this, "lblDescription(0)", tr("View the Periodic Table of"),
             TwipsRect(1800, 360, 2895, 255), Qt::AlignHCenter | Qt::AlignTop);
    AddLabel(this, "lblDescription(3)", tr("Elements the way you want to see it!"),
             TwipsRect(1800, 600, 2895, 255), Qt::AlignHCenter | Qt::AlignTop);
    QLabel *compatibility = AddLabel(
        this, "lblDescription(1)",
        tr("This version of Lumora, LU1.0 is compatible with FJDv1.0 files created by FJ1.0"),
        TwipsRect(240, 1080, 4455, 495), Qt::AlignLeft | Qt::AlignTop);
    compatibility->setWordWrap(true);

    auto *okay = new QPushButton(tr("&Okay"), this);
    okay->setObjectName(QStringLiteral("cmdOkay"));
    okay->setGeometry(TwipsRect(3360, 2160, 1215, 375));
    okay->setDefault(true);
    connect(okay, &QPushButton::clicked, this, &AboutWindow::okayed);
}

// The base reject() would hide the dialog itself; leaving it out keeps that decision with whoever
// receives okayed.
void AboutWindow::reject()
{
    emit okayed();
}

bool AboutWindow::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // One activation can bring both WindowActivate and FocusIn, so receivers must accept activated
    // twice in a row.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::FocusIn)
        emit activated();
    else if (event->type() == QEvent::WindowDeactivate)
        emit deactivated();
    return handled;
}

// QDialog's own closeEvent is not called: it would go through reject(), which hides nothing here,
// and then ignore the close because the window is still visible. The object still exists while
// closed is emitted; WA_DeleteOnClose deletes it afterwards.
void AboutWindow::closeEvent(QCloseEvent *event)
{
    // The close box is not Escape: the window goes away for good.
    event->accept();
    emit closed();
}

void AboutWindow::paintEvent(QPaintEvent *)
{
    // The 269 x 45 picture under the controls: a frosty band fading into the window.
    QPainter painter(this);
    const QRect band(0, 0, 269, 45);
    QLinearGradient frost(band.topLeft(), band.topRight());
    frost.setColorAt(0.0, QColor(0xdc, 0xee, 0xfc));
    // Read from the palette at each paint, so the right end matches the window's current colour.
    frost.setColorAt(1.0, palette().color(QPalette::Window));
    painter.fillRect(band, frost);
}

}  // namespace fj
