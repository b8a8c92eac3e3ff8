#pragma once

// The editor's document and selection, and what its properties and description
// windows show. No widgets: the windows mirror properties() and description(), and
// forward the user's edits to the handlers below.
//
// The properties window's handlers set each other's controls. Here every control's
// value is changed through a helper that applies the control's change or click
// effect itself, and only when the value really changes, so SelectElement has one
// fixed outcome however the toolkit nests its signals.

#include "block_moves.h"
#include "element_document.h"
#include "properties_state.h"
#include "text_room.h"

#include <QString>

#include <bitset>
#include <optional>
#include <vector>

namespace fj {

// What the editing did to the table and the description window, since last taken.
struct WindowEffects {
    std::bitset<CellCount> cells;           // cells to repaint from their records (bit 0: cell 1)
    bool allCells = false;                  // every cell
    bool selectionMarks = false;            // the set of selected cells changed
    std::optional<bool> descriptionShown;   // the description window was shown / hidden
    QString notice;                         // a line for the user: why an edit was refused
};

// How a cell was clicked, or reached by a key: alone, with Ctrl (added to the
// selection or taken out of it), or with Shift (the rectangle from the anchor).
enum class CellPick { Plain, Toggle, Extend };

// What the editor's windows show beside the document, at one moment.
struct EditorView {
    int selectedIndex = 1;
    CellSet selection;
    int anchor = 1;
    PropertiesState props;
    DescriptionState description;
    QString quickInfoLine;
    bool passwordEdited = false;
};

// Everything the editor's windows show and its document holds, at one moment: taken
// before a change, to tell afterwards what the change touched.
struct EditorSnapshot {
    ElementDocument document;
    EditorView view;
};

// One change of the table, holding only what it touched: each record and the header it
// changed as they were and as they became, and the view before and after, which undo
// and redo bring back. A change of many records at once (a paste, say) is one change.
struct RecordChange {
    int element;  // 1..216
    ElementRecord before;
    ElementRecord after;
};
struct HeaderChange {
    FileHeaderRecord before;
    FileHeaderRecord after;
};
enum class ChangeSide { Before, After };
struct TableChange {
    std::vector<RecordChange> records;  // ascending element numbers, each changed
    std::optional<HeaderChange> header;
    EditorView viewBefore;
    EditorView viewAfter;

    // Whether a save would store something else: a record, the header, or a typed
    // password.
    bool changesTable() const;
    // The change followed by `next`: one change from this one's start to next's end.
    // Records changed back to what they were drop out.
    void append(const TableChange &next);
};

class EditorModel {
public:
    EditorModel();

    const ElementDocument &document() const { return m_document; }
    int selectedIndex() const { return m_selectedIndex; }
    const PropertiesState &properties() const { return m_props; }
    const DescriptionState &description() const { return m_description; }
    const QString &quickInfoLine() const { return m_quickInfoLine; }  // lblQuickInfo
    WindowEffects takeEffects();

    // The selected cells: always the current element and perhaps others. Colours and
    // the visible and standard-information check boxes apply to all of them; the
    // text boxes to the current element only.
    const CellSet &selection() const { return m_selection; }
    bool isSelected(int i) const { return m_selection.test(std::size_t(i - 1)); }
    // A click on cell k (or a key move to it): Plain selects k alone, Toggle adds k or
    // takes it out (never the last one), Extend selects the rectangle on the grid as
    // drawn from the anchor (the last cell picked alone) to k. The element picked
    // becomes the current one through SelectElement.
    void pickCell(int k, CellPick how);
    // Selecting a family of cells in one step. Each makes the cells it finds the
    // selection and gives how many they are; the current element stays current when it
    // is one of them, else the first of them in reading order becomes current, as a
    // click makes it. Hidden records count: the editor shows every cell.
    int selectAll();
    // Every cell whose back colour is the current cell's.
    int selectSameBackColor();
    // Every cell whose symbol, quick info or one of whose entries holds the text,
    // letter case aside (an entry that holds only its placeholder holds nothing). 0,
    // and the selection as it was, when no cell does or the text is blank.
    int selectMatching(const QString &text);
    // Whether record i holds the text in the sense of selectMatching.
    bool cellMatches(int i, const QString &text) const;

    // Moving cells. Every change ends with the cells it wrote as the selection and
    // the first of them in reading order as the current element, shown as a plain
    // click shows it but storing nothing into it: a cell holds exactly the record it
    // was given.
    //
    // The selected cells in their rectangle, for copy and cut.
    CellBlock selectedBlock() const { return TakeBlock(m_document, m_selection); }
    // Cut and Clear: every selected cell gets the record ResetDocument gives it.
    void resetSelectedCells();
    // Paste: the block with its top-left corner on the current element. False, and
    // nothing changed, when it would run past the grid's edge.
    bool pasteBlock(const CellBlock &block);
    // A drag of `cells` dropped so that cell `grabbed` lands on cell `drop`: they move
    // (the cells they leave get the reset record) or, with `copy`, are copied. False,
    // and nothing changed, when they would run past the grid's edge.
    bool dropCells(const CellSet &cells, int grabbed, int drop, bool copy);
    // Where such a drop would put the cells, without doing it.
    BlockPlacement dropPlacement(const CellSet &cells, int grabbed, int drop) const;
    // Hide/Show: every selected cell hidden, or all shown.
    void setSelectionHidden(bool hidden);

    EditorSnapshot snapshot() const;
    // What changed from `before` to the model as it now is.
    TableChange changeSince(const EditorSnapshot &before) const;
    // Brings back one side of a change: its records and header, the selection and
    // what every window shows.
    void restore(const TableChange &change, ChangeSide side);

    // Makes element k (1..216) the selected one and refreshes every window from the
    // document. Entries whose boxes showed another text store what the boxes now show
    // (so an empty entry receives its placeholder), and an empty maker's name or date
    // becomes "Your name" or "date".
    void SelectElement(int k);

    // ResetDocument, every cell repainted, SelectElement(1).
    void ResetAndRedisplay();
    // Makes a loaded document the editor's, every cell repainted, SelectElement(1).
    void InstallDocument(ElementDocument document);

    // The user's edits in the properties window.
    void entryEdited(int k, const QString &text);
    void entryFocusLost(int k);
    void symbolEdited(const QString &text);
    void quickInfoEdited(const QString &text);
    void nameEdited(const QString &text);
    void dateEdited(const QString &text);
    void passwordEdited(const QString &text);
    void visibleClicked(bool ticked);
    void protectedClicked(bool ticked);
    void standardInfoClicked(bool ticked);
    void hexEdited(HexBoxRole role, const QString &text, int caret);
    // The web box, red first: a web colour (ParseWebColor) goes to the hex box and the
    // swatch at once, as typed there would; anything else leaves both as they were.
    void webEdited(HexBoxRole role, const QString &text);
    void paletteClicked(HexBoxRole role, int index);
    // "Change" (or Return in the web box): applies the swatch's colour to the selected
    // cells. While the web box holds no web colour nothing changes, and the notice
    // says why.
    void changeClicked(HexBoxRole role);
    // A colour chosen in the colour dialog: shown in the hex box, applied as "Change" does.
    void colorPicked(HexBoxRole role, qint32 color);

    // Before a save: when the password box was edited since the document was last
    // reset or loaded, the header's password becomes the digest of what the box
    // shows. A keystroke never costs a digest; this makes one at most once per edit.
    // False, with the reason in plain words, when no digest could be made.
    bool commitPassword(QString *reason);
    bool passwordPending() const { return m_passwordEdited; }
    // The header's room for texts, a typed password counted as the digest it becomes.
    TextRoom headerRoom() const
    {
        return HeaderRoom(m_document.header, m_passwordEdited ? std::optional(m_props.password) : std::nullopt);
    }

private:
    ElementRecord &selected() { return m_document.record(m_selectedIndex); }
    void touchSelectedCell() { m_effects.cells.set(std::size_t(m_selectedIndex - 1)); }

    // Set-if-changed helpers: each applies the control's change or click effect when
    // its value changes, and nothing otherwise.
    void setEntryBox(int k, const QString &text);
    void setHexBox(HexBoxRole role, const QString &text);
    void setQuickInfoBox(const QString &text);
    void setSymbolBox(const QString &text);
    void setNameBox(const QString &text);
    void setDateBox(const QString &text);
    void setStandardInfo(bool ticked);
    void setProtected(bool ticked);
    void setVisible(bool ticked);

    // The click effects of the three check boxes.
    void applyStandardInfo(bool ticked);
    void applyProtected(bool ticked);
    void applyVisible(ElementRecord &record, bool ticked);
    void applyColor(HexBoxRole role, qint32 color);
    void setSelection(const CellSet &cells);
    // The cells as the new selection, the current element kept where it can be.
    int selectFound(const CellSet &cells);
    EditorView view() const;
    // The cells a block was put on become the selection (see pasteBlock).
    void selectLanded(const BlockPlacement &placement, GridSpot corner);
    // SelectElement(k) with the boxes first showing what record k holds, so that the
    // refresh stores nothing into it.
    void selectAsStored(int k);

    ElementDocument m_document;
    int m_selectedIndex = 1;
    CellSet m_selection = CellSet().set(0);
    int m_anchor = 1;
    PropertiesState m_props;
    DescriptionState m_description;
    QString m_quickInfoLine;
    WindowEffects m_effects;
    bool m_passwordEdited = false;
};

}  // namespace fj
