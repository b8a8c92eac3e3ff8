#pragma once

// The snowflake that every window of both programs carries as its icon, and that the
// viewer's About window and the editor's toolbox show. Drawn with a painter at
// whatever size and pixel ratio it is asked for, so it is crisp at any scale; the
// same picture is installed as the programs' SVG icon for the desktop.

#include <QIcon>
#include <QPixmap>

class QPainter;
class QRectF;

namespace fj {

// Draws the snowflake into the largest square centred in the box.
void DrawSnowflake(QPainter &painter, const QRectF &box);

// The icon, drawn at whatever size is asked for. Needs a QGuiApplication.
QIcon ProgramIcon();

// Gives the running application the program's icon a moment after its first window
// has painted. The start-up windows map and paint without waiting for the icon's
// sizes, which their first frames do not need, and take the icon a moment later.
void SetProgramIconSoon();

// The snowflake drawn at side x side device-independent pixels, at the application's
// pixel ratio.
QPixmap ProgramPixmap(int side);

}  // namespace fj
