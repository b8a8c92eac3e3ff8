#pragma once

// frmProperties: the selected element's symbol, colours, quick info, visibility,
// standard element information, and the table's maker, date and protection. It shows
// a PropertiesState and reports what the user does; it decides nothing itself.

#include "editor_model.h"
#include "properties_state.h"
#include "text_room.h"

#include <QString>
#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace fj {

class ColorLabel;

class PropertiesWindow : public QWidget {
    Q_OBJECT
public:
    explicit PropertiesWindow(QWidget *parent = nullptr);

    // Shows the state; a control is touched only where its value differs, so the
    // caret of a box the user is typing in stays where it is.
    void mirror(const PropertiesState &state);
    // Puts a hex box's caret where its filtering left it.
    void placeHexCaret(HexBoxRole role, int caret);
    // How much of the record's and the header's room for texts is used.
    void showRoom(const TextRoom &element, const TextRoom &header);

signals:
    void entryEdited(int k, const QString &text);  // text as the record holds it (CR LF)
    void entryFocusLost(int k);
    void symbolEdited(const QString &text);
    void quickInfoEdited(const QString &text);
    void nameEdited(const QString &text);
    void dateEdited(const QString &text);
    void passwordEdited(const QString &text);
    void visibleClicked(bool ticked);
    void protectedClicked(bool ticked);
    void standardInfoClicked(bool ticked);
    void hexEdited(fj::HexBoxRole role, const QString &text, int caret);
    void paletteClicked(fj::HexBoxRole role, int index);
    void changeClicked(fj::HexBoxRole role);
    void pickClicked(fj::HexBoxRole role);  // the colour dialog is asked for

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ColorControls {
        QLineEdit *hex = nullptr;
        ColorLabel *swatch = nullptr;
        QLineEdit *web = nullptr;  // read-only "#RRGGBB"
    };

    void buildColorControls(HexBoxRole role);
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
    QString m_elementUnstorable;      // what the room lines say instead, if not empty
    QString m_headerUnstorable;
};

}  // namespace fj
