#pragma once

// A table as one web page that works anywhere: a single file that makes no request,
// shows the cells where the viewer draws them, and tells a cell's quick-info line
// and its eight entries on hover, focus or a tap, with the viewer's keys and the
// names a screen reader gives the cells.
//
// Every text from the table reaches the page only inside a JSON data block escaped
// for a script context, and the page's script sets it with textContent: no text of a
// file is ever read as markup. The page's Content-Security-Policy forbids every
// request and lets run only the page's own script and style sheet, by their hashes.
//
// The page's words (the topics, the legend's title, the hints) come from the
// catalogue installed when the page is made, and its lang attribute names that
// catalogue's language.

#include "element_document.h"

#include <QByteArray>

namespace fj {

struct HtmlOptions {
    bool legend = true;  // the legend under the table, where the table tells one
};

QByteArray DocumentToHtml(const ElementDocument &document, const HtmlOptions &options = {});

// The language the page is made in: the installed catalogue's ("de", "pt-BR"), "en"
// without one.
QString PageLanguage();

}  // namespace fj
