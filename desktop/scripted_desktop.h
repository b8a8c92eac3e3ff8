#pragma once

// A Desktop for tests: answers each kind of dialog from its own queue and records
// every call in order. A dialog that finds its queue empty is an unexpected dialog:
// it is recorded in unexpected() and answered with the cancelling answer, so a test
// fails with a message instead of hanging. The test rigs check faults() when they are
// torn down: an unexpected dialog or an answer nobody asked for fails the test.

#include "desktop.h"

#include <QImage>
#include <QRect>
#include <QList>
#include <QMimeData>

#include <deque>
#include <memory>
#include <variant>

namespace fj {

class ScriptedDesktop : public Desktop {
public:
    // What was asked, in order.
    struct Call {
        enum Kind { Message, Input, FileDialog, StartProgram, EndProgram, ColorDialog, Print, PrintPreview, Export } kind;
        MessageRequest message;        // Message
        InputRequest input;            // Input
        FileDialogRequest fileDialog;  // FileDialog
        QString program;               // StartProgram
        QStringList arguments;         // StartProgram
        ColorRequest color;            // ColorDialog
        QString printTitle;            // Print, PrintPreview
        ExportRequest exportRequest{}; // Export
    };

    // Scripting: answers are taken first in, first out, per dialog kind.
    void answerMessage(MessageAnswer answer) { m_messageAnswers.push_back(answer); }
    void answerInput(const QString &text) { m_inputAnswers.push_back(text); }
    void answerFile(const QString &path) { m_fileAnswers.push_back(path); }
    void cancelFile() { m_fileAnswers.push_back(std::nullopt); }
    void answerColor(quint32 rgb) { m_colorAnswers.push_back(rgb); }
    void cancelColor() { m_colorAnswers.push_back(std::nullopt); }
    // A print dialog accepted prints onto a white page of printPageSize() pixels.
    void answerPrint(bool print) { m_printAnswers.push_back({print ? PrintOutcome::Printed : PrintOutcome::Cancelled}); }
    // A print dialog that fails, or that cannot be shown, with this answer.
    void answerPrint(const PrintAnswer &answer) { m_printAnswers.push_back(answer); }
    // A print preview shows its page (previewedPages()), then ends printed or closed.
    void answerPrintPreview(const PrintAnswer &answer) { m_previewAnswers.push_back(answer); }
    // The export dialog: accepted with these choices, or cancelled.
    void answerExport(const ExportAnswer &answer) { m_exportAnswers.push_back(answer); }
    void cancelExport() { m_exportAnswers.push_back(std::nullopt); }
    // The screen; its available area is the whole screen unless set after it.
    void setScreenSize(QSize size)
    {
        m_screen = size;
        m_available = QRect(QPoint(0, 0), size);
    }
    void setAvailableArea(const QRect &area) { m_available = area; }
    // The desktop's scale: the screen set above is then in scaled pixels.
    void setScreenScale(double scale) { m_scale = scale; }
    void setStartProgramResult(bool started) { m_startResult = started; }
    // Two scripted desktops that share one clipboard, as two programs on one desktop do.
    void shareClipboard(ScriptedDesktop &other) { m_clipboard = other.m_clipboard; }

    // Recording.
    const QList<Call> &calls() const { return m_calls; }
    QList<MessageRequest> messages() const;
    QStringList messageTexts() const;
    const QStringList &unexpected() const { return m_unexpected; }
    const QList<QImage> &printedPages() const { return m_printed; }
    const QList<QImage> &previewedPages() const { return m_previewed; }
    // A4 in landscape at 96 dots per inch.
    static QSize printPageSize() { return QSize(1123, 794); }
    // The part of it a printer reaches: all but a quarter inch along each edge. The
    // page is painted in the page's coordinates, given this as the printable area.
    static QRect printableArea() { return QRect(QPoint(0, 0), printPageSize()).adjusted(24, 24, -24, -24); }
    bool ended() const { return m_ended; }
    bool scriptUsedUp() const;  // every scripted answer has been taken
    // One line per unexpected dialog and per kind of scripted answer left unused;
    // empty when the script went exactly as written.
    QStringList faults() const;
    void clear();               // forgets calls, answers and unexpected dialogs

    MessageAnswer messageBox(const MessageRequest &request) override;
    QString inputBox(const InputRequest &request) override;
    std::optional<QString> fileDialog(const FileDialogRequest &request) override;
    std::optional<quint32> colorDialog(const ColorRequest &request) override;
    PrintAnswer printDialog(const PrintRequest &request) override;
    PrintAnswer printPreview(const PrintRequest &request) override;
    std::optional<ExportAnswer> exportDialog(const ExportRequest &request) override;
    const QMimeData *clipboard() override { return m_clipboard->get(); }
    void setClipboard(std::unique_ptr<QMimeData> data) override { *m_clipboard = std::move(data); }
    QSize screenSize() override { return m_screen; }
    double screenScale() override { return m_scale; }
    QRect availableArea() override { return m_available; }
    bool startProgram(const QString &program, const QStringList &arguments) override;
    void endProgram() override;

private:
    std::deque<MessageAnswer> m_messageAnswers;
    std::deque<QString> m_inputAnswers;
    std::deque<std::optional<QString>> m_fileAnswers;
    std::deque<std::optional<quint32>> m_colorAnswers;
    std::deque<PrintAnswer> m_printAnswers;
    std::deque<PrintAnswer> m_previewAnswers;
    std::deque<std::optional<ExportAnswer>> m_exportAnswers;
    QList<QImage> m_printed;
    QList<QImage> m_previewed;
    QList<Call> m_calls;
    QStringList m_unexpected;
    std::shared_ptr<std::unique_ptr<QMimeData>> m_clipboard = std::make_shared<std::unique_ptr<QMimeData>>();
    QSize m_screen{1920, 1080};
    QRect m_available{0, 0, 1920, 1080};
    double m_scale = 1;
    bool m_startResult = true;
    bool m_ended = false;
};

}  // namespace fj
