#pragma once

// The viewer's style: the application's own style with one change. A menu bar makes
// its overflow button as it is built, and the style's picture for that button is a
// PNG whose loading looks through every image-format plugin installed: a cost paid
// before the table window can show, for a button the viewer's two menus never need.
// Here the button's arrows are drawn in code.

#include <QProxyStyle>

namespace fj {

class MenuBarStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Takes over `base`, the application's style.
    explicit MenuBarStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

// Sets up the running application for the viewer, before its first window: the
// style above and the program's icon.
void SetUpViewerApplication();

}  // namespace fj
