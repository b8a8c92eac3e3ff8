/*
 * Holds one constant list of export forms and finds a form by a path's extension. The functions in
 * the list share one signature and wrap writers that take different arguments, so a caller needs
 * just the write pointer of the entry it found. The drawn forms hand the document on as it is,
 * while CSV, XLSX and JSON pass it through WithDigest first. A function that fails returns nothing
 * and leaves the reason in *error, so callers must pass a real pointer.
 */
#include "table/forms/export_forms.h"

#include "password.h"
#include "table/forms/csv_form.h"
#include "table/forms/html_form.h"
#include "table/forms/json_form.h"
#include "table/forms/table_picture.h"
#include "table/forms/xlsx_form.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <array>

namespace fj {

namespace {

// Has no failure to report, so the error pointer stays unused. The page takes author and date from
// the header but not the password, hence no digest here.
std::optional<QByteArray> Html(const ElementDocument &document, const ExportSettings &settings, QString *)
{
    return DocumentToHtml(document, HtmlOptions{settings.legend});
}

std::optional<QByteArray> Picture(const ElementDocument &document, PictureType type, const ExportSettings &settings,
                                  QString *error)
{
    // Written as a negated range test so that NaN is refused too: it fails both comparisons, and a
    // test for "below or above" would let it through. SVG comes this way as well, so its scale
    // must also lie in the range.
    if (!(settings.scale >= MinPictureScale && settings.scale <= MaxPictureScale)) {
        *error = QCoreApplication::translate("fj::ExportForms", "the scale must lie between %1 and %2")
                     .arg(MinPictureScale)
                     .arg(MaxPictureScale);
        return std::nullopt;
    }
    std::optional<QByteArray> bytes = TablePicture(document, type, PictureOptions{settings.scale, settings.legend});
    // The drawing call takes no error pointer, so the reason is given here.
    if (!bytes)
        *error = QCoreApplication::translate("fj::ExportForms", "the picture could not be drawn");
    return bytes;
}

std::optional<QByteArray> Png(const ElementDocument &document, const ExportSettings &settings, QString *error)
{
    return Picture(document, PictureType::Png, settings, error);
}

std::optional<QByteArray> Svg(const ElementDocument &document, const ExportSettings &settings, QString *error)
{
    return Picture(document, PictureType::Svg, settings, error);
}

std::optional<QByteArray> Pdf(const ElementDocument &document, const ExportSettings &settings, QString *error)
{
    std::optional<QByteArray> bytes = TablePagePdf(document, settings.legend, settings.paper);
    if (!bytes)
        *error = QCoreApplication::translate("fj::ExportForms", "the page could not be drawn");
    return bytes;
}

// The forms that carry the header carry the password as fjd export does: a password
// stored in the clear goes out as its digest, never as itself.
std::optional<ElementDocument> WithDigest(ElementDocument document, QString *error)
{
    const DigestResult password = DigestIfClear(document.header.password);
    if (!password) {
        *error = QCoreApplication::translate("fj::ExportForms", "the stored password could not be turned into a digest")
                 + QStringLiteral(": ") + password.describe();
        return std::nullopt;
    }
    // The document came in by value: the digest goes into this copy and the caller's table keeps
    // its password as it was.
    document.header.password = *password;
    return document;
}

std::optional<QByteArray> Csv(const ElementDocument &document, const ExportSettings &, QString *error)
{
    const std::optional<ElementDocument> safe = WithDigest(document, error);
    // The type is spelled out because a QByteArray and nullopt have no common type for the
    // conditional.
    return safe ? std::optional<QByteArray>(DocumentToCsv(*safe)) : std::nullopt;
}

std::optional<QByteArray> Json(const ElementDocument &document, const ExportSettings &, QString *error)
{
    const std::optional<ElementDocument> safe = WithDigest(document, error);
    return safe ? std::optional<QByteArray>(DocumentToJson(*safe)) : std::nullopt;
}

std::optional<QByteArray> Xlsx(const ElementDocument &document, const ExportSettings &, QString *error)
{
    const std::optional<ElementDocument> safe = WithDigest(document, error);
    // Unlike the CSV and JSON writers this one can fail itself, so its optional and its error go
    // through unchanged.
    return safe ? DocumentToXlsx(*safe, error) : std::nullopt;
}

// The order here is the order in the dialog's request and in the extension message.
// QT_TRANSLATE_NOOP merely marks a description for the catalogue; the translation happens where
// the text is used. Extensions must be written without the dot, or ExportFormOf finds no match.
constexpr std::array<ExportForm, 7> Forms{{
    {u"html", QT_TRANSLATE_NOOP("fj::ExportForms", "Web page"), false, Html},
    {u"png", QT_TRANSLATE_NOOP("fj::ExportForms", "PNG picture"), true, Png},
    {u"svg", QT_TRANSLATE_NOOP("fj::ExportForms", "SVG picture"), false, Svg},
    {u"pdf", QT_TRANSLATE_NOOP("fj::ExportForms", "PDF page to print"), false, Pdf},
    {u"csv", QT_TRANSLATE_NOOP("fj::ExportForms", "CSV spreadsheet"), false, Csv},
    {u"xlsx", QT_TRANSLATE_NOOP("fj::ExportForms", "XLSX workbook"), false, Xlsx},
    {u"json", QT_TRANSLATE_NOOP("fj::ExportForms", "JSON"), false, Json},
}};

}  // namespace

std::span<const ExportForm> ExportForms()
{
    return Forms;
}

const ExportForm *ExportFormOf(const QString &path)
{
    // suffix() takes what follows the last dot: "table.v2.PNG" gives "PNG" and finds png. A name
    // without a dot gives an empty suffix, which matches no entry.
    const QString extension = QFileInfo(path).suffix();
    for (const ExportForm &form : Forms)
        if (extension.compare(QStringView(form.extension), Qt::CaseInsensitive) == 0)
            return &form;
    return nullptr;
}

QString ExportExtensions()
{
    QStringList names;
    for (const ExportForm &form : Forms)
        names << u'.' + QString::fromUtf16(form.extension);
    return names.join(QStringLiteral(", "));
}

}  // namespace fj
