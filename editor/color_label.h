#pragma once

// A small square of colour with a single one-pixel border: the palette squares and
// the swatches of the properties window. A palette square reports a left click.

#include <QColor>
#include <QLabel>

namespace fj {

class ColorLabel : public QLabel {
    Q_OBJECT
public:
    explicit ColorLabel(QWidget *parent);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }

signals:
    // The left button was pressed and released over the square.
    void clicked();
    // A double-click with the left button.
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QColor m_color = Qt::black;
    bool m_pressed = false;
};

}  // namespace fj
