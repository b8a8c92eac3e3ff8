/*
 * Builds a web page as one block of bytes. PageData gathers the visible cells, the topics, the
 * legend and the by-line into a JSON text, and DocumentToHtml sets it into fixed markup together
 * with the style sheet and the script. The grid, the legend and the entry list are written as
 * empty elements with ids, since their content travels in the data block. The policy in the head
 * is made from the hashes of the same style and script bytes that are embedded further down.
 */
#include "table/forms/html_form.h"

#include "table/look/cell_layout.h"
#include "table/look/cell_name.h"
#include "table/look/legend.h"
#include "table/look/table_look.h"
#include "web_page_assets.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace fj {

namespace {

// Text placed in the page's own markup: our words only, never a table's, escaped all
// the same (a translation may hold an ampersand).
QString Escaped(const QString &text) { return text.toHtmlEscaped(); }

QJsonArray Box(const QRect &box) { return {box.x(), box.y(), box.width(), box.height()}; }

// HexRgb gives "#rrggbb" without an alpha part.
QString Color(qint32 bgr) { return ColorFromBgr(bgr).name(QColor::HexRgb); }

// Line breaks as the page shows them: CR LF and a lone CR as LF.
QString Lines(QString text)
{
    // The pair must go first: with the lone CR replaced first, "a\r\nb" would end up with two line
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QJsonObject CellData(int i, const ElementRecord &record)
{
    // Cells count from 1, the array from 0.
    const CellPlace &place = CellPlaces[std::size_t(i - 1)];
    // Row 0 is the strip, rows 1..11 the main grid; columns count from the left.
    const int row = place.inMainGrid ? (place.top - MainGridTop) / RowPitch + 1 : 0;
    // Whole-number division: a cell at GridMargin is in column 0, one a full ColumnPitch further
    // right in column 1.
    const int column = (place.left - GridMargin) / ColumnPitch;
    QJsonArray entries;
    for (int k = 1; k <= EntryCount; ++k)
        entries.append(Lines(record.entry(k)));
    return {{QStringLiteral("i"), i},
            {QStringLiteral("r"), row},
            {QStringLiteral("c"), column},
            {QStringLiteral("box"), Box(CellBox(i))},
            {QStringLiteral("strip"), !place.inMainGrid},
            {QStringLiteral("caption"), record.symbol},
            {QStringLiteral("quick"), record.quickInfo},
            {QStringLiteral("name"), CellAccessibleName(record)},
            {QStringLiteral("entries"), entries},
            {QStringLiteral("back"), Color(record.backColor)},
            {QStringLiteral("fore"), Color(record.foreColor)},
            {QStringLiteral("noInfo"), record.noInfo == FlagYes}};
}

// Hidden cells are left out, so a cell's position in the array is not its number; that is why
// CellData writes the index, row and column into each cell.
QByteArray PageData(const ElementDocument &document, const HtmlOptions &options)
{
    QJsonArray cells;
    for (int i = 1; i <= CellCount; ++i)
        if (!document.record(i).isHidden())
            cells.append(CellData(i, document.record(i)));
    // Runs over the same numbers as the entries in CellData, so topic and entry match by position.
    QJsonArray topics;
    for (int k = 1; k <= EntryCount; ++k)
        topics.append(EntryTopic(k));
    // Stays an empty array when no legend is wanted or the table has none, so the key is there
    // either way.
    QJsonArray legend;
    if (options.legend)
        for (const LegendEntry &entry : TableLegend(document))
            legend.append(QJsonObject{{QStringLiteral("back"), entry.back.name(QColor::HexRgb)},
                                      {QStringLiteral("name"), entry.name}});
    const QSize size = TableSize();
    // The 12 rows are the strip and the 11 rows of the main grid; the grid's aria-rowcount below
    // states the same number and must change with it.
    const QJsonObject data{{QStringLiteral("width"), size.width()},
                           {QStringLiteral("height"), size.height()},
                           {QStringLiteral("rows"), 12},
                           {QStringLiteral("columns"), CellsPerRow},
                           {QStringLiteral("cells"), cells},
                           {QStringLiteral("topics"), topics},
                           {QStringLiteral("legend"), legend},
                           {QStringLiteral("byLine"), ByLine(document.header.authorName, document.header.dateText)},
                           {QStringLiteral("byLineBox"), Box(QuickInfoPlace.pixels())}};
    QByteArray json = QJsonDocument(data).toJson(QJsonDocument::Compact);
    // Inside a script element nothing may close it or open markup: < > & stand only
    // inside JSON strings, where their escapes mean the same; U+2028 and U+2029 too.
    json.replace("<", "\\u003c");
    json.replace(">", "\\u003e");
    // The order of these replacements does not matter, because no escape written here contains a
    // character that another one replaces.
    json.replace("&", "\\u0026");
    // The JSON text is UTF-8, so each of the two separators is matched as its three bytes.
    json.replace("\xE2\x80\xA8", "\\u2028");
    json.replace("\xE2\x80\xA9", "\\u2029");
    return json;
}

// A source expression for the policy: the single quotes belong to its syntax, and the digest is in
// Base64.
QByteArray Hash(const QByteArray &text)
{
    return "'sha256-" + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toBase64() + "'";
}

}  // namespace

QString PageLanguage()
{
    // The source text "en" doubles as the fallback, since translate() returns it when no catalogue
    // has an entry.
    return QCoreApplication::translate("fj::WebPage", "en",
                                       "The language of this catalogue as a web page names it: de, fr, pt-BR.");
}

QByteArray DocumentToHtml(const ElementDocument &document, const HtmlOptions &options)
{
    // Hashed and embedded from the same variable. A browser compares the hash with the exact
    // content of the element, so not even a line break may be added between a tag and this text,
    // or the page loses its style or script.
    const QByteArray style(PageStyle);
    const QByteArray script(PageScript);
    const QByteArray title = Escaped(QCoreApplication::translate("fj::WebPage", "Periodic Table of Elements")).toUtf8();
    QByteArray page;
    page.reserve(64 * 1024);
    page += "<!DOCTYPE html>\n<html lang=\"" + Escaped(PageLanguage()).toUtf8() + "\">\n<head>\n<meta charset=\"utf-8\">\n";
    // Nothing may be fetched, framed, posted or based elsewhere; only the page's own
    // style sheet and script may apply.
    page += "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; script-src " + Hash(script)
            + "; style-src " + Hash(style) + "; base-uri 'none'; form-action 'none'\">\n";
    page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    page += "<meta name=\"referrer\" content=\"no-referrer\">\n";
    page += "<title>" + title + "</title>\n<style>" + style + "</style>\n</head>\n<body>\n<main>\n";
    page += "<h1>" + title + "</h1>\n";
    page += "<div id=\"table\">\n<div id=\"sheet\">\n<div id=\"grid\" role=\"grid\" aria-label=\"" + title
            + "\" aria-rowcount=\"12\" aria-colcount=\"18\"></div>\n<p id=\"byline\"></p>\n</div>\n";
    page += "<ul id=\"legend\" aria-label=\"" + Escaped(QCoreApplication::translate("fj::WebPage", "Legend")).toUtf8() + "\"></ul>\n</div>\n";
    page += "<section id=\"panel\" aria-label=\"" + Escaped(QCoreApplication::translate("fj::WebPage", "Element information")).toUtf8()
            + "\" aria-live=\"polite\">\n<p id=\"quick\">"
            + Escaped(QCoreApplication::translate("fj::WebPage", "Point at a cell, tap it, or move to it with the arrow keys to see what it holds.")).toUtf8()
            + "</p>\n<dl id=\"entries\" hidden></dl>\n</section>\n</main>\n";
    page += "<noscript><p>" + Escaped(QCoreApplication::translate("fj::WebPage", "This page shows its table with JavaScript, which is turned off.")).toUtf8()
            + "</p></noscript>\n";
    // Stands before the script so that the data is already in the page when the script runs. Its
    // type makes it a data block that is not executed, so the policy needs no hash for it.
    page += "<script type=\"application/json\" id=\"data\">" + PageData(document, options) + "</script>\n";
    page += "<script>" + script + "</script>\n</body>\n</html>\n";
    return page;
}

}  // namespace fj
