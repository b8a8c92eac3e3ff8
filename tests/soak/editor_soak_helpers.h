#pragma once

// The editor soak's small helpers: how a box's text reads, the tables its fixture
// files hold, what a file's header asks the password gate, and where two tables differ.

#include "element_document.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;

namespace fj::soak {

// A text as the action log shows it: control characters escaped, long ones cut.
QString Quote(const QString &text);
// The text of a properties box as the record would hold it (CR LF in box 8).
QString BoxText(const QWidget *box);
bool IsEntryBox(const QWidget *box);

// A table of ordinary texts and colours, every cell filled; some cells without
// information.
ElementDocument FixtureTable(const QString &tag);
// Values only a file brings: flags other than -1 and 0, colours above 0xFFFFFF, lone
// line breaks in the multi-line entry, an empty name and date.
ElementDocument OddTable();

// The stored password the editor's gate is asked about when it reads these bytes, or
// nothing when the read never asks.
std::optional<QString> GateQuestion(const QByteArray &bytes);
// The password text of the header record that becomes the table's (record 3), as the
// file holds it.
QString StoredPassword(const QByteArray &bytes);

// Where two tables differ first, in words.
QString FirstDifference(const ElementDocument &a, const ElementDocument &b);
// Why a table installed by an open differs from the file, or nothing. Selecting
// element 1 may store placeholders in its empty entries, write its check boxes back as
// -1/0 and put "Your name" and "date" into an empty header; a file that holds the
// password itself is read with a digest of it.
QString LoadedDifference(const ElementDocument &held, const ElementDocument &file, const QString &rawPassword);

}  // namespace fj::soak
