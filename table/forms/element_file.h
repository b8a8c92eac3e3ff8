#pragma once

// The FJD file: 219 records of 219 bytes. Record 1 holds the magic text, records 2
// and 3 two copies of the header, records 4..219 the elements 1..216. Integers are
// little-endian; a text is a 16-bit byte count and that many code page 1252 bytes;
// a tagged text (the magic and each symbol) is a 16-bit tag, 8 for a text, 0 for none.
//
// Reading never touches a caller's document: it hands back a new one, complete, or
// nothing. Writing leaves the file on disk as it was unless the whole write succeeded.

#include "element_document.h"
#include "file_access.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace fj {

inline constexpr int RecordLength = 219;
inline constexpr int RecordCount = 219;
inline constexpr int FileLength = RecordLength * RecordCount;  // 47,961 bytes
inline constexpr int ElementTextBytes = 185;  // room for symbol, quick info and entries
inline constexpr int HeaderTextBytes = 211;   // room for name, date and password
inline constexpr char FileMagic[] = "FJDv1.0-File to be read by Forjan v1.0";

// The names the reader and the writer give the entry fields in a fault, as views:
// a read or write that succeeds builds no text for them.
inline constexpr std::array<QStringView, EntryCount> EntryFields{u"entry 1", u"entry 2", u"entry 3", u"entry 4",
                                                                 u"entry 5", u"entry 6", u"entry 7", u"entry 8"};

enum class ReadResult { Loaded, NotOpened, NoHeader, BadFormat, Refused };

// Called once per read, when either header copy (record 2 or 3) says the table is
// protected, with the stored password of the first copy that says so. Answers true to let the read go on, false to refuse it (and then
// has told the user itself).
using PasswordGate = std::function<bool(const QString &storedPassword)>;

// Where and why a read stopped; empty for Loaded and Refused.
struct ReadFault {
    int record = 0;         // 1..219; 0 when the file did not open
    QString field;          // "magic", "authorName", "symbol tag", "entry 3", ...
    qsizetype offset = -1;  // byte offset in the file where the field starts
    QString reason;         // plain words

    QString describe() const;  // one line: which record, which field, at which byte
};

struct ReadOutcome {
    ReadResult result = ReadResult::NotOpened;
    ElementDocument document;  // meaningful for Loaded only
    ReadFault fault;
    FileReadFault fileFault;  // NotOpened: why the file could not be read
    // What the reader passes over and a check reports (Loaded and Refused): the header
    // fields whose two copies differ, and the file's size, more than FileLength when
    // bytes follow the last record.
    QStringList headerDifferences;
    qint64 fileSize = 0;
};

// The check of a file that reads: the header copies that differ and the bytes after
// the last record, in one line ("header copies 1 and 2 differ in isProtected;
// 12 byte(s) after the last record, at byte 47961"); empty for a sound file.
QString ReadOddities(const ReadOutcome &outcome);

// Decodes the first bytes of a file (at most FileLength are looked at) into exactly
// what they store, the password included in whatever form it was stored. Never
// shows anything and never gives NotOpened.
ReadOutcome DecodeElementFile(QByteArrayView bytes, const PasswordGate &gate = {});

// The first FileLength bytes of an existing regular file, or nothing (with the
// system's reason) for a missing path, a folder, a FIFO, a device or a read error.
// Never blocks and never reads more than FileLength bytes.
std::optional<QByteArray> ReadFileHead(const QString &path, QString *error = nullptr);

// Reads the file at the path as DecodeElementFile does. Shows nothing: the programs
// tell the user with ReadMessage.
ReadOutcome ReadElementFile(const QString &path, const PasswordGate &gate = {});

// The programs' message for a failed read: "This file does not have the FJDv1.0
// header" for NoHeader, "... format" for BadFormat; empty for the other results,
// which show nothing.
QString ReadMessage(ReadResult result);

// Why a write failed.
struct WriteFault {
    enum class Kind { None, TooLong, Unencodable, Io };
    Kind kind = Kind::None;
    int element = 0;    // 1..216; 0 for the header
    QString field;      // TooLong: empty; Unencodable: "symbol", "quickInfo", "entry 3",
                        // "authorName", "dateText", "password"
    int bytesNeeded = 0;    // TooLong: text bytes the record needs
    char32_t character = 0;  // Unencodable: the first character that cannot be stored
    QString ioError;        // Io: the system's reason, without the path
    QString symbol;         // the element's symbol, to name it by

    // Plain words for the user, e.g. "The texts of element 12 (Mg) together need 190
    // bytes, 5 more than the 185 that fit." An Io fault gives the system's reason only:
    // the caller names the path.
    QString describe() const;
};

// All 219 records, or nothing with the fault of the first element or header that
// does not fit or cannot be encoded.
std::optional<QByteArray> EncodeElementFile(const ElementDocument &document, WriteFault *fault = nullptr);

// Encodes, then puts the file in place with SaveFileSafely (save_file.h). False (with
// the fault) when a record does not fit, a character cannot be stored or the system
// fails; the file at the path is then as it was.
bool WriteElementFile(const QString &path, const ElementDocument &document, WriteFault *fault = nullptr);

}  // namespace fj
