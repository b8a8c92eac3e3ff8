#pragma once

// The table written to a picture file as the viewer shows it (PaintTable of the
// table's look: hidden cells left out, the by-line under the cells), at 15 twips per
// pixel times a scale. Needs a QGuiApplication (any platform, the offscreen one
// included) for its fonts.

#include "element_document.h"

#include <QString>

namespace fj {

inline constexpr double MinPictureScale = 0.25;
inline constexpr double MaxPictureScale = 8;

// Writes the picture to the path as PNG, SVG or PDF, told by the path's extension,
// in one step (the old file stays until the new one is complete). False with *error
// for another extension, a scale outside MinPictureScale..MaxPictureScale, or a
// failure of the system.
bool RenderTable(const ElementDocument &document, const QString &path, double scale, QString *error);

}  // namespace fj
