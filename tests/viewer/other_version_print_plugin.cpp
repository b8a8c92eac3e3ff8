// A print plugin built for another version of the print interface: the desktop must
// refuse it by its identifier and never call it.

#include <QObject>
#include <QtPlugin>

class OtherVersionPrintPlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "io.github.forjeta.PrintDialog/0")
};

#include "other_version_print_plugin.moc"
