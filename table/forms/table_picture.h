#pragma once

// The table written to a picture file as the viewer shows it (PaintTable of the
// table's look: hidden cells left out, the by-line under the cells), at 15 twips per
// pixel times a scale, with the legend of its named colours under it when asked.
// Needs a QGuiApplication (any platform, the offscreen one included) for its fonts.

#include "element_document.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>

#include <optional>

class QLocale;

namespace fj {

inline constexpr double MinPictureScale = 0.25;
inline constexpr double MaxPictureScale = 8;

enum class PictureType { Png, Svg, Pdf };

// The type a file name's extension tells (case-insensitive .png, .svg, .pdf).
std::optional<PictureType> PictureTypeOf(const QString &path);

struct PictureOptions {
    double scale = 1;     // MinPictureScale..MaxPictureScale
    bool legend = false;  // the legend under the table, where the table tells one
};

// The picture's bytes: PNG and SVG at the scale; PDF as a figure of the picture's own
// size, for embedding. Nothing when it could not be drawn.
std::optional<QByteArray> TablePicture(const ElementDocument &document, PictureType type,
                                       const PictureOptions &options = {});

// A page to print as a PDF: the printed page of the table (PaintTablePage: on white,
// as large as the page allows, the by-line and the legend under it), landscape, with
// margins of 10 mm, on paper of the given size.
std::optional<QByteArray> TablePagePdf(const ElementDocument &document, bool legend, const QPageSize &paper);

// The paper a locale prints on: Letter where it measures in the US way, else A4.
QPageSize PaperOf(const QLocale &locale);

// Writes the picture to the path as PNG, SVG or PDF, told by the path's extension,
// in one step (the old file stays until the new one is complete). False with *error
// for another extension, a scale outside MinPictureScale..MaxPictureScale, or a
// failure of the system.
bool RenderTable(const ElementDocument &document, const QString &path, const PictureOptions &options,
                 QString *error);
inline bool RenderTable(const ElementDocument &document, const QString &path, double scale, QString *error)
{
    return RenderTable(document, path, PictureOptions{scale, false}, error);
}

}  // namespace fj
