#pragma once

// The whole content of one custom periodic table: 216 element records, one per cell,
// and a header that signs the table and carries its edit protection. A plain value:
// copying copies every text, == compares every field.

#include <QCoreApplication>
#include <QString>
#include <QStringView>

#include <array>

namespace fj {

inline constexpr int CellCount = 216;
inline constexpr int EntryCount = 8;

// Flags are 16-bit: -1 yes, 0 no.
inline constexpr qint16 FlagYes = -1;
inline constexpr qint16 FlagNo = 0;

inline constexpr qint32 DefaultForeColor = 8;         // near-black: red 8
inline constexpr qint32 DefaultBackColor = 12632256;  // 0x00C0C0C0, light grey

// Topic names of the eight entries, entry 1 first, in English; EntryTopic gives them
// in the user's language.
inline constexpr std::array<const char *, EntryCount> EntryTopics{
    QT_TRANSLATE_NOOP("fj::EntryTopics", "Atomic Number / Name"),
    QT_TRANSLATE_NOOP("fj::EntryTopics", "Relative Atomic Mass"),
    QT_TRANSLATE_NOOP("fj::EntryTopics", "Melt / Boil (Freeze)"),
    QT_TRANSLATE_NOOP("fj::EntryTopics", "Shell / Orbital"),
    QT_TRANSLATE_NOOP("fj::EntryTopics", "Specific Gravity"),
    QT_TRANSLATE_NOOP("fj::EntryTopics", "Discoverer, Year"),
    QT_TRANSLATE_NOOP("fj::EntryTopics", "Isotopes"),
    QT_TRANSLATE_NOOP("fj::EntryTopics", "Additional Comments")};

// What the editor shows in an empty entry box, entry 1 first.
inline constexpr std::array<QStringView, EntryCount> EntryPlaceholders{
    u"<Atomic Number> / <Name>", u"<Relative Atomic Mass>", u"<Melt> / <Boil> (<Freeze>)",
    u"<Shell> / <Orbital>",      u"<Specific Gravity>",     u"<Discoverer>, <Year>",
    u"<Isotopes>",               u"<Additional Comments>"};

// Entry k (1..8) of the two tables above. The placeholders are stored in files as
// the user leaves them, so they stay English in every language.
inline QString EntryTopic(int k) { return QCoreApplication::translate("fj::EntryTopics", EntryTopics[k - 1]); }
inline QString EntryPlaceholder(int k) { return EntryPlaceholders[k - 1].toString(); }

struct ElementRecord {
    qint16 hidden = FlagNo;  // only -1 hides; every other value reads as shown
    QString symbol;          // the cell's caption
    qint32 foreColor = DefaultForeColor;  // 0x00BBGGRR
    qint32 backColor = DefaultBackColor;  // 0x00BBGGRR
    QString quickInfo;
    qint16 noInfo = FlagNo;  // -1: no standard element information
    std::array<QString, EntryCount> entries;  // entry 8 may hold CR LF line breaks

    QString &entry(int k) { return entries[k - 1]; }
    const QString &entry(int k) const { return entries[k - 1]; }
    bool isHidden() const { return hidden == FlagYes; }

    bool operator==(const ElementRecord &) const = default;
};

struct FileHeaderRecord {
    QString authorName;
    QString dateText;
    qint16 isProtected = FlagNo;  // any nonzero value protects
    QString password;             // stored form: empty, or a digest (see password.h)

    bool operator==(const FileHeaderRecord &) const = default;
};

struct ElementDocument {
    std::array<ElementRecord, CellCount> records;  // records[0] is element 1
    FileHeaderRecord header;

    // Element i, 1..216.
    ElementRecord &record(int i) { return records[i - 1]; }
    const ElementRecord &record(int i) const { return records[i - 1]; }

    bool operator==(const ElementDocument &) const = default;
};

// Sets every record, then the header, to the defaults. Draws nothing.
void ResetDocument(ElementDocument &document);

}  // namespace fj
