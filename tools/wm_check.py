#!/usr/bin/env python3
"""Checks the programs' windows under a reparenting window manager.

    wm_check.py viewer    the viewer is up: no window covers another's title bar or
                          client area, and its description window, hidden and shown
                          ten times by the pointer, comes back each time exactly
                          where it was; zoomed in step by step, its description
                          window covers no title bar and lies beside the table or in
                          a part of it without cells, and Ctrl+0 puts both back;
                          F11 shows the table over at least 88% of the
                          screen's width or height (measured on a screenshot), and
                          Escape brings the table window back to its place
    wm_check.py editor    the editor is up: no window covers another's title bar or
                          client area

Reads the windows with xwininfo and xprop; moves the pointer through XTEST.
DISPLAY names the screen; the program is already running there.
"""
import re
import subprocess
import sys
import time

import x_input

VIEWER = {"table": "Lumora - Periodic Table of Elements", "description": "Forjan - Element Properties"}
EDITOR = {"table": "Forjan - Periodic Table of Elements", "description": "Forjan - Element Properties",
          "properties": "Forjan - Properties", "toolbox": "Forjan"}
CELL_AREA = (593, 337)  # the table's cells and quick-info line, pixels


def window(caption):
    """The client area (x, y, width, height) on the screen and the frame (left, right,
    top, bottom) of the mapped window with this caption; None while it is not mapped."""
    info = subprocess.run(["xwininfo", "-name", caption], capture_output=True, text=True).stdout
    if "IsViewable" not in info:
        return None
    number = {key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
              for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    client = (number["Absolute upper-left X"], number["Absolute upper-left Y"], number["Width"], number["Height"])
    extents = subprocess.run(["xprop", "-name", caption, "_NET_FRAME_EXTENTS"], capture_output=True,
                             text=True).stdout
    found = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", extents)
    frame = tuple(int(v) for v in found.groups()) if found else (0, 0, 0, 0)
    return client, frame


def wait_for(caption, shown=True, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        if (window(caption) is not None) == shown:
            return window(caption)
        time.sleep(0.05)
    sys.exit(f"wm_check: the window \"{caption}\" did not {'show' if shown else 'hide'}")


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def check_nothing_covered(captions):
    """No window's frame covers another window's title bar or client area."""
    frames, kept = {}, {}
    for name, caption in captions.items():
        (x, y, w, h), (left, right, top, bottom) = wait_for(caption)
        if top == 0:
            sys.exit(f"wm_check: the {name} window has no title bar: is the window manager running?")
        frames[name] = (x - left, y - top, w + left + right, h + top + bottom)
        kept[name] = (x, y - top, w, h + top)  # its title bar and client area
    faults = [f"the {a} window covers the title bar or client area of the {b} window"
              for a in frames for b in kept if a != b and overlap(frames[a], kept[b])]
    for name in captions:
        if frames[name][1] < 0:
            faults.append(f"the {name} window's title bar is off the screen")
    if faults:
        sys.exit("wm_check: " + "; ".join(faults) + f"\n  frames: {frames}")


def hover(point):
    x_input.xtst.XTestFakeMotionEvent(x_input.display, -1, point[0], point[1], 0)
    x_input.settle(0.05)


def check_description_stays():
    (tx, ty, tw, th), _ = wait_for(VIEWER["table"])
    # The cells fill the bottom of the table's client area, under its menu bar.
    top = ty + th - CELL_AREA[1]
    group_one = (tx + x_input.px(120 + 247), top + x_input.px(120 + 127))   # no information
    hydrogen = (tx + x_input.px(120 + 247), top + x_input.px(600 + 187))    # information
    hover(hydrogen)
    first, _ = wait_for(VIEWER["description"])
    for turn in range(1, 11):
        hover(group_one)
        wait_for(VIEWER["description"], shown=False)
        hover(hydrogen)
        place, _ = wait_for(VIEWER["description"])
        if place[:2] != first[:2]:
            sys.exit(f"wm_check: after hide and show number {turn} the description window's client area "
                     f"is at {place[:2]}, not at {first[:2]}")


def check_zoom_makes_room():
    hover((2, 2))  # off the table: the pointer moves to no cell while the table grows
    start = {name: wait_for(caption)[0] for name, caption in VIEWER.items()}
    for step in range(1, 8):
        x_input.press_keys(["ctrl+plus"])
        time.sleep(0.5)
        (tx, ty, tw, th), (tl, tr, tt, tb) = wait_for(VIEWER["table"])
        (dx, dy, dw, dh), (dl, dr, dt, db) = wait_for(VIEWER["description"])
        description = (dx - dl, dy - dt, dw + dl + dr, dh + dt + db)
        scale = tw / CELL_AREA[0]
        cells_top = ty + th - round(CELL_AREA[1] * scale)
        # The table's title bar and menu bar, and the top row's first and last cells
        # (H and He on the standard layout), stay uncovered.
        bars = (tx - tl, ty - tt, tw + tl + tr, cells_top - ty + tt)
        first = (tx + round(120 / 15 * scale), cells_top + round(600 / 15 * scale), round(33 * scale), round(25 * scale))
        last = (tx + round(8535 / 15 * scale), first[1], first[2], first[3])
        for what, area in (("title bar or menu bar", bars), ("first cell", first), ("last cell", last)):
            if overlap(description, area):
                sys.exit(f"wm_check: zoom step {step}: the description window {description} covers the "
                         f"table's {what} {area}")
    if tw <= start["table"][2]:
        sys.exit("wm_check: Ctrl+Plus did not zoom the table")
    x_input.press_keys(["ctrl+0"])
    time.sleep(0.5)
    for name, caption in VIEWER.items():
        place = wait_for(caption)[0]
        if place != start[name]:
            sys.exit(f"wm_check: after Ctrl+0 the {name} window is at {place}, not at {start[name]}")
def screenshot():
    """The whole screen: (width, height, RGB bytes row by row)."""
    ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
    return int(header.group(1)), int(header.group(2)), memoryview(ppm)[header.end():]


def dark_box(width, height, pixels):
    """The smallest rectangle (left, top, right, bottom) holding every dark pixel."""
    left, top, right, bottom = width, height, -1, -1
    for y in range(height):
        row = pixels[y * width * 3:(y + 1) * width * 3]
        dark = [x for x in range(width) if row[3 * x] < 60 and row[3 * x + 1] < 60 and row[3 * x + 2] < 60]
        if dark:
            left, right = min(left, dark[0]), max(right, dark[-1])
            top, bottom = min(top, y), y
    return left, top, right, bottom


def check_presentation():
    """F11 gives the table the screen; Escape puts the table window back."""
    before, _ = wait_for(VIEWER["table"])
    x_input.key("F11")
    # Measured once the window's grey fills the screen's corners and two pictures agree.
    grey = bytes((192, 192, 192))
    end, last, box = time.time() + 10, None, None
    while time.time() < end:
        time.sleep(0.5)
        width, height, pixels = screenshot()
        corners = [pixels[3 * i:3 * i + 3].tobytes() for i in (0, width - 1, (height - 1) * width)]
        if any(corner != grey for corner in corners):
            continue
        box = dark_box(width, height, pixels)
        if box == last:
            break
        last = box
    if box is None or box != last:
        sys.exit("wm_check: the presentation did not settle on the screen")
    left, top, right, bottom = box
    span = (right + 1 - left, bottom + 1 - top)
    if span[0] < 0.88 * width and span[1] < 0.88 * height:
        sys.exit(f"wm_check: the presented table spans {span[0]}x{span[1]} of the {width}x{height} screen")
    x_input.key("Escape")
    time.sleep(1.0)
    after, _ = wait_for(VIEWER["table"])
    if after != before:
        sys.exit(f"wm_check: after the presentation the table window's client area is {after}, not {before}")
    print(f"wm_check: the presented table spans {span[0]}x{span[1]} of the {width}x{height} screen")


def main():
    if sys.argv[1:] == ["viewer"]:
        check_nothing_covered(VIEWER)
        check_description_stays()
        check_zoom_makes_room()
        check_presentation()
    elif sys.argv[1:] == ["editor"]:
        check_nothing_covered(EDITOR)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
