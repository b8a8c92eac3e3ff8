#pragma once

// The real desktop: Qt's message box, input dialog and file dialogs, the primary
// screen, detached processes and the application's event loop.

#include "desktop.h"

#include <QString>

namespace fj {

class PrintDialogPlugin;

class QtDesktop : public Desktop {
public:
    // A program that prints names its print module, a Qt plugin with the interface
    // PrintDialogPlugin (print_plugin.h). It is loaded on the first print, so Qt's
    // print support is not loaded at start-up. Without a module, or when it cannot
    // be loaded or is of another version, printDialog answers Unavailable and why.
    explicit QtDesktop(QString printModule = QString());

    MessageAnswer messageBox(const MessageRequest &request) override;
    QString inputBox(const InputRequest &request) override;
    std::optional<QString> fileDialog(const FileDialogRequest &request) override;
    std::optional<quint32> colorDialog(const ColorRequest &request) override;
    PrintAnswer printDialog(const PrintRequest &request) override;
    PrintAnswer printPreview(const PrintRequest &request) override;
    std::optional<ExportAnswer> exportDialog(const ExportRequest &request) override;
    const QMimeData *clipboard() override;
    void setClipboard(std::unique_ptr<QMimeData> data) override;
    QSize screenSize() override;
    double screenScale() override;
    QRect availableArea() override;
    bool startProgram(const QString &program, const QStringList &arguments) override;

    // Closes every window and asks the event loop to end. A program that has not yet
    // entered its event loop must look at ended() and not enter it: exit() before
    // exec() has no effect.
    void endProgram() override;
    bool ended() const { return m_ended; }

private:
    // The print plugin, loaded on first use; null with *why when it cannot be.
    PrintDialogPlugin *printPlugin(PrintAnswer *why);

    QString m_printModule;
    PrintDialogPlugin *m_printPlugin = nullptr;  // owned by Qt's plugin loader, loaded for good
    bool m_ended = false;
};

// "Desc|pattern|Desc|pattern" as Qt's "Desc (pattern);;Desc (pattern)". The catch-all
// pattern *.* becomes *, so that files without an extension are listed too.
QString QtFileFilter(const QString &filter);

}  // namespace fj
