#pragma once

// What the properties window and the editor's description window show, as plain
// values. The editor's logic changes these; the windows mirror them. Texts are held
// as the record holds them: the multi-line entry box 8 writes its line breaks as
// CR LF.

#include "element_document.h"

#include <QString>

#include <array>

namespace fj {

// The two sets of colour controls: the cell's back colour and its text colour.
enum class HexBoxRole { Background, Foreground };
inline constexpr std::size_t RoleCount = 2;
constexpr std::size_t RoleIndex(HexBoxRole role) { return role == HexBoxRole::Background ? 0 : 1; }
inline constexpr std::array<HexBoxRole, RoleCount> HexBoxRoles{HexBoxRole::Background, HexBoxRole::Foreground};

// The record's colour that a role's controls edit.
inline qint32 &RecordColor(ElementRecord &record, HexBoxRole role)
{
    return role == HexBoxRole::Background ? record.backColor : record.foreColor;
}

// A hex box and its swatch.
struct ColorBoxState {
    QString hex;      // txtBackground / txtForeground
    int caret = 0;
    qint32 swatch = 0;  // back colour of lblTestColor / lblAnotherTestColor
    // txtBackColorWeb / txtForeColorWeb: the swatch's colour red first ("#000000"), or
    // what the user is typing there; webValid is false while that is no web colour,
    // and then the hex box and the swatch keep the last colour it was.
    QString web = QStringLiteral("#000000");
    bool webValid = true;

    bool operator==(const ColorBoxState &) const = default;
};

struct PropertiesState {
    QString elementId;        // lblElementID
    bool visible = true;      // chkVisible
    std::array<ColorBoxState, RoleCount> colors;  // indexed by RoleIndex
    QString symbol;           // txtSymbol
    QString quickInfo;        // txtQuickInfo
    bool isProtected = false; // chkProtected
    QString password;         // txtPassword, masked
    bool passwordEnabled = false;
    QString name;             // txtName
    QString date;             // txtDate
    bool standardInfo = true; // chkElement
    bool frameEnabled = true; // fraElement
    std::array<QString, EntryCount> entries;  // txtElementEntry 1..8 (index 0 is box 1)
    bool entriesEnabled = true;

    ColorBoxState &color(HexBoxRole role) { return colors[RoleIndex(role)]; }
    const ColorBoxState &color(HexBoxRole role) const { return colors[RoleIndex(role)]; }

    bool operator==(const PropertiesState &) const = default;
};

struct DescriptionState {
    std::array<QString, EntryCount> topics;   // lblDataTopic 1..8
    std::array<QString, EntryCount> entries;  // read-only txtElementEntry 1..8
    QString byLine;                           // txtByLine

    bool operator==(const DescriptionState &) const = default;
};

// The text an entry box holds when its window is created: the placeholder, and for
// the multi-line box 8 the placeholder followed by one line break.
QString InitialEntryText(int k);

// The windows as they are created, before the first selection.
PropertiesState InitialPropertiesState();
DescriptionState InitialDescriptionState();

}  // namespace fj
