// fj_make_sample: writes the sample table, built from the element data set, to a file.
// Usage: fj_make_sample [--language CODE] [--densities FILE] [BODR_FOLDER] OUTPUT

#include "table/forms/element_file.h"
#include "sample_table.h"

#include <QString>
#include <QStringList>

#include <cstdio>

// Turns the command line into a language, an optional densities file, a data folder and an output
// path, has MakeSampleTable build the whole table in memory, and only then writes it. Exit code 2
// means the arguments were wrong, 1 that building or writing failed, 0 success.
int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    fj::SampleLanguage language = fj::SampleLanguage::English;
    // Options are looked for only at the front, and one that is found is removed with its value,
    // so --language has to come before --densities.
    if (arguments.size() >= 2 && arguments.first() == u"--language") {
        const std::optional<fj::SampleLanguage> named = fj::SampleLanguageNamed(arguments.at(1));
        if (!named) {
            std::fprintf(stderr, "fj_make_sample: unknown language '%s'\n", qUtf8Printable(arguments.at(1)));
            return 2;
        }
        language = *named;
        arguments.remove(0, 2);
    }
    QString densities;
    if (arguments.size() >= 2 && arguments.first() == u"--densities") {
        densities = arguments.at(1);
        arguments.remove(0, 2);
    }
    if (arguments.size() != 1 && arguments.size() != 2) {
        std::fputs("usage: fj_make_sample [--language CODE] [--densities FILE] [BODR_FOLDER] OUTPUT\n", stderr);
        return 2;
    }
    // After `--language de data out.fjd` two arguments remain, data and out.fjd; with out.fjd
    // alone the default folder is read.
    const QString folder = arguments.size() == 2 ? arguments.first() : QString::fromUtf16(fj::DefaultBodrFolder);
    const QString output = arguments.last();
    QString error;
    const std::optional<fj::ElementDocument> table = fj::MakeSampleTable(folder, &error, language, densities);
    if (!table) {
        std::fprintf(stderr, "fj_make_sample: %s\n", qUtf8Printable(error));
        return 1;
    }
    fj::WriteFault fault;
    if (!fj::WriteElementFile(output, *table, &fault)) {
        std::fprintf(stderr, "fj_make_sample: %s: %s\n", qUtf8Printable(output), qUtf8Printable(fault.describe()));
        return 1;
    }
    return 0;
}
