#pragma once

// The snowflake that every window of both programs carries as its icon, and that the
// viewer's About window and the editor's toolbox show. Drawn from an SVG resource
// built into the grid library by Qt's SVG icon engine, at any size and pixel ratio.

#include <QIcon>
#include <QPixmap>

namespace fj {

// The icon, drawn at whatever size is asked for. Needs a QGuiApplication.
QIcon ProgramIcon();

// Gives the running application the program's icon a moment after its first window
// has painted. The start-up windows map and paint without waiting for the drawing,
// which their first frames do not need, and take the icon a moment later.
void SetProgramIconSoon();

// The snowflake drawn at side x side device-independent pixels.
QPixmap ProgramPixmap(int side);

}  // namespace fj
