#pragma once

// How well two colours stand apart, by the usual relative-luminance measure: each
// sRGB channel is linearised, L = 0.2126 R + 0.7152 G + 0.0722 B, and the ratio of two
// colours is (L lighter + 0.05) / (L darker + 0.05), from 1 (equal) to 21 (black on
// white). Only red, green and blue count; alpha is ignored.

#include <QColor>
#include <QString>

namespace fj {

// 0 for black to 1 for white.
double RelativeLuminance(const QColor &color);

// 1..21, the same whichever colour comes first.
double ContrastRatio(const QColor &a, const QColor &b);

// Below this ratio a text is hard to read on its background.
inline constexpr double MinimumContrast = 3.0;

// The warning for a ratio below it, e.g. "Low contrast: the text colour and the
// background colour are 2.2:1 apart; 3:1 or more reads well." The editor shows it
// beside the colours and screen readers hear it with the cell.
QString ContrastHintText(double ratio);

// Black or white, whichever stands out more on the given colour (black on a tie).
QColor ContrastingInk(const QColor &background);

}  // namespace fj
