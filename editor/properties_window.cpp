#include "properties_window.h"

#include "cell_layout.h"
#include "color_label.h"
#include "colors.h"
#include "multi_line_text.h"
#include "table_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <type_traits>

namespace fj {

namespace {

// The two sets of colour controls, both laid out alike, the text colour's 1200 twips
// lower.
struct ColorNames {
    const char16_t *label;
    const char *caption;  // to be translated
    int labelWidth;
    const char16_t *hex;
    const char16_t *swatch;
    const char16_t *palette;
    const char16_t *button;
    int top;  // of the caption label
    // Beside the caption: the colour's web form, and the button of the colour dialog.
    const char16_t *web;
    const char16_t *pick;
    const char *pickName;  // to be translated
};

// Indexed by RoleIndex.
constexpr std::array<ColorNames, RoleCount> ColorControlNames{{
    {u"lblBackground", QT_TRANSLATE_NOOP("fj::PropertiesWindow", "Background Color:"), 2775, u"txtBackground", u"lblTestColor", u"lblQbColors", u"cmdChangeBack",
     840, u"txtBackColorWeb", u"cmdPickBack", QT_TRANSLATE_NOOP("fj::PropertiesWindow", "Pick the background color")},
    {u"lblForeground", QT_TRANSLATE_NOOP("fj::PropertiesWindow", "Foreground Color:"), 1575, u"txtForeground", u"lblAnotherTestColor", u"lblQbColorsFore",
     u"cmdAnotherChangeBack", 2040, u"txtForeColorWeb", u"cmdPickFore", QT_TRANSLATE_NOOP("fj::PropertiesWindow", "Pick the text color")},
}};

QString Name(const char16_t *name) { return QString::fromUtf16(name); }

QString Indexed(const char16_t *name, int i) { return Name(name) + QStringLiteral("(%1)").arg(i); }

QLabel *AddLabel(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    return label;
}

QCheckBox *AddCheckBox(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

void ShowText(QLineEdit *box, const QString &text)
{
    if (box->text() == text)
        return;
    const QSignalBlocker blocker(box);
    box->setText(text);
    // A box the user is not typing in shows the start of its new text.
    if (!box->hasFocus())
        box->setCursorPosition(0);
}

void ShowChecked(QCheckBox *box, bool ticked)
{
    if (box->isChecked() == ticked)
        return;
    const QSignalBlocker blocker(box);
    box->setChecked(ticked);
}

}  // namespace

QSize WebBoxSize(const QLineEdit &box)
{
    // As the box lays its text out: inside the style's room for contents, less the
    // box's text margins, less a margin of 2 each side, and the caret after it.
    const QFontMetrics metrics(box.font());
    int widest = 0;
    for (const QChar digit : QStringLiteral("0123456789ABCDEF"))
        widest = std::max(widest, metrics.horizontalAdvance(digit));
    constexpr int Margin = 2;
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = QRect(0, 0, 200, 100);
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const QMargins text = box.textMargins();
    const int across = option.rect.width() - contents.width() + text.left() + text.right() + 2 * Margin + 1;
    const int down = option.rect.height() - contents.height() + text.top() + text.bottom() + 2;
    return {metrics.horizontalAdvance(u'#') + 6 * widest + across, metrics.height() + down};
}

template <typename Control, typename Sender, typename Handler, typename... Args>
void PropertiesWindow::forward(Control *control, void (Sender::*signal)(Args...), Handler handler, Step step)
{
    const QObject *typedIn = step == Step::Typing ? control : nullptr;
    connect(control, signal, this, [this, handler, typedIn](Args... values) {
        emit edited({[handler, values...](EditorModel &model) {
                         if constexpr (std::is_invocable_v<Handler, EditorModel &, Args...>)
                             std::invoke(handler, model, values...);
                         else
                             std::invoke(handler, model);
                     },
                     typedIn});
    });
}

PropertiesWindow::PropertiesWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmProperties"));
    setWindowTitle(tr("Forjan - Properties"));
    // A dialog-type window, not a tool window: a window manager may hide a program's
    // tool windows while another program is active (KWin does by default), and this
    // one must stay in view beside the other program's windows.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(WindowFont());
    setGeometry(TwipsRect(7815, 5895, 6240, 5085));
    setFixedSize(size());

    m_elementId = AddLabel(this, QStringLiteral("lblElementID"), tr("Forjan - Element ID #1"),
                           TwipsRect(120, 120, 3015, 255));
    m_visible = AddCheckBox(this, QStringLiteral("chkVisible"), tr("Visible/Enabled"),
                            TwipsRect(120, 480, 2655, 255));
    m_visible->setChecked(true);
    forward(m_visible, &QCheckBox::clicked, &EditorModel::visibleClicked);

    for (const HexBoxRole role : HexBoxRoles)
        buildColorControls(role);
    buildTextBoxes();
    buildElementFrame();

    // The room left for texts, in the strip under both columns.
    m_elementRoom = AddLabel(this, QStringLiteral("lblElementRoom"), QString(), TwipsRect(120, 4845, 2895, 240));
    m_headerRoom = AddLabel(this, QStringLiteral("lblHeaderRoom"), QString(), TwipsRect(3240, 4845, 2895, 240));
    // Between the text colour's palette and Change button and the symbol box, while
    // several cells are selected.
    m_selectedCount = AddLabel(this, QStringLiteral("lblSelectedCount"), QString(), TwipsRect(120, 3135, 2895, 225));
    m_selectedCount->hide();
}

void PropertiesWindow::showSelectedCount(int count)
{
    const bool several = count > 1;
    const QString text = several ? tr("%n cells selected", nullptr, count) : QString();
    if (m_selectedCount->text() != text)
        m_selectedCount->setText(text);
    m_selectedCount->setVisible(several);
}

namespace {

void ShowRoomLine(QLabel *label, const QString &what, const TextRoom &room, const QString &unstorable)
{
    QString text = unstorable;
    if (text.isEmpty()) {
        text = QCoreApplication::translate("fj::PropertiesWindow", "%1: %2 of %3 bytes").arg(what).arg(room.used).arg(room.room);
        if (room.over())
            text += QCoreApplication::translate("fj::PropertiesWindow", ", %1 over").arg(room.used - room.room);
    }
    const bool alarm = room.over() || !unstorable.isEmpty();
    // The whole line for screen readers and the tooltip; on the label, where it is too
    // long, what matters: by how much the texts are over.
    QString shown = text;
    if (room.over() && unstorable.isEmpty()
        && QFontMetrics(label->font()).horizontalAdvance(text) > label->contentsRect().width())
        shown = QCoreApplication::translate("fj::PropertiesWindow", "%1: %2 over").arg(what).arg(room.used - room.room);
    if (label->text() != shown) {
        label->setText(shown);
        label->setAccessibleName(text);
        label->setToolTip(shown == text ? QString() : text);
    }
    QPalette colors = label->palette();
    const QColor ink = alarm ? QColor(0xB0, 0x00, 0x00) : QApplication::palette().color(QPalette::WindowText);
    if (colors.color(QPalette::WindowText) != ink) {
        colors.setColor(QPalette::WindowText, ink);
        label->setPalette(colors);
    }
    // The alarm is the colour alone: in bold, the line of a few bytes over ran past
    // the label's end.
}

// A box that holds a character the file cannot store turns pink and names it in its
// tooltip; the password box never names its character. Gives the short form for the
// room line, empty when the box is fine.
QString FlagBox(QWidget *box, const QString &text, bool secret)
{
    const std::optional<QChar> bad = UnstorableCharacter(text);
    QString warning;
    QString line;
    if (bad && secret) {
        warning = QCoreApplication::translate("fj::PropertiesWindow", "The password holds a character that an FJD file cannot store");
        line = QCoreApplication::translate("fj::PropertiesWindow", "The password cannot be stored");
    } else if (bad) {
        const QString code = QString::number(bad->unicode(), 16).toUpper().rightJustified(4, u'0');
        warning = QCoreApplication::translate("fj::PropertiesWindow", "“%1” (U+%2) cannot be stored in an FJD file").arg(*bad).arg(code);
        line = QCoreApplication::translate("fj::PropertiesWindow", "“%1” cannot be stored").arg(*bad);
    }
    if (box->toolTip() != warning) {
        box->setToolTip(warning);
        box->setAccessibleDescription(warning);
        QPalette colors = QApplication::palette(box);
        if (bad)
            colors.setColor(QPalette::Base, QColor(0xFF, 0xD8, 0xD8));
        box->setPalette(colors);
    }
    return line;
}

}  // namespace

void PropertiesWindow::flagUnstorable()
{
    m_elementUnstorable.clear();
    m_headerUnstorable.clear();
    const auto note = [](QString &first, const QString &warning) {
        if (first.isEmpty())
            first = warning;
    };
    note(m_elementUnstorable, FlagBox(m_symbol, m_symbol->text(), false));
    note(m_elementUnstorable, FlagBox(m_quickInfo, m_quickInfo->text(), false));
    for (QLineEdit *entry : m_entries)
        note(m_elementUnstorable, FlagBox(entry, entry->text(), false));
    note(m_elementUnstorable, FlagBox(m_entry8, m_entry8Shown, false));
    note(m_headerUnstorable, FlagBox(m_name, m_name->text(), false));
    note(m_headerUnstorable, FlagBox(m_date, m_date->text(), false));
    note(m_headerUnstorable, FlagBox(m_password, m_password->text(), true));
}

void PropertiesWindow::showRoom(const TextRoom &element, const TextRoom &header)
{
    flagUnstorable();
    ShowRoomLine(m_elementRoom, tr("Element texts"), element, m_elementUnstorable);
    ShowRoomLine(m_headerRoom, tr("Header texts"), header, m_headerUnstorable);
}

void PropertiesWindow::buildColorControls(HexBoxRole role)
{
    const ColorNames &names = ColorControlNames[RoleIndex(role)];
    const int top = names.top;
    ColorControls &controls = m_colors[RoleIndex(role)];
    controls.caption = AddLabel(this, Name(names.label), tr(names.caption), TwipsRect(120, top, names.labelWidth, 255));
    controls.hex = addLineEdit(this, Name(names.hex), QRect(120, top + 240, 2415, 285));
    // The model filters the text from where the user left the caret; mirror() puts the
    // filtered text and its caret back (a text the filter kept keeps its caret).
    connect(controls.hex, &QLineEdit::textEdited, this, [this, role, box = controls.hex](const QString &text) {
        emit edited({[role, text, caret = box->cursorPosition()](EditorModel &model) {
            model.hexEdited(role, text, caret);
        }});
    });

    controls.swatch = new ColorLabel(this);
    controls.swatch->setObjectName(Name(names.swatch));
    controls.swatch->setGeometry(TwipsRect(2640, top + 240, 375, 255));

    for (int i = 0; i < PaletteSize; ++i) {
        auto *square = new ColorLabel(this);
        square->setObjectName(Indexed(names.palette, i));
        square->setGeometry(TwipsRect(120 + 240 * (i % 8), top + (i < 8 ? 600 : 840), 240, 240));
        square->setColor(ColorFromBgr(PaletteColors[std::size_t(i)]));
        const QString color = WebColor(PaletteColors[std::size_t(i)]);
        square->setToolTip(role == HexBoxRole::Background ? tr("Background color %1").arg(color)
                                                          : tr("Foreground color %1").arg(color));
        forward(square, &ColorLabel::clicked, [role, i](EditorModel &model) { model.paletteClicked(role, i); });
    }

    auto *change = new QPushButton(tr("Change"), this);
    change->setObjectName(Name(names.button));
    change->setGeometry(TwipsRect(2160, top + 600, 855, 495));
    forward(change, &QPushButton::clicked, [role](EditorModel &model) { model.changeClicked(role); });

    // Additions in the caption row, clear of the caption's text: the same colour in
    // the web's red-first form, to be typed or pasted there too, and the desktop's
    // colour dialog above the swatch (a double-click on the swatch opens it too).
    controls.hex->setToolTip(tr("Six hexadecimal digits in the order blue, green, red"));
    controls.hex->setAccessibleDescription(tr("blue, green, red"));
    controls.web = new QLineEdit(this);
    controls.web->setObjectName(Name(names.web));
    controls.web->setMaxLength(32);
    controls.web->setToolTip(tr("The colour as a web colour, red first, such as #FF8000: type one and press "
                                "Return or Change"));
    controls.web->setAccessibleName(role == HexBoxRole::Background ? tr("Background web colour")
                                                                   : tr("Foreground web colour"));
    controls.web->setAccessibleDescription(tr("red, green, blue"));
    forward(controls.web, &QLineEdit::textEdited,
            [role](EditorModel &model, const QString &text) { model.webEdited(role, text); });
    forward(controls.web, &QLineEdit::returnPressed, [role](EditorModel &model) { model.changeClicked(role); });
    placeWebBox(role);
    auto *pick = new QPushButton(QStringLiteral("\u2026"), this);
    pick->setObjectName(Name(names.pick));
    pick->setGeometry(TwipsRect(2640, top, 375, 240));
    pick->setToolTip(tr(names.pickName));
    pick->setAccessibleName(tr(names.pickName));
    connect(pick, &QPushButton::clicked, this, [this, role] { emit pickClicked(role); });
    connect(controls.swatch, &ColorLabel::doubleClicked, this, [this, role] { emit pickClicked(role); });
}

void PropertiesWindow::placeWebBox(HexBoxRole role)
{
    // Right of the caption's text, left of the colour dialog's button, over the hex
    // box: as wide as this style needs to show "#DDDDDD" whole, within the room between
    // the controls above and the hex box. Where a style pads its boxes more than that
    // room allows, the text gets some of the padding.
    const ColorControls &controls = m_colors[RoleIndex(role)];
    QLineEdit *box = controls.web;
    box->ensurePolished();  // the style's own text margins are set by now
    const int captionTop = ColorControlNames[RoleIndex(role)].top;
    const QRect room = TwipsRect(1740, captionTop - 90, 840, 315);  // ends 1 pixel above the hex box
    const QLabel *caption = controls.caption;
    const int captionEnd = caption->x() + caption->contentsRect().left()
                           + QFontMetrics(caption->font()).horizontalAdvance(caption->text());
    const int widest = room.right() + 1 - (captionEnd + Pixels(60));
    const QSize need = WebBoxSize(*box);
    const int width = std::min(widest, std::max(room.width(), need.width()));
    if (const int shortBy = need.width() - width; shortBy > 0) {
        const QMargins text = box->textMargins();
        box->setTextMargins(std::max(0, text.left() - (shortBy + 1) / 2), text.top(),
                            std::max(0, text.right() - shortBy / 2), text.bottom());
    }
    const int height = std::min(room.height(), std::max(WebBoxSize(*box).height(), Pixels(285)));
    box->setGeometry(room.right() + 1 - width, room.bottom() + 1 - height, width, height);
}

void PropertiesWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        for (const HexBoxRole role : HexBoxRoles)
            if (m_colors[RoleIndex(role)].web)
                placeWebBox(role);
    QWidget::changeEvent(event);
}

void PropertiesWindow::buildTextBoxes()
{
    m_symbol = addLineEdit(this, QStringLiteral("txtSymbol"), QRect(120, 3360, 2895, 285));
    forward(m_symbol, &QLineEdit::textEdited, &EditorModel::symbolEdited, Step::Typing);
    m_quickInfo = addLineEdit(this, QStringLiteral("txtQuickInfo"), QRect(120, 3720, 2895, 285));
    forward(m_quickInfo, &QLineEdit::textEdited, &EditorModel::quickInfoEdited, Step::Typing);

    m_protected = AddCheckBox(this, QStringLiteral("chkProtected"), tr("Password protected"),
                              TwipsRect(120, 4200, 2895, 255));
    forward(m_protected, &QCheckBox::clicked, &EditorModel::protectedClicked);
    m_password = addLineEdit(this, QStringLiteral("txtPassword"), QRect(120, 4560, 2895, 285));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setText(QStringLiteral("<Password>"));
    m_password->setEnabled(false);
    // textChanged, not textEdited: a masked box empties itself on Ctrl+Z (it keeps no
    // undo history) and reports that as a change only. The program's own settings of
    // the text block the box's signals.
    forward(m_password, &QLineEdit::textChanged, &EditorModel::passwordEdited, Step::Typing);
    m_password->installEventFilter(this);

    m_name = addLineEdit(this, QStringLiteral("txtName"), QRect(3240, 120, 1815, 285));
    m_name->setText(QStringLiteral("<Your name>"));
    forward(m_name, &QLineEdit::textEdited, &EditorModel::nameEdited, Step::Typing);
    m_date = addLineEdit(this, QStringLiteral("txtDate"), QRect(5160, 120, 975, 285));
    m_date->setText(QStringLiteral("<Date>"));
    forward(m_date, &QLineEdit::textEdited, &EditorModel::dateEdited, Step::Typing);
}

void PropertiesWindow::buildElementFrame()
{
    m_standardInfo = AddCheckBox(this, QStringLiteral("chkElement"), tr("Use standard element Information"),
                                 TwipsRect(3240, 600, 2895, 255));
    m_standardInfo->setChecked(true);
    forward(m_standardInfo, &QCheckBox::clicked, &EditorModel::standardInfoClicked);

    constexpr int FrameLeft = 3240;
    constexpr int FrameTop = 960;
    m_frame = new QGroupBox(tr("Element Information"), this);
    m_frame->setObjectName(QStringLiteral("fraElement"));
    m_frame->setGeometry(TwipsRect(FrameLeft, FrameTop, 2895, 3855));

    // The boxes lie inside the frame; their places are given in the window's twips.
    for (int k = 1; k < EntryCount; ++k) {
        QLineEdit *box = addLineEdit(m_frame, Indexed(u"txtElementEntry", k),
                                     QRect(3480 - FrameLeft, 1320 + 360 * (k - 1) - FrameTop, 2415, 285));
        box->setText(InitialEntryText(k));
        box->setCursorPosition(0);
        box->installEventFilter(this);
        forward(
            box, &QLineEdit::textEdited,
            [k](EditorModel &model, const QString &text) { model.entryEdited(k, text); }, Step::Typing);
        m_entries[std::size_t(k - 1)] = box;
    }
    m_entry8 = new QPlainTextEdit(m_frame);
    m_entry8->setObjectName(Indexed(u"txtElementEntry", EntryCount));
    m_entry8->setGeometry(TwipsRect(3480 - FrameLeft, 1320 + 360 * 7 - FrameTop, 2415, 735));
    m_entry8->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_entry8->setTabChangesFocus(true);
    m_entry8Shown = InitialEntryText(EntryCount);
    SetRecordText(m_entry8, m_entry8Shown);
    m_entry8->installEventFilter(this);
    // The box's text as the record holds it (CR LF).
    connect(m_entry8, &QPlainTextEdit::textChanged, this, [this] {
        m_entry8Shown = RecordText(m_entry8);
        emit edited({[text = m_entry8Shown](EditorModel &model) { model.entryEdited(EntryCount, text); }, m_entry8});
    });
}

QLineEdit *PropertiesWindow::addLineEdit(QWidget *parent, const QString &name, const QRect &twips)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    return box;
}

bool PropertiesWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The masked box hides what it holds ("<Password>" at first), so typing into it
    // replaces its whole text instead of adding to something the user cannot see. The
    // selection waits until the click that brought the focus has placed the caret.
    if (watched == m_password && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(m_password, &QLineEdit::selectAll, Qt::QueuedConnection);
    // The placeholder that comes back when an entry box is left belongs to the typing
    // before.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        int left = watched == m_entry8 ? EntryCount : 0;
        for (int k = 1; k < EntryCount; ++k)
            if (watched == m_entries[std::size_t(k - 1)])
                left = k;
        if (left != 0)
            emit edited({[left](EditorModel &model) { model.entryFocusLost(left); }, watched});
    }
    return QWidget::eventFilter(watched, event);
}

void PropertiesWindow::mirror(const PropertiesState &state)
{
    if (m_elementId->text() != state.elementId)
        m_elementId->setText(state.elementId);
    ShowChecked(m_visible, state.visible);
    for (std::size_t i = 0; i < RoleCount; ++i) {
        const ColorBoxState &color = state.colors[i];
        QLineEdit *hex = m_colors[i].hex;
        if (hex->text() != color.hex) {
            const QSignalBlocker blocker(hex);
            hex->setText(color.hex);
            hex->setCursorPosition(color.caret);
        }
        m_colors[i].swatch->setColor(ColorFromBgr(color.swatch));
        QLineEdit *web = m_colors[i].web;
        ShowText(web, color.web);
        // What is no web colour shows it, until it is one or the refresh writes the
        // swatch's colour back.
        QPalette colors = QApplication::palette(web);
        if (!color.webValid)
            colors.setColor(QPalette::Base, QColor(0xFF, 0xD8, 0xD8));
        if (web->palette().color(QPalette::Base) != colors.color(QPalette::Base))
            web->setPalette(colors);
    }
    ShowText(m_symbol, state.symbol);
    ShowText(m_quickInfo, state.quickInfo);
    ShowChecked(m_protected, state.isProtected);
    ShowText(m_password, state.password);
    m_password->setEnabled(state.passwordEnabled);
    ShowText(m_name, state.name);
    ShowText(m_date, state.date);
    ShowChecked(m_standardInfo, state.standardInfo);
    m_frame->setEnabled(state.frameEnabled);
    for (int k = 1; k < EntryCount; ++k) {
        ShowText(m_entries[std::size_t(k - 1)], state.entries[std::size_t(k - 1)]);
        m_entries[std::size_t(k - 1)]->setEnabled(state.entriesEnabled);
    }
    if (m_entry8Shown != state.entries[EntryCount - 1]) {
        m_entry8Shown = state.entries[EntryCount - 1];
        SetRecordText(m_entry8, m_entry8Shown);
    }
    m_entry8->setEnabled(state.entriesEnabled);
}

}  // namespace fj
