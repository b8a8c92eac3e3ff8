#pragma once

// The facts about the 118 elements that the sample table is made from, read from
// the Blue Obelisk element repository (Debian's bodr package): elements.xml for the
// elements, isotopes.xml for their isotopes. Only what the table shows is kept.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace fj {

inline constexpr int ElementCountKnown = 118;

struct IsotopeFacts {
    int massNumber = 0;
    std::optional<double> abundance;        // percent of the natural element
    std::optional<double> halfLifeSeconds;  // absent for the stable ones
};

struct ElementFacts {
    int number = 0;            // atomic number, 1..118
    QString symbol;
    QString name;
    QString mass;              // relative atomic mass as the data set writes it
    QString meltKelvin;        // empty when unknown
    QString boilKelvin;        // empty when unknown
    QString configuration;     // "Ar 3d6 4s2"; empty when unknown
    QStringList discoverers;
    int discoveryYear = 0;     // 0: unknown or known since antiquity
    bool ancient = false;      // known since antiquity
    QString nameOrigin;
    std::vector<IsotopeFacts> isotopes;  // in order of mass number
    QString density;           // relative to water, as the density list writes it; empty when unknown
};

// Elements 1..118, element n at index n - 1.
using ElementTable = std::vector<ElementFacts>;

// Reads both files. Nothing, with *error naming the file and the line, when a file
// does not open, is not well-formed XML, or lacks one of the elements 1..118.
std::optional<ElementTable> ReadElementData(const QString &elementsPath, const QString &isotopesPath,
                                            QString *error = nullptr);

// Adds the densities of a list of lines "NUMBER<TAB>DENSITY" (tools/sample/densities.py
// makes it from python3-periodictable). False, with *error naming the line, when the
// file does not open or a line is not of that form.
bool ReadDensities(const QString &path, ElementTable &table, QString *error = nullptr);

}  // namespace fj
