#pragma once

// The snowflake that every window of both programs carries as its icon, and that the
// viewer's About window shows. Drawn from an SVG resource built into the grid library,
// so it needs no image plugin at run time.

#include <QIcon>
#include <QPixmap>

namespace fj {

// The icon at the usual window and task-bar sizes (16 to 64 pixels). Needs a
// QGuiApplication.
QIcon ProgramIcon();

// Gives the running application the program's icon as soon as its event loop runs.
// The first windows map without waiting for the drawing, which their first frame
// does not need, and take the icon a moment later.
void SetProgramIconSoon();

// The snowflake drawn at side x side device-independent pixels.
QPixmap ProgramPixmap(int side);

}  // namespace fj
