// The viewer soak's model of the viewer: its start-up with the choice of file, loading,
// ShowElement's rules for the description window, what a pointer move over a cell
// changes, the cell a typed text finds and the zoom steps. The soak runs these beside
// the real viewer and compares.

#include "viewer_soak.h"

#include "cell_navigation.h"
#include "table/forms/element_file.h"
#include "system_services.h"
#include "table_window.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <algorithm>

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
    m_typing = {};
    m_tablePlaces.clear();
    m_descriptionPlaces.clear();
    m_placesStale = false;
    m_beforePresentation.clear();
    // Screens from the smallest the viewer takes to one with room for every zoom step.
    static const QSize Screens[] = {{1920, 1080}, {1024, 768}, {1280, 1024}, {3840, 2160}};
    m_desktop.setScreenSize(Screens[m_random.weighted({4, 1, 2, 2})]);

    // The start-up as its rules go: an empty table, element 1, the chosen file, and the
    // description window shown whatever happened.
    m_model = Model{};
    ResetDocument(m_model.document);
    showElement(1);
    if (commandLine.isEmpty()) {
        defaultStep();
    } else if (QFileInfo::exists(QDir(m_folder).filePath(commandLine))) {
        if (!load(QDir(m_folder).filePath(commandLine)))
            defaultStep();
    } else {
        m_expectedMessages << QStringLiteral("The file ") + commandLine.toUpper() + QStringLiteral(" was not found!");
        defaultStep();
    }
    m_model.descriptionVisible = true;
    m_placesStale = false;  // the windows are placed for the table the start-up shows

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
    const FileRead read = ReadRegularFile(path, {.bound = FileLength, .overBound = OverBound::ReadHead});
    const std::optional<QByteArray> &bytes = read.bytes;
    if (!bytes) {
        // A file that is there but cannot be read is named, with the reason.
        if (!read.fault.missing())
            m_expectedMessages << UnreadableFileMessage(path, read.fault);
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
    // The room beside the table depends on its shown cells; the windows stay where they
    // are until a zoom step places them for this table.
    m_model.zoomCeiling.reset();
    m_tablePlaces.clear();
    m_descriptionPlaces.clear();
    m_placesStale = true;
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

int ViewerSoak::findByTyping(const QString &typed) const
{
    const auto shown = [this](int i) { return i != 0 && m_model.document.record(i).hidden != FlagYes; };
    const auto inReadingOrder = [&](const auto &accept) {
        for (int row = 0; row < GridRows; ++row)
            for (int column = 0; column < GridColumns; ++column)
                if (const int i = CellAtSpot(row, column); shown(i) && accept(m_model.document.record(i)))
                    return i;
        return 0;
    };
    if (const int bySymbol = inReadingOrder([&](const ElementRecord &record) {
            return record.symbol.startsWith(typed, Qt::CaseInsensitive);
        }))
        return bySymbol;
    return inReadingOrder([&](const ElementRecord &record) {
        const QString name = record.entry(1);
        if (name.startsWith(typed, Qt::CaseInsensitive))
            return true;
        const QStringList parts = name.split(u'/');
        return std::any_of(parts.begin(), parts.end(),
                           [&](const QString &part) { return part.trimmed().startsWith(typed, Qt::CaseInsensitive); });
    });
}

std::optional<int> ViewerSoak::zoomAfter(ZoomCommand command) const
{
    const int zoom = m_model.zoom;
    const auto at = std::find(ZoomSteps.begin(), ZoomSteps.end(), zoom);
    switch (command) {
    case ZoomCommand::Actual:
        return 100;
    case ZoomCommand::Out:
        return at == ZoomSteps.begin() ? zoom : *(at - 1);
    case ZoomCommand::In:
        if (at + 1 == ZoomSteps.end())
            return zoom;
        if (m_model.zoomCeiling)
            return zoom < *m_model.zoomCeiling ? *(at + 1) : zoom;
        return std::nullopt;
    }
    return zoom;
}

}  // namespace fj::soak
