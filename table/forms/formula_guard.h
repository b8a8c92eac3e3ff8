#pragma once

// A spreadsheet takes a field that begins with = + - @ (or a tab or a line end before
// one) for a formula and runs it. Every form a spreadsheet opens (the CSV, the
// clipboard's tab text) writes such a text with an apostrophe in front, the
// spreadsheets' own mark for "this is text", and so it does a text that already begins
// with apostrophes before one of those characters: reading strips exactly one
// apostrophe wherever writing added one, and every text comes back byte for byte.

#include <QString>
#include <QStringView>

namespace fj {

bool NeedsFormulaGuard(QStringView text);
QString GuardFormula(const QString &text);
QString UnguardFormula(const QString &field);

}  // namespace fj
