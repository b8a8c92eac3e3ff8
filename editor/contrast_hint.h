#pragma once

// A quiet warning in the properties window when the selected cell's text would be
// hard to read: its text and back colour stand less than 3:1 apart (color_contrast.h).
// It is a small marker beside the text-colour swatch, in the free strip between the
// colour controls and the element frame, so no other control moves; the ratio is in
// its tooltip. It only tells: it never changes or refuses a colour.

#include "color_contrast.h"  // MinimumContrast, ContrastHintText, the marker's tooltip

#include <QString>
#include <QWidget>

namespace fj {

struct ElementRecord;


struct ContrastCheck {
    double ratio = 21.0;
    bool low = false;  // ratio below MinimumContrast
};

// The contrast of a cell's colours as the document holds them (0x00BBGGRR).
ContrastCheck CheckContrast(qint32 foreColor, qint32 backColor);

// Whether the record's cell shows a caption that is hard to read: a caption with some
// text, in colours less than MinimumContrast apart. The editor's table marks it, as
// screen readers name it.
bool CaptionHardToRead(const ElementRecord &record);

class ContrastHint : public QWidget {
    Q_OBJECT
public:
    // Hidden, in its place on the given properties window.
    explicit ContrastHint(QWidget *propertiesWindow);

    // Shows the marker when the record's colours are too close, hides it otherwise.
    void showFor(const ElementRecord &record);
    double ratio() const { return m_check.ratio; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ContrastCheck m_check;
    bool m_shownFor = false;  // m_fore and m_back hold the colours last shown for
    qint32 m_fore = 0;
    qint32 m_back = 0;
};

}  // namespace fj
