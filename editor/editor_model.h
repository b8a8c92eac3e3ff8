#pragma once

// The editor's document and selection, and what its properties and description
// windows show. No widgets: the windows mirror properties() and description(), and
// forward the user's edits to the handlers below.
//
// The properties window's handlers set each other's controls. Here every control's
// value is changed through a helper that applies the control's change or click
// effect itself, and only when the value really changes, so SelectElement has one
// fixed outcome however the toolkit nests its signals.

#include "element_document.h"
#include "properties_state.h"

#include <QString>

#include <bitset>
#include <optional>

namespace fj {

// What the editing did to the table and the description window, since last taken.
struct WindowEffects {
    std::bitset<CellCount> cells;           // cells to repaint from their records (bit 0: cell 1)
    bool allCells = false;                  // every cell
    std::optional<bool> descriptionShown;   // the description window was shown / hidden
};

enum class HexBoxRole { Background, Foreground };

class EditorModel {
public:
    EditorModel();

    const ElementDocument &document() const { return m_document; }
    int selectedIndex() const { return m_selectedIndex; }
    const PropertiesState &properties() const { return m_props; }
    const DescriptionState &description() const { return m_description; }
    const QString &quickInfoLine() const { return m_quickInfoLine; }  // lblQuickInfo
    WindowEffects takeEffects();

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
    void paletteClicked(HexBoxRole role, int index);
    void changeClicked(HexBoxRole role);

    // Before a save: when the password box was edited since the document was last
    // reset or loaded, the header's password becomes the digest of what the box
    // shows. A keystroke never costs a digest; this makes one at most once per edit.
    // False, with the reason in plain words, when no digest could be made.
    bool commitPassword(QString *reason);
    bool passwordPending() const { return m_passwordEdited; }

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
    void applyVisible(bool ticked);
    void applyColor(HexBoxRole role, qint32 color);

    ElementDocument m_document;
    int m_selectedIndex = 1;
    PropertiesState m_props;
    DescriptionState m_description;
    QString m_quickInfoLine;
    WindowEffects m_effects;
    bool m_passwordEdited = false;
};

}  // namespace fj
