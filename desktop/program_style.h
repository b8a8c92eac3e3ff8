#pragma once

// The style the programs draw their controls with. Their windows are laid out in fixed
// places, for the metrics of Qt's own Fusion style; a style the desktop chooses
// (QT_STYLE_OVERRIDE, a platform theme) may have wider buttons, taller boxes or other
// margins and cut the texts. The programs keep Fusion's metrics and take that style's
// colours, so that they are whole and look as light or dark as the desktop.

class QApplication;

namespace fj {

// Call once, after the application is made and before any window: where the style is
// not Fusion, Fusion with the chosen style's palette.
void KeepLaidOutStyle(QApplication &app);

}  // namespace fj
