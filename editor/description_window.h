#pragma once

// The editor's frmDescription: a read-only preview of the selected element's eight
// entries, with their topics and the table's by-line. It shows a DescriptionState and
// handles no events of its own.

#include "element_document.h"
#include "properties_state.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace fj {

class DescriptionWindow : public QWidget {
    Q_OBJECT
public:
    explicit DescriptionWindow(QWidget *parent = nullptr);

    void mirror(const DescriptionState &state);

private:
    std::array<QLabel *, EntryCount> m_topics{};
    std::array<QLineEdit *, EntryCount - 1> m_entries{};  // boxes 1..7
    QPlainTextEdit *m_entry8 = nullptr;
    QPlainTextEdit *m_byLine = nullptr;
    DescriptionState m_shown;
};

}  // namespace fj
