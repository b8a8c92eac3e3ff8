// The viewer soak's model of the viewer: its start-up with the choice of file, loading,
// ShowElement's rules for the description window, and what a pointer move over a
// cell changes. The soak runs these beside the real viewer and compares.

#include "viewer_soak.h"

#include "element_file.h"
#include "system_services.h"
#include "table_window.h"

#include <QDir>
#include <QTest>

namespace fj::soak {

namespace {

const QString DefaultName = QStringLiteral("DEFAULT.FJD");
const QString NoHeaderText = QStringLiteral("This file does not have the FJDv1.0 header");
const QString BadFormatText = QStringLiteral("This file does not have the FJDv1.0 format");

}  // namespace

void ViewerSoak::start(const QString &commandLine)
{
    m_app.reset();
    m_desktop.clear();
    m_expectedMessages.clear();

    // The start-up as its rules go: an empty table, element 1, the chosen file, and the
    // description window shown whatever happened.
    m_model = Model{};
    ResetDocument(m_model.document);
    showElement(1);
    if (commandLine.isEmpty()) {
        defaultStep();
    } else if (FileExists(QDir(m_folder).filePath(commandLine))) {
        if (!load(QDir(m_folder).filePath(commandLine)))
            defaultStep();
    } else {
        m_expectedMessages << QStringLiteral("The file ") + commandLine.toUpper() + QStringLiteral(" was not found!");
        defaultStep();
    }
    m_model.descriptionVisible = true;

    m_app = std::make_unique<ViewerApp>(m_desktop, StartFolders{m_folder, m_folder}, commandLine);
    expect(m_app->start(), QStringLiteral("the viewer did not start"));
    expect(QTest::qWaitForWindowActive(m_app->tableWindow(), 2000), QStringLiteral("the table window never became active"));
}

void ViewerSoak::defaultStep()
{
    const QString path = QDir(m_folder).filePath(DefaultName);
    if (FileExists(path))
        load(path);
    else
        m_expectedMessages << QStringLiteral("Default Lumora file DEFAULT.FJD not found!");
}

bool ViewerSoak::load(const QString &path)
{
    const std::optional<QByteArray> bytes = ReadFileHead(path);
    if (!bytes) {
        ++m_figures.failedLoads;
        return false;
    }
    ReadOutcome outcome = DecodeElementFile(*bytes);
    if (outcome.result != ReadResult::Loaded) {
        m_expectedMessages << (outcome.result == ReadResult::NoHeader ? NoHeaderText : BadFormatText);
        ++m_figures.failedLoads;
        return false;
    }
    ++m_figures.loads;
    m_model.document = std::move(outcome.document);
    m_model.quickInfo.clear();
    // Hiding a closed window creates it again, hidden.
    m_model.descriptionExists = true;
    m_model.descriptionUnloaded = false;
    m_model.descriptionVisible = false;
    showElement(1);
    return true;
}

void ViewerSoak::showElement(int i)
{
    const int previous = m_model.current;
    m_model.current = i;
    const qint16 noInfo = m_model.document.record(i).noInfo;
    const qint16 previousNoInfo = previous == 0 ? FlagNo : m_model.document.record(previous).noInfo;
    const bool wasUnloaded = m_model.descriptionUnloaded;
    if (!m_model.descriptionExists) {
        m_model.descriptionExists = true;
        m_model.descriptionVisible = false;
        m_model.descriptionUnloaded = false;
    }
    if (noInfo == FlagYes)
        m_model.descriptionVisible = false;
    else if (noInfo == FlagNo && (previousNoInfo != FlagNo || wasUnloaded))
        m_model.descriptionVisible = true;
}

void ViewerSoak::hover(int i)
{
    ++m_figures.hovers;
    if (i == 0 || m_model.document.record(i).hidden == FlagYes)
        return;  // a gap, or a hidden cell: nothing gets the pointer
    if (i == m_model.current || m_model.aboutShown)
        return;
    m_model.quickInfo = m_model.document.record(i).quickInfo;
    showElement(i);
}

}  // namespace fj::soak
