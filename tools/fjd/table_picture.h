#pragma once

// The table drawn as the viewer shows it: the window's grey, every cell that is not
// hidden with its caption and colours as stored and a one-pixel border, and the
// by-line "Made by <name> on <date>" on the line under the cells. Drawn with the
// cell geometry the table window uses, at 15 twips per pixel, times a scale.
// Needs a QGuiApplication (any platform, the offscreen one included) for its fonts.

#include "element_document.h"

#include <QSize>
#include <QString>

class QPainter;

namespace fj {

inline constexpr double MinPictureScale = 0.25;
inline constexpr double MaxPictureScale = 8;

// The table window's client area in pixels at scale 1.
QSize TablePictureSize();

// Paints at scale 1 in pixels from the top-left corner; the caller scales the painter.
void PaintTable(QPainter &painter, const ElementDocument &document);

// Writes the picture to the path as PNG, SVG or PDF, told by the path's extension,
// in one step (the old file stays until the new one is complete). False with *error
// for another extension, a scale outside MinPictureScale..MaxPictureScale, or a
// failure of the system.
bool RenderTable(const ElementDocument &document, const QString &path, double scale, QString *error);

}  // namespace fj
