/*
 * Finds the boxes of the properties window by object name, to focus one or to give them accessible
 * names. A box that is not found is skipped without a message, so renaming one in PropertiesWindow
 * must be matched here.
 */
#include "keyboard_access.h"

#include "element_document.h"
#include "properties_window.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace fj {

void FocusSymbolBox(PropertiesWindow &window)
{
    auto *symbol = window.findChild<QLineEdit *>(QStringLiteral("txtSymbol"));
    if (!symbol)
        return;
    // The window comes up before the focus request, because a box in a hidden window cannot
    // receive typing.
    window.show();
    window.raise();
    window.activateWindow();
    // A shortcut's focus selects the whole text, as Tab does.
    symbol->setFocus(Qt::ShortcutFocusReason);
}

void NameEditorControls(PropertiesWindow &window)
{
    const std::pair<const char16_t *, const char *> names[] = {
        {u"txtSymbol", QT_TRANSLATE_NOOP("fj::PropertiesWindow", "Symbol")},
        {u"txtQuickInfo", QT_TRANSLATE_NOOP("fj::PropertiesWindow", "Quick info")},
        {u"txtPassword", QT_TRANSLATE_NOOP("fj::PropertiesWindow", "Password")},
        {u"txtName", QT_TRANSLATE_NOOP("fj::PropertiesWindow", "Your name")},
        {u"txtDate", QT_TRANSLATE_NOOP("fj::PropertiesWindow", "Date")},
        {u"txtBackground",
         QT_TRANSLATE_NOOP("fj::PropertiesWindow", "Background color, six hexadecimal digits, blue first")},
        {u"txtForeground",
         QT_TRANSLATE_NOOP("fj::PropertiesWindow", "Foreground color, six hexadecimal digits, blue first")},
    };
    // The table only marks the names for translation; they are looked up here, so translations
    // must be installed before this runs.
    for (const auto &[objectName, name] : names)
        if (auto *box = window.findChild<QWidget *>(QString::fromUtf16(objectName)))
            box->setAccessibleName(QCoreApplication::translate("fj::PropertiesWindow", name));
    // Searching for QWidget also finds box 8, a QPlainTextEdit, not a QLineEdit.
    for (int k = 1; k <= EntryCount; ++k)
        if (auto *box = window.findChild<QWidget *>(QStringLiteral("txtElementEntry(%1)").arg(k)))
            box->setAccessibleName(EntryTopic(k));
}

}  // namespace fj
