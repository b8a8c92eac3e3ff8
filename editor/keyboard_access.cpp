#include "keyboard_access.h"

#include "element_document.h"
#include "properties_window.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace fj {

void FocusSymbolBox(PropertiesWindow &window)
{
    auto *symbol = window.findChild<QLineEdit *>(QStringLiteral("txtSymbol"));
    if (!symbol)
        return;
    window.show();
    window.raise();
    window.activateWindow();
    // A shortcut's focus selects the whole text, as Tab does.
    symbol->setFocus(Qt::ShortcutFocusReason);
}

void NameEditorControls(PropertiesWindow &window)
{
    const std::pair<const char16_t *, const char16_t *> names[] = {
        {u"txtSymbol", u"Symbol"},
        {u"txtQuickInfo", u"Quick info"},
        {u"txtPassword", u"Password"},
        {u"txtName", u"Your name"},
        {u"txtDate", u"Date"},
        {u"txtBackground", u"Background color, six hexadecimal digits, blue first"},
        {u"txtForeground", u"Foreground color, six hexadecimal digits, blue first"},
    };
    for (const auto &[objectName, name] : names)
        if (auto *box = window.findChild<QWidget *>(QString::fromUtf16(objectName)))
            box->setAccessibleName(QString::fromUtf16(name));
    for (int k = 1; k <= EntryCount; ++k)
        if (auto *box = window.findChild<QWidget *>(QStringLiteral("txtElementEntry(%1)").arg(k)))
            box->setAccessibleName(EntryTopic(k));
}

}  // namespace fj
