/*
 * Plays the desktop from a script, without showing anything. Each dialog request is recorded in
 * one list of calls, in the order made, and takes the front answer of the queue for its kind. A
 * request that finds its queue empty is noted as unexpected and, as a rule, answered as if
 * cancelled, so the program under the script runs on. Afterwards faults() reports both those
 * requests and the answers left over. Pages that would be printed or previewed are painted into
 * images and kept.
 */
#include "scripted_desktop.h"

#include "table/shown_text.h"

#include <QPainter>

namespace fj {

namespace {

// The reply to a box the script did not foresee: the button that refuses, or OK where there is no
// other.
MessageAnswer CancellingAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Cancel;
    }
    return MessageAnswer::Cancel;
}

}  // namespace

QList<MessageRequest> ScriptedDesktop::messages() const
{
    QList<MessageRequest> result;
    for (const Call &call : m_calls)
        if (call.kind == Call::Message)
            result.append(call.message);
    return result;
}

QStringList ScriptedDesktop::messageTexts() const
{
    QStringList result;
    for (const MessageRequest &message : messages())
        result.append(message.text);
    return result;
}

// Looks only at leftover answers. A dialog that came without a scripted answer does not show here,
// but in faults().
bool ScriptedDesktop::scriptUsedUp() const
{
    return m_messageAnswers.empty() && m_inputAnswers.empty() && m_fileAnswers.empty() && m_colorAnswers.empty()
           && m_printAnswers.empty() && m_previewAnswers.empty() && m_exportAnswers.empty();
}

QStringList ScriptedDesktop::faults() const
{
    QStringList lines;
    for (const QString &dialog : m_unexpected)
        lines.append(QStringLiteral("unexpected ") + dialog);
    // Two file answers left over, for example, give the line "2 scripted file dialog answer(s)
    // never asked for". An empty queue adds no line.
    const auto unused = [&lines](std::size_t count, const char *kind) {
        if (count > 0)
            lines.append(QStringLiteral("%1 scripted %2 answer(s) never asked for").arg(count).arg(QLatin1String(kind)));
    };
    unused(m_messageAnswers.size(), "message box");
    unused(m_inputAnswers.size(), "input box");
    unused(m_fileAnswers.size(), "file dialog");
    unused(m_colorAnswers.size(), "colour dialog");
    unused(m_printAnswers.size(), "print dialog");
    unused(m_previewAnswers.size(), "print preview");
    unused(m_exportAnswers.size(), "export dialog");
    return lines;
}

// Empties the script as well as the records, so new answers must be queued after this call. The
// result set for startProgram is kept.
void ScriptedDesktop::clear()
{
    m_messageAnswers.clear();
    m_inputAnswers.clear();
    m_fileAnswers.clear();
    m_colorAnswers.clear();
    m_printAnswers.clear();
    m_previewAnswers.clear();
    m_exportAnswers.clear();
    m_printed.clear();
    m_previewed.clear();
    m_calls.clear();
    m_unexpected.clear();
    m_ended = false;
}

MessageAnswer ScriptedDesktop::messageBox(const MessageRequest &request)
{
    // Recorded as the user sees it.
    MessageRequest shown = request;
    shown.text = WithFormatMarked(request.text);
    // Call is filled by position, so the empty braces must keep to the order of its fields:
    // message, input, file dialog, program, arguments, colour, title.
    Call call{Call::Message, shown, {}, {}, {}, {}, {}, {}};
    m_calls.append(call);
    // A box with only OK needs no script: OK is its only answer.
    if (request.buttons == MessageButtons::Ok && m_messageAnswers.empty())
        return MessageAnswer::Ok;
    // While answers are queued, an OK box takes the front one like any other box; a script with
    // later answers must therefore count it too.
    if (m_messageAnswers.empty()) {
        m_unexpected.append(QStringLiteral("message box: ") + request.text);
        return CancellingAnswer(request.buttons);
    }
    const MessageAnswer answer = m_messageAnswers.front();
    m_messageAnswers.pop_front();
    return answer;
}

QString ScriptedDesktop::inputBox(const InputRequest &request)
{
    m_calls.append(Call{Call::Input, {}, request, {}, {}, {}, {}, {}});
    // The empty string is what the real input box gives on Cancel.
    if (m_inputAnswers.empty()) {
        m_unexpected.append(QStringLiteral("input box: ") + request.prompt);
        return QString();
    }
    const QString answer = m_inputAnswers.front();
    m_inputAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedDesktop::fileDialog(const FileDialogRequest &request)
{
    m_calls.append(Call{Call::FileDialog, {}, {}, request, {}, {}, {}, {}});
    if (m_fileAnswers.empty()) {
        m_unexpected.append(QStringLiteral("file dialog proposing: ") + request.fileName);
        return std::nullopt;
    }
    // A scripted empty optional is a cancel that was foreseen. The caller sees the same as in the
    // unexpected case, but no fault is noted.
    const std::optional<QString> answer = m_fileAnswers.front();
    m_fileAnswers.pop_front();
    return answer;
}

std::optional<quint32> ScriptedDesktop::colorDialog(const ColorRequest &request)
{
    m_calls.append(Call{Call::ColorDialog, {}, {}, {}, {}, {}, request, {}});
    if (m_colorAnswers.empty()) {
        m_unexpected.append(QStringLiteral("colour dialog: ") + request.title);
        return std::nullopt;
    }
    const std::optional<quint32> answer = m_colorAnswers.front();
    m_colorAnswers.pop_front();
    return answer;
}

namespace {

// The image covers the whole page, while the painter is handed the printable area as a rectangle
// within it, so margins appear in the picture.
QImage PaintedPage(const PrintRequest &request)
{
    QImage page(ScriptedDesktop::printPageSize(), QImage::Format_RGB32);
    // A new QImage has undefined pixels; without the fill, whatever the page leaves unpainted
    // would be random.
    page.fill(Qt::white);
    QPainter painter(&page);
    request.paintPage(painter, QRectF(ScriptedDesktop::printableArea()));
    // The painter must let go of the image before it is returned.
    painter.end();
    return page;
}

}  // namespace

PrintAnswer ScriptedDesktop::printDialog(const PrintRequest &request)
{
    m_calls.append(Call{Call::Print, {}, {}, {}, {}, {}, {}, request.title});
    if (m_printAnswers.empty()) {
        m_unexpected.append(QStringLiteral("print dialog: ") + request.title);
        return {PrintOutcome::Cancelled};
    }
    const PrintAnswer answer = m_printAnswers.front();
    m_printAnswers.pop_front();
    // The page is painted only for a Printed answer; with any other, request.paintPage is not
    // called.
    if (answer.outcome == PrintOutcome::Printed)
        m_printed.append(PaintedPage(request));
    return answer;
}

PrintAnswer ScriptedDesktop::printPreview(const PrintRequest &request)
{
    m_calls.append(Call{Call::PrintPreview, {}, {}, {}, {}, {}, {}, request.title});
    if (m_previewAnswers.empty()) {
        m_unexpected.append(QStringLiteral("print preview: ") + request.title);
        return {PrintOutcome::Cancelled};
    }
    const PrintAnswer answer = m_previewAnswers.front();
    m_previewAnswers.pop_front();
    // An unavailable preview never opened, so no page is painted or kept.
    if (answer.outcome == PrintOutcome::Unavailable)
        return answer;
    // Painted once for both lists. A cancelled preview was still seen, so its page counts as
    // previewed but not as printed.
    const QImage page = PaintedPage(request);
    m_previewed.append(page);
    if (answer.outcome == PrintOutcome::Printed)
        m_printed.append(page);
    return answer;
}

std::optional<ExportAnswer> ScriptedDesktop::exportDialog(const ExportRequest &request)
{
    // The export request is the last field of Call, which the other calls leave at its default.
    m_calls.append(Call{Call::Export, {}, {}, {}, {}, {}, {}, request.title, request});
    if (m_exportAnswers.empty()) {
        m_unexpected.append(QStringLiteral("export dialog: ") + request.title);
        return std::nullopt;
    }
    const std::optional<ExportAnswer> answer = m_exportAnswers.front();
    m_exportAnswers.pop_front();
    return answer;
}

bool ScriptedDesktop::startProgram(const QString &program, const QStringList &arguments)
{
    // Nothing is started: the call is recorded, and each one gets the same preset result.
    m_calls.append(Call{Call::StartProgram, {}, {}, {}, program, arguments, {}, {}});
    return m_startResult;
}

void ScriptedDesktop::endProgram()
{
    // Only the record and the flag change. Code that goes on after this call can still add calls
    // behind it.
    m_calls.append(Call{Call::EndProgram, {}, {}, {}, {}, {}, {}, {}});
    m_ended = true;
}

}  // namespace fj
