/*
 * Chooses the language of the program's texts and installs the translators for it. The catalogues
 * built into the resource folder are the candidates: the user's languages are tried against them
 * in order, and an empty result stands for English throughout. That result names both the
 * program's catalogue and Qt's, and also the sample table's file. Qt's catalogue is tried only
 * after the program's own has loaded.
 */
#include "program_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace fj {

namespace {

// Built into every program from translations/ (see its CMakeLists.txt).
constexpr char16_t CatalogueFolder[] = u":/i18n";
constexpr char16_t CatalogueName[] = u"forjeta_";

bool IsEnglish(const QString &language)
{
    return language == u"en" || language.startsWith(u"en_");
}

}  // namespace

QStringList CatalogueLanguages()
{
    const QString prefix = QString::fromUtf16(CatalogueName);
    const QString suffix = QStringLiteral(".qm");
    QStringList languages;
    // The name without prefix and suffix is the language: "forjeta_de.qm" loses 8 characters in
    // front and 3 behind, leaving "de".
    for (const QString &file : QDir(QString::fromUtf16(CatalogueFolder)).entryList({prefix + u'*' + suffix}, QDir::Files, QDir::Name))
        languages << file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
    return languages;
}

QString ChooseCatalogue(const QStringList &uiLanguages, const QString &messagesLocale)
{
    // Cuts the encoding and the modifier, so that "C.UTF-8" counts as "C".
    const QString messages = messagesLocale.section(u'.', 0, 0).section(u'@', 0, 0);
    if (messages == u"C" || messages == u"POSIX")
        return QString();
    const QStringList catalogues = CatalogueLanguages();
    for (QString language : uiLanguages) {
        language.replace(u'-', u'_');
        language = language.section(u'.', 0, 0).section(u'@', 0, 0);
        if (IsEnglish(language))
            return QString();
        // The full name is tried before its base, so with only a "de" catalogue "de_AT" still
        // finds "de".
        const QString base = language.section(u'_', 0, 0);
        if (catalogues.contains(language))
            return language;
        if (catalogues.contains(base))
            return base;
        // Portuguese from anywhere reads the Brazilian catalogue well enough.
        if (base == u"pt" && catalogues.contains(u"pt_BR"))
            return QStringLiteral("pt_BR");
    }
    return QString();
}

QString MessagesLocale()
{
    // A variable that is set but empty counts as unset, and the next one is asked.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

QString InstallTranslations(QCoreApplication &app, const QLocale &locale)
{
    const QString language = ChooseCatalogue(locale.uiLanguages(), MessagesLocale());
    if (language.isEmpty())
        return QString();
    auto *own = new QTranslator(&app);
    // When the program's own catalogue fails, Qt's is not tried either, so English windows do not
    // get translated buttons.
    if (!own->load(QString::fromUtf16(CatalogueName) + language, QString::fromUtf16(CatalogueFolder))) {
        delete own;
        return QString();
    }
    QCoreApplication::installTranslator(own);
    // Qt's buttons and dialogs; a system without Qt's catalogues keeps them English.
    auto *qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return language;
}

QString SampleFileName(const QString &catalogue)
{
    return catalogue.isEmpty() ? QStringLiteral("DEFAULT.FJD") : QStringLiteral("DEFAULT.%1.FJD").arg(catalogue);
}

QString InstallTranslations(QCoreApplication &app)
{
    return InstallTranslations(app, QLocale::system());
}

}  // namespace fj
