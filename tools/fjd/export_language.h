#pragma once

// The language of what fjd makes for people to read: the by-line of a picture, the
// words of a web page. It is the one --language names, else the desktop's, chosen as
// the programs choose theirs (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). fjd's own
// messages stay English whatever the language, for the scripts that read them.

#include <QString>
#include <QTranslator>

#include <optional>

namespace fj {

// "en" or the code of a catalogue: `requested` where it names one, the desktop's
// language where it is empty, nothing where it names no language of ours.
std::optional<QString> ExportLanguage(const QString &requested);

// What --language takes, for its help and its refusal: "en, de, es, ...".
QString ExportLanguageCodes();

// The programs' catalogue of a language, installed while this lives (nothing for
// English), so that the look's and the forms' words come out in it.
class ExportCatalogue {
public:
    explicit ExportCatalogue(const QString &language);
    ~ExportCatalogue();
    ExportCatalogue(const ExportCatalogue &) = delete;
    ExportCatalogue &operator=(const ExportCatalogue &) = delete;

    // False where the catalogue could not be loaded.
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_catalogue;
    bool m_loaded = true;
    bool m_installed = false;
};

}  // namespace fj
