// fj_make_sample: writes the sample table, built from the element data set, to a file.
// Usage: fj_make_sample [BODR_FOLDER] OUTPUT

#include "element_file.h"
#include "sample_table.h"

#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2 && argc != 3) {
        std::fputs("usage: fj_make_sample [BODR_FOLDER] OUTPUT\n", stderr);
        return 2;
    }
    const QString folder = argc == 3 ? QString::fromLocal8Bit(argv[1]) : QString::fromUtf16(fj::DefaultBodrFolder);
    const QString output = QString::fromLocal8Bit(argv[argc - 1]);
    QString error;
    const std::optional<fj::ElementDocument> table = fj::MakeSampleTable(folder, &error);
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
