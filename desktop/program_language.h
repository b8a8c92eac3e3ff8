#pragma once

// The language the programs speak: English, or one of the catalogues built into them,
// chosen from the desktop's languages as Qt reads them (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG). Qt's own dialogs and buttons follow with Qt's catalogue of the same language.

#include <QString>
#include <QStringList>

class QCoreApplication;
class QLocale;

namespace fj {

// The languages with a catalogue built in, as their files name them ("de", "pt_BR"),
// in the order of their names.
QStringList CatalogueLanguages();

// The catalogue for the user's languages, most wanted first ("de-DE", "pt-BR", "en-US",
// ...): the first that has one, or empty for English. English anywhere before a
// language with a catalogue wins, and so does a messages locale of "C" or "POSIX", as
// with every other program of the system.
QString ChooseCatalogue(const QStringList &uiLanguages, const QString &messagesLocale);

// The messages locale the C library uses: LC_ALL, else LC_MESSAGES, else LANG.
QString MessagesLocale();

// The sample table's file in a catalogue's language: "DEFAULT.de.FJD" for "de", and
// "DEFAULT.FJD", the English one, for none.
QString SampleFileName(const QString &catalogue);

// Loads the program's catalogue and Qt's for `locale` into translators that `app`
// owns. Returns the catalogue's language, empty when the program stays English.
QString InstallTranslations(QCoreApplication &app, const QLocale &locale);

// The same for the desktop's languages.
QString InstallTranslations(QCoreApplication &app);

}  // namespace fj
