#include "export_language.h"

#include "program_language.h"

#include <QCoreApplication>
#include <QLocale>

namespace fj {

std::optional<QString> ExportLanguage(const QString &requested)
{
    if (requested.isEmpty()) {
        const QString chosen = ChooseCatalogue(QLocale::system().uiLanguages(), MessagesLocale());
        return chosen.isEmpty() ? QStringLiteral("en") : chosen;
    }
    if (requested == u"en" || CatalogueLanguages().contains(requested))
        return requested;
    return std::nullopt;
}

QString ExportLanguageCodes()
{
    return (QStringList{QStringLiteral("en")} + CatalogueLanguages()).join(QStringLiteral(", "));
}

ExportCatalogue::ExportCatalogue(const QString &language)
{
    if (language == u"en")
        return;
    m_loaded = m_catalogue.load(QStringLiteral("forjeta_") + language, QStringLiteral(":/i18n"));
    if (m_loaded)
        m_installed = QCoreApplication::installTranslator(&m_catalogue);
}

ExportCatalogue::~ExportCatalogue()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_catalogue);
}

}  // namespace fj
