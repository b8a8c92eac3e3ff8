#pragma once

// The zoom steps of the viewer's table window and the rule that picks the next one:
// one step at a time, never to a step at which the window would not fit the screen.

#include <QSize>

#include <array>

namespace fj {

// In percent of the table's own size; 100 is the window as it always was.
inline constexpr std::array<int, 8> ZoomSteps{100, 125, 150, 200, 250, 300, 350, 400};

enum class ZoomCommand { In, Out, Actual };

// The step a command leads to from `current`. `chrome` is what the window adds around
// the table (menu bar, frame); In goes to the next larger step only when the table at
// that step, with its chrome, fits `screen`; else it stays. Out goes one step down,
// Actual to 100. A `current` between steps moves to the neighbouring step.
int ZoomAfter(int current, ZoomCommand command, QSize chrome, QSize screen);

// The table's size in pixels at a zoom step.
QSize TableSizeAtZoom(int percent);

}  // namespace fj
