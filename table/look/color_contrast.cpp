/*
 * Measures how far two colours stand apart and builds on that one ratio both the low-contrast
 * warning and the choice of black or white ink. Channels are linearised, weighted into a luminance
 * and then compared.
 */
#include "color_contrast.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace fj {

namespace {

// Takes a channel of 0..255. Values up to 10 (10 / 255 = 0.039) fall on the straight part of the
// curve, 11 and above on the power part.
double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString ContrastHintText(double ratio)
{
    // One decimal, rounded down, so that 2.96 never reads as the 3.0 it falls short of.
    const double shown = std::floor(ratio * 10.0) / 10.0;
    return QCoreApplication::translate("fj::ContrastHint",
                                       "Low contrast: the text colour and the background colour are %1:1 apart; "
                                       "3:1 or more reads well.")
        .arg(shown, 0, 'f', 1);
}

QColor ContrastingInk(const QColor &background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // For mid grey (128, 128, 128) black reaches about 5.3 and white about 3.9, so black is
    // chosen.
    return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
}

}  // namespace fj
