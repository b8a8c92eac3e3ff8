#pragma once

// The one door between the programs' logic and the desktop: every modal dialog,
// the screen size, starting another program and ending this one go through a
// Desktop. The programs get a QtDesktop; tests get a ScriptedDesktop that answers
// from a script and records what was asked, so no test ever waits on a dialog.

#include <QCoreApplication>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QMimeData;
class QPainter;
class QWidget;

namespace fj {

enum class MessageIcon { None, Exclamation };

enum class MessageButtons { Ok, YesNo, YesNoCancel };

// The button a message box was answered with.
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
    QString text{};
    QString title{};
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    int defaultButton = 1;     // 1-based position among the buttons: 2 is "No" in Yes/No/Cancel
    bool systemModal = false;  // stays above the windows of every program
    bool operator==(const MessageRequest &) const = default;
};

struct InputRequest {
    QString prompt{};
    QString title{};
    QString initialText{};
    bool masked = false;  // shows no typed character, the initial text included
    bool operator==(const InputRequest &) const = default;
};

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QString filter{};           // "Description|pattern|Description|pattern", first pair preselected
    QString fileName{};         // the name the dialog proposes
    QString folder{};           // where the dialog starts; a relative fileName is taken from here
    QWidget *owner = nullptr;   // the window that asked: the dialog opens over it
    QStringList places{};       // folders offered beside the dialog's own places, for a quick step there
    bool operator==(const FileDialogRequest &) const = default;
};

struct ColorRequest {
    QString title;
    quint32 initial = 0;  // the colour the dialog starts with, 0xRRGGBB
    bool operator==(const ColorRequest &) const = default;
};

struct PrintRequest {
    QString title;  // the print dialog's title
    // Paints the one page: `page` is the printable area, in the painter's coordinates.
    std::function<void(QPainter &painter, const QRectF &page)> paintPage;
};

// How a print dialog ended. Failed: the user chose a printer that could not be printed
// on; Unavailable: there is no print dialog to show (its module could not be opened).
enum class PrintOutcome { Printed, Cancelled, Failed, Unavailable };

struct PrintAnswer {
    PrintOutcome outcome = PrintOutcome::Cancelled;
    QString problem{};  // for Failed and Unavailable: what went wrong, in the system's words
};

// One form the export dialog offers: "Web page", "html"; a scalable form takes a scale.
struct ExportFormChoice {
    QString description{};
    QString extension{};  // without the dot
    bool scalable = false;
    bool operator==(const ExportFormChoice &) const = default;
};

struct ExportRequest {
    QString title{};
    QString fileName{};  // the path the dialog proposes; its extension picks the form
    QList<ExportFormChoice> forms{};
    bool legend = false;           // the legend box is ticked at the start
    bool legendAvailable = false;  // the table names a colour: else the box is off and cannot be ticked
    double scale = 1;              // for a scalable form, from minScale to maxScale
    double minScale = 1;
    double maxScale = 1;
    QWidget *owner = nullptr;
};

struct ExportAnswer {
    QString path{};  // the form is told by its extension
    double scale = 1;
    bool legend = false;
    bool operator==(const ExportAnswer &) const = default;
};

// The filter every FJD file dialog of both programs uses.
inline QString FjdFileFilter()
{
    return QCoreApplication::translate("fj::Desktop", "Forjan Files") + QStringLiteral(" (*.fjd)|*.fjd|")
           + QCoreApplication::translate("fj::Desktop", "All Files") + QStringLiteral(" (*.*)|*.*");
}

class Desktop {
public:
    virtual ~Desktop() = default;

    // Modal message box: the button it was answered with.
    virtual MessageAnswer messageBox(const MessageRequest &request) = 0;

    // Modal input box; the entered text on OK, the empty text on Cancel.
    virtual QString inputBox(const InputRequest &request) = 0;

    // Modal file dialog; the chosen path, or nothing when the user cancelled.
    // A save dialog never asks about overwriting: the caller asks its own question.
    virtual std::optional<QString> fileDialog(const FileDialogRequest &request) = 0;

    // Modal colour dialog; the chosen colour as 0xRRGGBB, or nothing when cancelled.
    virtual std::optional<quint32> colorDialog(const ColorRequest &request) = 0;

    // Modal print dialog; when the user accepts it, prints one page painted by
    // request.paintPage. Nothing is printed unless the answer is Printed.
    virtual PrintAnswer printDialog(const PrintRequest &request) = 0;

    // Modal print preview of the one page request.paintPage paints, from which the user
    // may print it: Printed when they did, Cancelled when they closed the preview.
    virtual PrintAnswer printPreview(const PrintRequest &request) = 0;

    // Modal export dialog: where to, and the choices of the form; nothing when the user
    // cancelled. It never asks about replacing a file: the caller asks its own question.
    virtual std::optional<ExportAnswer> exportDialog(const ExportRequest &request) = 0;

    // The desktop's clipboard: what it holds now (null when nothing; it stays the
    // desktop's and lasts until the clipboard next changes), and new content for it.
    virtual const QMimeData *clipboard() = 0;
    virtual void setClipboard(std::unique_ptr<QMimeData> data) = 0;

    // Size of the primary screen in device-independent pixels.
    virtual QSize screenSize() = 0;

    // The primary screen's scale: device pixels to one device-independent pixel (1.5
    // on a 1920 x 1080 display the desktop scales to 1280 x 720).
    virtual double screenScale() = 0;

    // The part of the primary screen windows may use, without panels and docks, in
    // device-independent pixels.
    virtual QRect availableArea() = 0;

    // Starts another program without a shell; true when it started.
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;

    // Closes every window of the program and makes it end. The caller returns at once
    // after this call; the program's main loop does not run (again).
    virtual void endProgram() = 0;
};

}  // namespace fj
