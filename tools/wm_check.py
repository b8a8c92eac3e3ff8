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
    wm_check.py both      the editor and the viewer are up: whichever of their
                          windows is active, every window of both stays on the screen

In each case every window lies inside the screen's available area (without panels).
Reads the windows with xwininfo and xprop; moves the pointer through XTEST.
DISPLAY names the screen; the program is already running there. WM_CHECK_SCALE is the
scale the programs draw at (QT_SCALE_FACTOR), 1 unless set.
"""
import ctypes
import os
import re
import subprocess
import sys
import time

import x_input

VIEWER = {"table": "Lumora - Periodic Table of Elements", "description": "Forjan - Element Properties"}
EDITOR = {"table": "Forjan - Periodic Table of Elements", "description": "Forjan - Element Properties",
          "properties": "Forjan - Properties", "toolbox": "Forjan"}
CELL_AREA = (593, 337)  # the table's cells and quick-info line, pixels at scale 1
SCALE = float(os.environ.get("WM_CHECK_SCALE", "1"))


def window_id(caption, program):
    """The id of the window with this caption that `program` (its X class) made."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    for line in tree.splitlines():
        found = re.match(r'\s*(0x[0-9a-f]+) "(.*)": \("[^"]*" "([^"]*)"\)', line)
        if found and found.group(2) == caption and found.group(3) == program:
            return found.group(1)
    return None


def window(caption, program=None):
    """The client area (x, y, width, height) on the screen and the frame (left, right,
    top, bottom) of the mapped window with this caption (of this program, where the
    caption alone may name two); None while it is not mapped."""
    which = ["-name", caption]
    if program:
        number = window_id(caption, program)
        if number is None:
            return None
        which = ["-id", number]
    info = subprocess.run(["xwininfo"] + which, capture_output=True, text=True).stdout
    if "IsViewable" not in info:
        return None
    number = {key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
              for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    client = (number["Absolute upper-left X"], number["Absolute upper-left Y"], number["Width"], number["Height"])
    extents = subprocess.run(["xprop"] + which + ["_NET_FRAME_EXTENTS"], capture_output=True,
                             text=True).stdout
    found = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", extents)
    frame = tuple(int(v) for v in found.groups()) if found else (0, 0, 0, 0)
    return client, frame


def wait_for(caption, shown=True, seconds=10, program=None):
    end = time.time() + seconds
    while time.time() < end:
        if (window(caption, program) is not None) == shown:
            return window(caption, program)
        time.sleep(0.05)
    sys.exit(f"wm_check: the window \"{caption}\" did not {'show' if shown else 'hide'}")


def work_area():
    """The screen's available area (x, y, width, height), as the window manager says;
    the whole screen where it says nothing (KWin, with no panel)."""
    root = subprocess.run(["xprop", "-root", "_NET_WORKAREA"], capture_output=True, text=True).stdout
    found = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", root)
    if found:
        return tuple(int(v) for v in found.groups())
    info = subprocess.run(["xwininfo", "-root"], capture_output=True, text=True).stdout
    return (0, 0, int(re.search(r"Width:\s+(\d+)", info).group(1)), int(re.search(r"Height:\s+(\d+)", info).group(1)))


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
    ax, ay, aw, ah = work_area()
    for name, (x, y, w, h) in frames.items():
        if x < ax or y < ay or x + w > ax + aw or y + h > ay + ah:
            faults.append(f"the {name} window {frames[name]} leaves the available area {(ax, ay, aw, ah)}")
    if faults:
        sys.exit("wm_check: " + "; ".join(faults) + f"\n  frames: {frames}")


def hover(point):
    x_input.xtst.XTestFakeMotionEvent(x_input.display, -1, point[0], point[1], 0)
    x_input.settle(0.05)


def check_description_stays():
    (tx, ty, tw, th), _ = wait_for(VIEWER["table"])
    # The cells fill the bottom of the table's client area, under its menu bar.
    zoom = tw / CELL_AREA[0]
    top = ty + th - round(CELL_AREA[1] * zoom)
    group_one = (tx + round(x_input.px(120 + 247) * zoom), top + round(x_input.px(120 + 127) * zoom))  # no information
    hydrogen = (tx + round(x_input.px(120 + 247) * zoom), top + round(x_input.px(600 + 187) * zoom))   # information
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
        last = (tx + round(8280 / 15 * scale), first[1], first[2], first[3])
        for what, area in (("title bar or menu bar", bars), ("first cell", first), ("last cell", last)):
            if overlap(description, area):
                sys.exit(f"wm_check: zoom step {step}: the description window {description} covers the "
                         f"table's {what} {area}")
    # At scale 2 a 1920x1080 screen leaves no room for a larger step.
    if tw <= start["table"][2] and SCALE < 2:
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


def activate(caption, program):
    """Asks the window manager to make this window the active one, as a task bar does."""
    x11 = x_input.x11

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    client_message, substructure = 33, (1 << 19) | (1 << 20)
    event = ClientMessage(type=client_message, window=int(window_id(caption, program), 16), format=32,
                          message_type=x11.XInternAtom(x_input.display, b"_NET_ACTIVE_WINDOW", 0))
    event.data[0] = 2  # from a pager or task bar: the user's own choice
    x11.XSendEvent(x_input.display, x11.XDefaultRootWindow(x_input.display), 0, substructure, ctypes.byref(event))
    x_input.settle(0.1)
    end = time.time() + 5
    while time.time() < end:
        active = subprocess.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], capture_output=True, text=True).stdout
        found = re.search(r"window id # (0x[0-9a-f]+)", active)
        if found and int(found.group(1), 16) == int(window_id(caption, program), 16):
            return
        time.sleep(0.05)
    sys.exit(f"wm_check: the window manager did not make \"{caption}\" of {program} active")


def check_both_stay_shown():
    """Whichever window is active, the editor's table or toolbox or the viewer's table,
    every window of both programs stays on the screen."""
    programs = {"lumeta": VIEWER, "forjeta": EDITOR}
    for program, name in (("forjeta", "table"), ("forjeta", "toolbox"), ("lumeta", "table"), ("forjeta", "toolbox")):
        activate(programs[program][name], program)
        time.sleep(0.5)  # a window manager that hides windows does so at once
        hidden = [f"{caption} ({other})" for other, captions in programs.items() for caption in captions.values()
                  if window(caption, other) is None]
        if hidden:
            sys.exit(f"wm_check: while the {name} window of {program} is active, these windows are not on the "
                     "screen: " + ", ".join(hidden))
    print("wm_check: whichever program is active, every window of both stays on the screen")


def main():
    if sys.argv[1:] == ["viewer"]:
        check_nothing_covered(VIEWER)
        check_description_stays()
        check_zoom_makes_room()
        check_presentation()
    elif sys.argv[1:] == ["editor"]:
        check_nothing_covered(EDITOR)
    elif sys.argv[1:] == ["both"]:
        check_both_stay_shown()
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
