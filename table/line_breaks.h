#pragma once

// Texts from a file and the programs' messages break their lines with CR LF, as the
// table files always have; a text box or a label wants LF.

#include <QString>

namespace fj {

// The text with every CR LF, and every CR on its own, as one LF.
inline QString LfLineBreaks(QString text)
{
    if (text.contains(u'\r')) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
    }
    return text;
}

}  // namespace fj
