#pragma once

// Finding a cell by typing: letters typed in quick succession make up a text, and the
// grid moves to the first usable cell, in reading order as drawn, whose caption starts
// with it (case-insensitive); failing that, the first whose element name does. A pause
// of PauseMs or more, or any other key or command in between, starts a new text. What
// is typed and when is given by the caller,
// so the rule runs without a screen or a clock.

#include <QString>

#include <functional>

namespace fj {

class TypeSearch {
public:
    static constexpr qint64 PauseMs = 1000;

    // Adds `text`, typed at `nowMs` (any steady clock in milliseconds), and returns the
    // text to search for now.
    QString type(const QString &text, qint64 nowMs);
    // Another key or a command came between: the next letter starts a new text.
    void interrupt() { m_typed.clear(); }

private:
    QString m_typed;
    qint64 m_last = 0;
};

struct CellTexts {
    std::function<bool(int)> usable;      // a cell that may be moved to
    std::function<QString(int)> caption;  // what the cell shows
    std::function<QString(int)> name;     // entry 1 of its record, such as "26 / Iron"; may be empty
};

// The cell the typed text finds, 0 when none (or when the text is empty). A name
// matches when entry 1, or any of its parts between slashes, starts with the text.
int FindCellByTyping(const QString &typed, const CellTexts &cells);

}  // namespace fj
