#pragma once

// frmProperties: the selected element's symbol, colours, quick info, visibility,
// standard element information, and the table's maker, date and protection. It shows
// a PropertiesState and reports what the user does; it decides nothing itself.
//
// Each control names, where it is built, the model's handler its edits go to, and
// edited() carries the handler with the control's values: wiring a new control is
// that one line.

#include "editor_model.h"
#include "properties_state.h"
#include "text_room.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace fj {

class ColorLabel;

// The size a web colour's box needs under its style and font to show "#RRGGBB" whole.
QSize WebBoxSize(const QLineEdit &box);

// One edit the user made: the model's handler that takes it, with the values the
// control gave, and the box it was typed in, if it was typed (typing in one box
// goes on as one undo step).
struct PropertiesEdit {
    std::function<void(EditorModel &)> apply;
    const QObject *typedIn = nullptr;
};

class PropertiesWindow : public QWidget {
    Q_OBJECT
public:
    explicit PropertiesWindow(QWidget *parent = nullptr);

    // Shows the state; a control is touched only where its value differs, so the
    // caret of a box the user is typing in stays where it is.
    void mirror(const PropertiesState &state);
    // How much of the record's and the header's room for texts is used.
    void showRoom(const TextRoom &element, const TextRoom &header);
    // "N cells selected" while more than one cell is; nothing for one.
    void showSelectedCount(int count);

signals:
    void edited(const fj::PropertiesEdit &edit);
    void pickClicked(fj::HexBoxRole role);  // the colour dialog is asked for

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct ColorControls {
        QLabel *caption = nullptr;  // "Background Color:", "Foreground Color:"
        QLineEdit *hex = nullptr;
        ColorLabel *swatch = nullptr;
        QLineEdit *web = nullptr;  // "#RRGGBB", red first
    };

    // Whether a control's edits are typing, which goes on as one undo step while the
    // box keeps the focus, or each one step of its own.
    enum class Step { Single, Typing };
    // Each time the control sends the signal, edited() carries the model's handler
    // with the signal's values (or none, when the handler takes none).
    template <typename Control, typename Sender, typename Handler, typename... Args>
    void forward(Control *control, void (Sender::*signal)(Args...), Handler handler, Step step = Step::Single);

    void buildColorControls(HexBoxRole role);
    // Sizes the web box for the style and font it now has.
    void placeWebBox(HexBoxRole role);
    void buildTextBoxes();
    void buildElementFrame();
    QLineEdit *addLineEdit(QWidget *parent, const QString &name, const QRect &twips);
    // Marks the boxes that hold a character the file cannot store; the first one met
    // among the element's boxes and among the header's, for the room lines.
    void flagUnstorable();

    QLabel *m_elementId = nullptr;
    QCheckBox *m_visible = nullptr;
    std::array<ColorControls, 2> m_colors{};
    QLineEdit *m_symbol = nullptr;
    QLineEdit *m_quickInfo = nullptr;
    QCheckBox *m_protected = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_date = nullptr;
    QCheckBox *m_standardInfo = nullptr;
    QGroupBox *m_frame = nullptr;
    std::array<QLineEdit *, EntryCount - 1> m_entries{};  // boxes 1..7
    QPlainTextEdit *m_entry8 = nullptr;                   // the multi-line box 8
    QString m_entry8Shown;                                // its text as the record holds it
    QLabel *m_elementRoom = nullptr;  // below the colour and password controls
    QLabel *m_headerRoom = nullptr;   // below the element frame
    QLabel *m_selectedCount = nullptr;
    QString m_elementUnstorable;      // what the room lines say instead, if not empty
    QString m_headerUnstorable;
};

}  // namespace fj
