/*
 * Keeps the table, the selection and the contents of the editing controls in step while the user
 * picks cells, edits, pastes, drops or undoes. An edit goes into both the control state and the
 * document; many edits then run SelectElement, which reloads the control state from the current
 * record. What has to be redrawn or told gathers in m_effects until takeEffects fetches it.
 * Elements count from 1 but CellSet bits and the entry arrays from 0, so cell 5 is bit 4. A
 * snapshot taken before an edit becomes a TableChange through changeSince, and restore applies
 * that change in either direction. A typed password stays in the control state until
 * commitPassword puts its digest into the header.
 */
#include "editor_model.h"

#include "assign_changed.h"
#include "cell_navigation.h"
#include "colors.h"
#include "cp1252.h"
#include "password.h"
#include "table_look.h"

#include <QCoreApplication>

#include <algorithm>

#include <utility>

namespace fj {

EditorModel::EditorModel()
    : m_props(InitialPropertiesState()), m_description(InitialDescriptionState())
{
}

// Reading and clearing are one step, so each effect is handed out once; a second call straight
// after the first gets empty effects.
WindowEffects EditorModel::takeEffects()
{
    return std::exchange(m_effects, WindowEffects{});
}

// Every cell drawn inside the rectangle whose corners are cells a and b.
static CellSet CellsBetween(int a, int b)
{
    const GridSpot from = SpotOfCell(a);
    const GridSpot to = SpotOfCell(b);
    CellSet cells;
    // min and max let a and b be any two opposite corners. CellAtSpot gives 0 for a spot without a
    // cell, and such gaps inside the rectangle are skipped.
    for (int row = std::min(from.row, to.row); row <= std::max(from.row, to.row); ++row)
        for (int column = std::min(from.column, to.column); column <= std::max(from.column, to.column); ++column)
            if (const int i = CellAtSpot(row, column))
                cells.set(std::size_t(i - 1));
    return cells;
}

// Flags the selection marks only when the set really differs. The anchor and the current element
// are left alone, so callers have to set them too.
void EditorModel::setSelection(const CellSet &cells)
{
    if (cells == m_selection)
        return;
    m_selection = cells;
    m_effects.selectionMarks = true;
}

// Plain selects only k and makes it the anchor. Extend and Toggle leave the anchor where it is, so
// repeated extending always spans from the same cell and can shrink as well as grow. Except when
// Toggle removes a cell that is not the current one, SelectElement then makes a cell current.
void EditorModel::pickCell(int k, CellPick how)
{
    switch (how) {
    case CellPick::Plain:
        m_anchor = k;
        setSelection(CellSet().set(std::size_t(k - 1)));
        break;
    case CellPick::Extend:
        setSelection(CellsBetween(m_anchor, k));
        break;
    case CellPick::Toggle:
        if (!isSelected(k)) {
            // Toggling the only selected cell matches neither branch, so the cell stays selected
            // and the selection cannot become empty this way.
            setSelection(CellSet(m_selection).set(std::size_t(k - 1)));
        } else if (m_selection.count() > 1) {
            setSelection(CellSet(m_selection).reset(std::size_t(k - 1)));
            if (k != m_selectedIndex)
                return;
            // The current element left the selection: the first one still in it
            // becomes current.
            k = 1;
            // The search ends because at least one cell is still selected. With cells 3, 7 and 9
            // selected and 3 current, toggling 3 makes 7 current; toggling 9 instead returns above
            // and 3 stays current.
            while (!isSelected(k))
                ++k;
        }
        break;
    }
    SelectElement(k);
}

// Selects a found set and returns its size; an empty set returns 0 and leaves the selection as it
// was. The current element is kept when it is in the set, otherwise the first found cell in
// reading order takes over. The anchor moves to the current element, so a later Extend starts
// there.
int EditorModel::selectFound(const CellSet &cells)
{
    if (cells.none())
        return 0;
    // Must come before the isSelected tests below, which ask about the new selection.
    setSelection(cells);
    int current = m_selectedIndex;
    if (!isSelected(current))
        current = FirstInReadingOrder([this](int i) { return isSelected(i); });
    m_anchor = current;
    SelectElement(current);
    return int(cells.count());
}

int EditorModel::selectAll()
{
    return selectFound(CellSet().set());
}

// Compares the stored colours, not a colour still being typed in a box. The current cell matches
// itself, so at least one cell is found.
int EditorModel::selectSameBackColor()
{
    const qint32 color = m_document.record(m_selectedIndex).backColor;
    CellSet cells;
    for (int i = 1; i <= CellCount; ++i)
        if (m_document.record(i).backColor == color)
            cells.set(std::size_t(i - 1));
    return selectFound(cells);
}

bool EditorModel::cellMatches(int i, const QString &text) const
{
    const ElementRecord &record = m_document.record(i);
    const auto holds = [&](const QString &field) { return field.contains(text, Qt::CaseInsensitive); };
    if (holds(record.symbol) || holds(record.quickInfo))
        return true;
    for (int k = 1; k <= EntryCount; ++k) {
        // An entry that still equals its placeholder or initial text does not count; otherwise
        // searching for a word from those texts would find cells the user never filled in.
        const QString &entry = record.entry(k);
        if (entry != EntryPlaceholder(k) && entry != InitialEntryText(k) && holds(entry))
            return true;
    }
    return false;
}

int EditorModel::selectMatching(const QString &text)
{
    const QString wanted = text.trimmed();
    // Every string contains the empty string, so without this test a blank search would select
    // every cell.
    if (wanted.isEmpty())
        return 0;
    CellSet cells;
    for (int i = 1; i <= CellCount; ++i)
        if (cellMatches(i, wanted))
            cells.set(std::size_t(i - 1));
    return selectFound(cells);
}

// Shows record k without changing its empty entries. The boxes are filled first, so setEntryBox,
// called from SelectElement, finds no difference and does not write the placeholder into the
// record. A plain SelectElement could store it, and a cell just reset or pasted would then differ
// from what was put there.
void EditorModel::selectAsStored(int k)
{
    const ElementRecord &record = m_document.record(k);
    for (int i = 1; i <= EntryCount; ++i)
        m_props.entries[i - 1] = record.entry(i).isEmpty() ? EntryPlaceholder(i) : record.entry(i);
    SelectElement(k);
}

void EditorModel::resetSelectedCells()
{
    for (int i = 1; i <= CellCount; ++i)
        if (isSelected(i)) {
            m_document.record(i) = ElementRecord{};
            m_effects.cells.set(std::size_t(i - 1));
        }
    selectAsStored(m_selectedIndex);
}

// Marks the cells written, selects the covered area and shows its first cell in reading order. A
// target of 0 means that part of the block has no cell to land in. The corner may itself be a gap,
// in which case the first covered cell serves as the anchor.
void EditorModel::selectLanded(const BlockPlacement &placement, GridSpot corner)
{
    for (const int target : placement.targets)
        if (target != 0)
            m_effects.cells.set(std::size_t(target - 1));
    setSelection(placement.covered);
    const int first = FirstInReadingOrder([&](int i) { return placement.covered.test(std::size_t(i - 1)); });
    const int cornerCell = CellAtSpot(corner.row, corner.column);
    m_anchor = cornerCell != 0 ? cornerCell : first;
    selectAsStored(first);
}

bool EditorModel::pasteBlock(const CellBlock &block)
{
    // The current element is the top left corner of the paste, whatever else is selected.
    const GridSpot corner = SpotOfCell(m_selectedIndex);
    const BlockPlacement placement = PlaceBlock(block, corner);
    // Tested before anything is written, so a refused paste leaves document and selection
    // untouched.
    if (!placement.fits)
        return false;
    // The records have to be in place before selectLanded, which loads the boxes from them.
    PutBlock(m_document, block, placement);
    selectLanded(placement, corner);
    return true;
}

// Works out the same placement as dropCells without writing, so it can tell beforehand where a
// drop would land and whether it fits.
BlockPlacement EditorModel::dropPlacement(const CellSet &cells, int grabbed, int drop) const
{
    const CellBlock block = TakeBlock(m_document, cells);
    return PlaceBlock(block, CornerForDrop(block, grabbed, drop));
}

bool EditorModel::dropCells(const CellSet &cells, int grabbed, int drop, bool copy)
{
    // The block has to carry the records itself, since the source cells are cleared before it is
    // put down.
    const CellBlock block = TakeBlock(m_document, cells);
    const GridSpot corner = CornerForDrop(block, grabbed, drop);
    const BlockPlacement placement = PlaceBlock(block, corner);
    if (!placement.fits)
        return false;
    // Sources are cleared before the block is written because the two areas may overlap. When two
    // neighbouring cells move one place to the right, the second source is also the first target;
    // clearing it afterwards would wipe the record just moved there. A source of 0 names no cell
    // to clear.
    if (!copy)
        for (const BlockCell &cell : block.cells)
            if (cell.source != 0) {
                m_document.record(cell.source) = ElementRecord{};
                m_effects.cells.set(std::size_t(cell.source - 1));
            }
    PutBlock(m_document, block, placement);
    selectLanded(placement, corner);
    return true;
}

void EditorModel::setSelectionHidden(bool hidden)
{
    visibleClicked(!hidden);
}

// A change of selection or of the current element alone does not count. A typed password does,
// although the header stays the same until commitPassword: either the edited mark flips, or it is
// set afterwards and the text differs, as when "a" becomes "ab".
bool TableChange::changesTable() const
{
    return !records.empty() || header || viewBefore.passwordEdited != viewAfter.passwordEdited
           || (viewAfter.passwordEdited && viewBefore.props.password != viewAfter.props.password);
}

// Joins a following change onto this one, so that both undo as one step. Both lists must be in
// ascending element order, as changeSince builds them. Merging 3, 5 with 5, 8 gives 3, 5, 8, where
// 5 runs from this change's before to the next one's after. A record that ends as it began is
// dropped.
void TableChange::append(const TableChange &next)
{
    std::vector<RecordChange> merged;
    merged.reserve(records.size() + next.records.size());
    auto mine = records.begin();
    auto theirs = next.records.begin();
    while (mine != records.end() || theirs != next.records.end()) {
        if (theirs == next.records.end() || (mine != records.end() && mine->element < theirs->element)) {
            merged.push_back(std::move(*mine++));
            continue;
        }
        if (mine == records.end() || theirs->element < mine->element) {
            merged.push_back(*theirs++);
            continue;
        }
        // Both changed this record: from as it was before this one to as the next left it.
        if (!(mine->before == theirs->after))
            merged.push_back({mine->element, std::move(mine->before), theirs->after});
        ++mine;
        ++theirs;
    }
    records = std::move(merged);
    if (next.header) {
        // The oldest known state is kept, and it has to be moved out before reset destroys it. A
        // header that is back at that state leaves no header change.
        FileHeaderRecord before = header ? std::move(header->before) : next.header->before;
        header.reset();
        if (!(before == next.header->after))
            header = HeaderChange{std::move(before), next.header->after};
    }
    // viewBefore stays that of the first change, so undoing the joined step returns to the view
    // before all of it.
    viewAfter = next.viewAfter;
}

EditorView EditorModel::view() const
{
    // The values are matched by position, so their order has to follow EditorView.
    return {m_selectedIndex, m_selection, m_anchor, m_props, m_description, m_quickInfoLine, m_passwordEdited};
}

EditorSnapshot EditorModel::snapshot() const
{
    // Copies the whole document, but QString shares its storage, so texts are not duplicated until
    // one side changes.
    return {m_document, view()};
}

TableChange EditorModel::changeSince(const EditorSnapshot &before) const
{
    TableChange change;
    // Ascending order matters here, since append merges on it.
    for (int i = 1; i <= CellCount; ++i) {
        const ElementRecord &was = before.document.record(i);
        const ElementRecord &is = m_document.record(i);
        if (!(was == is))
            change.records.push_back({i, was, is});
    }
    if (!(before.document.header == m_document.header))
        change.header = HeaderChange{before.document.header, m_document.header};
    change.viewBefore = before.view;
    change.viewAfter = view();
    return change;
}

// Puts records, header and view back directly instead of through SelectElement, which could write
// placeholders and default header texts into the document and so miss the recorded state.
void EditorModel::restore(const TableChange &change, ChangeSide side)
{
    const bool after = side == ChangeSide::After;
    for (const RecordChange &record : change.records) {
        m_document.record(record.element) = after ? record.after : record.before;
        m_effects.cells.set(std::size_t(record.element - 1));
    }
    if (change.header)
        m_document.header = after ? change.header->after : change.header->before;
    const EditorView &view = after ? change.viewAfter : change.viewBefore;
    // Has to be compared before m_props is overwritten below.
    if (view.props.standardInfo != m_props.standardInfo)
        m_effects.descriptionShown = view.props.standardInfo;
    m_selectedIndex = view.selectedIndex;
    setSelection(view.selection);
    m_anchor = view.anchor;
    m_props = view.props;
    m_description = view.description;
    m_quickInfoLine = view.quickInfoLine;
    // Goes back together with the password text in m_props, so commitPassword still knows whether
    // that text awaits a digest.
    m_passwordEdited = view.passwordEdited;
}

// Makes k current and reloads all controls but the password box from its record and the header. It
// also writes: an empty entry whose box showed another text gets its placeholder stored, and an
// empty author or date gets its default. Selection and anchor are not touched.
void EditorModel::SelectElement(int k)
{
    // Set first, because the helpers below write through selected(); otherwise the new cell's
    // texts would land in the previous record.
    m_selectedIndex = k;
    ElementRecord &record = selected();
    for (int i = 1; i <= EntryCount; ++i) {
        const QString &stored = record.entry(i);
        setEntryBox(i, stored.isEmpty() ? EntryPlaceholder(i) : stored);
        // Texts that stay the same keep their storage, which undo steps then share.
        AssignChanged(m_description.topics[i - 1], EntryTopic(i) + QStringLiteral(" :"));
        m_description.entries[i - 1] = m_props.entries[i - 1];
    }
    // Stored, not only shown: a table saved afterwards carries the two defaults.
    FileHeaderRecord &header = m_document.header;
    if (header.authorName.isEmpty())
        header.authorName = QStringLiteral("Your name");
    if (header.dateText.isEmpty())
        header.dateText = QStringLiteral("date");
    // Built after the defaults are filled in, so the line never shows an empty name or date.
    AssignChanged(m_description.byLine, ByLine(header.authorName, header.dateText));
    for (const HexBoxRole role : HexBoxRoles) {
        // Does nothing when the hex text is the same, which keeps the caret in place. The web text
        // therefore needs its own reset below.
        setHexBox(role, ColorToHex(RecordColor(record, role)));
        // A web colour being typed goes with the refresh, as a typed hex value does.
        ColorBoxState &color = m_props.color(role);
        AssignChanged(color.web, WebColor(color.swatch));
        color.webValid = true;
    }
    AssignChanged(m_props.elementId,
                  QCoreApplication::translate("fj::PropertiesWindow", "Forjan - Element ID # %1").arg(k));
    m_quickInfoLine = record.quickInfo;
    setQuickInfoBox(record.quickInfo);
    setSymbolBox(record.symbol);
    // The password box is left alone: the header holds only a digest, never shown.
    setNameBox(header.authorName);
    setDateBox(header.dateText);
    // The two flags are read differently: any noInfo other than 0 unticks the box, while only
    // FlagYes in hidden makes a cell hidden.
    setStandardInfo(record.noInfo == 0);
    setProtected(header.isProtected != 0);
    setVisible(record.hidden != FlagYes);
}

void EditorModel::ResetAndRedisplay()
{
    ResetDocument(m_document);
    m_passwordEdited = false;
    m_effects.allCells = true;
    pickCell(1, CellPick::Plain);
}

// Replaces the document and starts over with cell 1 as selection, anchor and current element.
void EditorModel::InstallDocument(ElementDocument document)
{
    m_document = std::move(document);
    // With the mark cleared, commitPassword leaves the new header's password alone, whatever text
    // m_props still holds from before.
    m_passwordEdited = false;
    m_effects.allCells = true;
    pickCell(1, CellPick::Plain);
}

// The change effects of the controls. Where the toolkit would run SelectElement
// again from inside a running SelectElement, that nested run would write the values
// the running one writes anyway, so the helpers leave it out; the user's edits
// below call it themselves.

void EditorModel::setEntryBox(int k, const QString &text)
{
    // The record is written only when the box text differed; selectAsStored relies on this.
    if (AssignChanged(m_props.entries[k - 1], text))
        selected().entry(k) = text;  // never empty here: a stored text or a placeholder
}

void EditorModel::setHexBox(HexBoxRole role, const QString &text)
{
    if (m_props.color(role).hex == text)
        return;
    // The toolkit leaves the caret at the end of a text the program sets.
    hexEdited(role, text, int(text.size()));
}

void EditorModel::setQuickInfoBox(const QString &text)
{
    if (AssignChanged(m_props.quickInfo, text))
        quickInfoEdited(text);
}

void EditorModel::setSymbolBox(const QString &text)
{
    if (AssignChanged(m_props.symbol, text))
        symbolEdited(text);
}

void EditorModel::setNameBox(const QString &text)
{
    if (AssignChanged(m_props.name, text))
        m_document.header.authorName = text;
}

void EditorModel::setDateBox(const QString &text)
{
    if (AssignChanged(m_props.date, text))
        m_document.header.dateText = text;
}

void EditorModel::setStandardInfo(bool ticked)
{
    // Applied only on a real change, so moving between cells with the same setting does not ask
    // again for the description to be shown or hidden.
    if (AssignChanged(m_props.standardInfo, ticked))
        applyStandardInfo(ticked);
}

void EditorModel::setProtected(bool ticked)
{
    if (AssignChanged(m_props.isProtected, ticked))
        applyProtected(ticked);
}

void EditorModel::setVisible(bool ticked)
{
    if (AssignChanged(m_props.visible, ticked))
        applyVisible(selected(), ticked);
}

// Writes only the current record; standardInfoClicked covers the rest of the selection.
void EditorModel::applyStandardInfo(bool ticked)
{
    m_props.frameEnabled = ticked;
    m_props.entriesEnabled = ticked;
    m_effects.descriptionShown = ticked;
    selected().noInfo = ticked ? FlagNo : FlagYes;
}

void EditorModel::applyProtected(bool ticked)
{
    m_props.passwordEnabled = ticked;
    m_document.header.isProtected = ticked ? FlagYes : FlagNo;  // the password stays as it is
}

void EditorModel::applyVisible(ElementRecord &record, bool ticked)
{
    record.hidden = ticked ? FlagNo : FlagYes;
}

// Colours every selected cell, then reloads the boxes so that they show the stored colour of the
// current one.
void EditorModel::applyColor(HexBoxRole role, qint32 color)
{
    for (int i = 1; i <= CellCount; ++i) {
        if (!isSelected(i))
            continue;
        RecordColor(m_document.record(i), role) = color;
        m_effects.cells.set(std::size_t(i - 1));
    }
    SelectElement(m_selectedIndex);
}

// The user's edits. Each control already shows what the user made of it; the
// handler writes it into the document and refreshes what depends on it.

void EditorModel::entryEdited(int k, const QString &text)
{
    // Box and record are set before the refresh, which then finds them equal and leaves the typed
    // text alone. Refreshing on an empty text would put the placeholder into the box while the
    // user is still clearing it.
    m_props.entries[k - 1] = text;
    selected().entry(k) = text;
    // An emptied box leaves the preview as it was until the box loses the focus.
    if (!text.isEmpty())
        SelectElement(m_selectedIndex);
}

void EditorModel::entryFocusLost(int k)
{
    // Only an emptied box needs work: storing the placeholder also runs the refresh that
    // entryEdited left out.
    if (m_props.entries[k - 1].isEmpty())
        entryEdited(k, EntryPlaceholder(k));
}

void EditorModel::symbolEdited(const QString &text)
{
    m_props.symbol = text;
    selected().symbol = text;
    touchSelectedCell();
}

void EditorModel::quickInfoEdited(const QString &text)
{
    m_props.quickInfo = text;
    selected().quickInfo = text;
    m_quickInfoLine = text;
}

void EditorModel::nameEdited(const QString &text)
{
    m_props.name = text;
    m_document.header.authorName = text;
    SelectElement(m_selectedIndex);  // an empty name comes back as "Your name"
}

void EditorModel::dateEdited(const QString &text)
{
    m_props.date = text;
    m_document.header.dateText = text;
    // An emptied date becomes "date" in the header, and setDateBox then puts it into the box.
    SelectElement(m_selectedIndex);
}

void EditorModel::passwordEdited(const QString &text)
{
    // No digest per keystroke: commitPassword makes it once, before a save.
    m_props.password = text;
    // Set for an emptied box too, so commitPassword handles that as an edit as well.
    m_passwordEdited = true;
}

// Applies to the whole selection, not just the current cell. No refresh is needed, as the tick is
// already in m_props.
void EditorModel::visibleClicked(bool ticked)
{
    m_props.visible = ticked;
    for (int i = 1; i <= CellCount; ++i)
        if (isSelected(i)) {
            applyVisible(m_document.record(i), ticked);
            m_effects.cells.set(std::size_t(i - 1));
        }
}

// Protection is kept in the header, once for the whole table, so the selection plays no part.
void EditorModel::protectedClicked(bool ticked)
{
    m_props.isProtected = ticked;
    applyProtected(ticked);
}

void EditorModel::standardInfoClicked(bool ticked)
{
    m_props.standardInfo = ticked;
    applyStandardInfo(ticked);
    // The current record was written by applyStandardInfo; this loop brings the other selected
    // cells to the same setting.
    for (int i = 1; i <= CellCount; ++i)
        if (isSelected(i))
            m_document.record(i).noInfo = ticked ? FlagNo : FlagYes;
    SelectElement(m_selectedIndex);
}

void EditorModel::hexEdited(HexBoxRole role, const QString &text, int caret)
{
    // A typed colour lives only in its box and swatch until its "Change" button.
    const HexBoxText filtered = FilterHexBox(text, caret);
    const qint32 swatch = HexToColor(filtered.text);
    // Replaces all five values at once, so an unfinished web colour gives way to the one derived
    // from the hex text.
    m_props.color(role) = {filtered.text, filtered.caret, swatch, WebColor(swatch), true};
}

// Keeps the typed text as it is, valid or not, so typing is never rewritten. While it cannot be
// read as a colour, hex text and swatch keep their last values and webValid stops changeClicked
// from applying them.
void EditorModel::webEdited(HexBoxRole role, const QString &text)
{
    ColorBoxState &color = m_props.color(role);
    color.web = text;
    const std::optional<qint32> typed = ParseWebColor(text);
    color.webValid = typed.has_value();
    if (!typed)
        return;
    color.hex = ColorToHex(*typed);
    color.caret = int(color.hex.size());
    color.swatch = *typed;
}

void EditorModel::paletteClicked(HexBoxRole role, int index)
{
    // The index counts from 0 and must lie within PaletteColors. The colour applies at once,
    // without the "Change" button.
    applyColor(role, PaletteColors[std::size_t(index)]);
}

void EditorModel::changeClicked(HexBoxRole role)
{
    const ColorBoxState &color = m_props.color(role);
    if (!color.webValid) {
        // A blank text gets its own message, since quoting it would show nothing between the
        // quotation marks.
        const QString typed = color.web.trimmed();
        m_effects.notice =
            typed.isEmpty()
                ? QCoreApplication::translate("fj::EditorModel",
                                              "Type a web colour such as #FF8000, red first. Nothing changed.")
                : QCoreApplication::translate("fj::EditorModel",
                                              "“%1” is not a web colour such as #FF8000, red first. Nothing "
                                              "changed.")
                      .arg(typed);
        return;
    }
    // Both hexEdited and webEdited keep the swatch up to date, so it holds the colour typed last
    // in either box.
    applyColor(role, color.swatch);
}

void EditorModel::colorPicked(HexBoxRole role, qint32 color)
{
    const QString hex = ColorToHex(color);
    hexEdited(role, hex, int(hex.size()));
    // Applies the swatch made from the hex text, so the cells get exactly the colour the box
    // shows.
    applyColor(role, m_props.color(role).swatch);
}

// Turns a typed password into the digest kept in the header and has to run before a save. Returns
// true at once when none was typed. On failure the header and the edited mark stay as they were,
// so the next save tries again; reason may be null.
bool EditorModel::commitPassword(QString *reason)
{
    if (!m_passwordEdited)
        return true;
    const DigestResult digest = PasswordDigest(m_props.password);
    if (!digest) {
        if (reason) {
            // Name no character: the password is a secret even in a message.
            switch (digest.fault) {
            case DigestFault::Unencodable:
                *reason = QCoreApplication::translate("fj::EditorModel",
                                                      "The password holds a character that an FJD file cannot "
                                                      "store. Please use Western European letters, digits and "
                                                      "signs only.");
                break;
            case DigestFault::NoCryptoLibrary:
                *reason = QCoreApplication::translate("fj::EditorModel",
                                                      "The password could not be protected: the cryptography library "
                                                      "%1 could not be loaded.")
                              .arg(CryptoLibraryName());
                break;
            case DigestFault::NoRandomNumbers:
                *reason = QCoreApplication::translate("fj::EditorModel",
                                                      "The password could not be protected: the system gave no "
                                                      "secure random numbers. Please try again.");
                break;
            // None is listed here so that a result without a digest still gives the user a
            // message.
            case DigestFault::None:
            case DigestFault::DerivationFailed:
                *reason = QCoreApplication::translate("fj::EditorModel",
                                                      "The password could not be protected: the cryptography library "
                                                      "%1 could not compute its digest. Please try again.")
                              .arg(CryptoLibraryName());
                break;
            }
        }
        return false;
    }
    m_document.header.password = *digest;
    // Cleared only once the digest is stored, so a later save does not compute it again for the
    // same text.
    m_passwordEdited = false;
    return true;
}

}  // namespace fj
