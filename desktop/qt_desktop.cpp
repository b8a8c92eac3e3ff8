/*
 * Carries out the program's requests to the desktop with Qt's dialogs, clipboard, screens and
 * processes. Each dialog is built from its request, run modally until the user closes it, and its
 * result turned into the program's own answer type, with an empty value for a cancelled one.
 * Printing goes through a plugin that is loaded on first use and kept in a member; when it cannot
 * be had, the reason travels back as the answer. Ending the program sets a flag that start-up code
 * can ask for, besides closing the windows and leaving the event loop.
 */
#include "qt_desktop.h"

#include "table/shown_text.h"

#include "dialog_place.h"
#include "line_breaks.h"
#include "print_plugin.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPluginLoader>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace fj {

namespace {

// The window a dialog belongs to: the active one, if the program has one.
QWidget *DialogParent()
{
    return QApplication::activeWindow();
}

// The order of each list matters: messageBox counts its default button along it.
QList<QMessageBox::StandardButton> ButtonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return {QMessageBox::Ok};
    case MessageButtons::YesNo:
        return {QMessageBox::Yes, QMessageBox::No};
    case MessageButtons::YesNoCancel:
        return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    }
    // Reached only by a value outside the enumeration; the box then still has a button to close
    // it.
    return {QMessageBox::Ok};
}

MessageAnswer AnswerOf(int clicked, MessageButtons buttons)
{
    switch (clicked) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        // Closed without a button: the answer that changes least.
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    }
}

}  // namespace

QString QtFileFilter(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    // The pieces go in pairs, so a last piece without a partner is dropped and an empty filter
    // gives an empty result. "Tables (*.fjd)|*.fjd|All (*.*)|*.*" becomes "Tables (*.fjd);;All
    // (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        QString pattern = parts[i + 1];
        // Qt separates the patterns of one entry with spaces: "*.bmp;*.png" becomes "*.bmp *.png".
        pattern.replace(u';', u' ');
        if (pattern == QStringLiteral("*.*")) {
            description.replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
            pattern = QStringLiteral("*");
        }
        // Qt reads the patterns from the parentheses of the description.
        if (!description.contains(u'(' + pattern + u')'))
            description += QStringLiteral(" (") + pattern + u')';
        entries.append(description);
    }
    return entries.join(QStringLiteral(";;"));
}

MessageAnswer QtDesktop::messageBox(const MessageRequest &request)
{
    QMessageBox box(DialogParent());
    box.setWindowTitle(request.title);
    // Left to itself Qt guesses the format, and a text that looks like HTML would be shown as
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(LfLineBreaks(WithFormatMarked(request.text)));
    box.setIcon(request.icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon);
    const QList<QMessageBox::StandardButton> buttons = ButtonsOf(request.buttons);
    for (const QMessageBox::StandardButton button : buttons)
        box.addButton(button);
    // The request counts buttons from 1: with YesNo, 2 gives index 1, which is No. A number
    // outside the list, such as 0, leaves the choice of default to Qt.
    const int defaultIndex = request.defaultButton - 1;
    if (defaultIndex >= 0 && defaultIndex < buttons.size())
        box.setDefaultButton(buttons[defaultIndex]);
    if (request.systemModal) {
        box.setWindowModality(Qt::ApplicationModal);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    return AnswerOf(box.exec(), request.buttons);
}

QString QtDesktop::inputBox(const InputRequest &request)
{
    QInputDialog dialog(DialogParent());
    dialog.setWindowTitle(request.title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(request.prompt);
    // The input dialog has no text format of its own to set, so its labels are reached as
    // children, to show the prompt literally.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    dialog.setTextEchoMode(request.masked ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setTextValue(request.initialText);
    // Cancel gives a null string. An accepted empty field is empty too, so a caller testing only
    // isEmpty() cannot tell the two apart.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

std::optional<QString> QtDesktop::fileDialog(const FileDialogRequest &request)
{
    QFileDialog dialog(request.owner ? request.owner : DialogParent());
    dialog.setNameFilter(QtFileFilter(request.filter));
    if (request.kind == FileDialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The callers ask their own question before replacing a file.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (!request.places.isEmpty()) {
        // Starts from the sidebar Qt already offers, since setSidebarUrls replaces the whole list,
        // and adds only the places not yet in it.
        QList<QUrl> places = dialog.sidebarUrls();
        for (const QString &place : request.places)
            if (!places.contains(QUrl::fromLocalFile(place)))
                places.append(QUrl::fromLocalFile(place));
        dialog.setSidebarUrls(places);
    }
    // Centred over the window that asked, large enough for its columns, on the screen:
    // some window managers leave a dialog where it is mapped, the screen's corner.
    const QWidget *owner = request.owner ? request.owner->window() : nullptr;
    // The empty rectangle tells DialogPlace that there is no visible window to centre over. The
    // active window, though it may be the dialog's parent, is not used for placing.
    const QRect ownerFrame = owner && owner->isVisible() ? owner->frameGeometry() : QRect();
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // Each side is at least the given minimum: a hint of 600 x 500 becomes 760 x 500.
        const QSize wanted = dialog.sizeHint().expandedTo(QSize(760, 480));
        dialog.setGeometry(DialogPlace(ownerFrame, wanted, screen->availableGeometry()));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<quint32> QtDesktop::colorDialog(const ColorRequest &request)
{
    QColorDialog dialog(QColor::fromRgb(QRgb(request.initial)), DialogParent());
    dialog.setWindowTitle(request.title);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Drops the alpha byte, which rgb() sets to 0xFF for an opaque colour: red comes as 0xFFFF0000
    // and is returned as 0x00FF0000.
    return quint32(dialog.selectedColor().rgb() & 0xFFFFFF);
}

QtDesktop::QtDesktop(QString printModule) : m_printModule(std::move(printModule))
{
}

// Writes *why only when it returns null. Only success is remembered: after a failure the next
// print tries the module again.
PrintDialogPlugin *QtDesktop::printPlugin(PrintAnswer *why)
{
    if (!m_printPlugin) {
        if (m_printModule.isEmpty()) {
            *why = {PrintOutcome::Unavailable, QStringLiteral("no print module")};
            return nullptr;
        }
        QPluginLoader loader(m_printModule);
        const QJsonObject metaData = loader.metaData();  // read from the file, without loading it
        const QString iid = metaData.value(QStringLiteral("IID")).toString();
        // The interface is compared before instance() loads the library, so a module with another
        // interface is refused without running any of its code. Empty metadata passes on to
        // instance(), whose error text then gives the reason.
        if (!metaData.isEmpty() && iid != QStringLiteral(FJ_PRINT_DIALOG_IID)) {
            *why = {PrintOutcome::Unavailable,
                    QStringLiteral("%1: its interface is %2, not %3").arg(m_printModule, iid, QStringLiteral(FJ_PRINT_DIALOG_IID))};
            return nullptr;
        }
        // The plugin stays loaded once loaded.
        m_printPlugin = qobject_cast<PrintDialogPlugin *>(loader.instance());
        if (!m_printPlugin) {
            // Qt's error text often names the file already; the path is put in front only where it
            // does not.
            const QString reason = loader.errorString();
            *why = {PrintOutcome::Unavailable,
                    reason.contains(m_printModule) ? reason : QStringLiteral("%1: %2").arg(m_printModule, reason)};
        }
    }
    return m_printPlugin;
}

PrintAnswer QtDesktop::printDialog(const PrintRequest &request)
{
    PrintAnswer why;
    PrintDialogPlugin *plugin = printPlugin(&why);
    // A null plugin means that printPlugin has filled in the reason, which becomes the answer.
    return plugin ? plugin->printDialog(request) : why;
}

PrintAnswer QtDesktop::printPreview(const PrintRequest &request)
{
    PrintAnswer why;
    PrintDialogPlugin *plugin = printPlugin(&why);
    return plugin ? plugin->printPreview(request) : why;
}

const QMimeData *QtDesktop::clipboard()
{
    // The data remains the clipboard's: the caller must not delete it, nor keep the pointer once
    // the clipboard may have changed.
    return QGuiApplication::clipboard()->mimeData();
}

void QtDesktop::setClipboard(std::unique_ptr<QMimeData> data)
{
    QGuiApplication::clipboard()->setMimeData(data.release());  // the clipboard takes it
}

QSize QtDesktop::screenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without any screen there is nothing to warn about.
    return screen ? screen->size() : QSize(1024, 768);
}

double QtDesktop::screenScale()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

QRect QtDesktop::availableArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), screenSize());
}

bool QtDesktop::startProgram(const QString &program, const QStringList &arguments)
{
    // Detached, so the started program lives on when this one ends. The result tells only whether
    // it started.
    return QProcess::startDetached(program, arguments);
}

void QtDesktop::endProgram()
{
    // Set before the windows close, so that code run by their closing already sees ended() as
    // true.
    m_ended = true;
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

}  // namespace fj
