#!/usr/bin/env python3
"""Clicks and types on an X display through the XTEST extension, for screenshots.

    x_input.py editor-edits    makes a few edits in a freshly started editor
    x_input.py editor-selection  the same, then hides a block of cells and colours a selection
    x_input.py keys KEY...     presses keys in order: X keysym names, "ctrl+" in front
                               for Control ("ctrl+plus", "F11", "Right")
    x_input.py point X Y       moves the pointer to a place on the screen

Positions come from the editor's fixed layout (twips, 15 to a pixel); with no window
manager on the virtual screen, each window's client area sits exactly where the
editor places it. Needs libX11 and libXtst; DISPLAY names the screen.
"""
import ctypes
import ctypes.util
import sys
import time

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XKeycodeToKeysym.restype = ctypes.c_ulong
x11.XKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

KEYSYM_NAMES = {" ": "space", ".": "period", ",": "comma", "/": "slash", "-": "minus", "(": "parenleft",
                ")": "parenright", ":": "colon", "<": "less", ">": "greater", "#": "numbersign"}

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("x_input: cannot open the display")


def settle(seconds=0.08):
    x11.XFlush(display)
    time.sleep(seconds)


def click(x, y, held=None):
    """A left click; held: "Shift_L" or "Control_L" pressed around it."""
    xtst.XTestFakeMotionEvent(display, -1, x, y, 0)
    settle(0.05)
    mod = x11.XKeysymToKeycode(display, x11.XStringToKeysym(held.encode())) if held else 0
    if mod:
        xtst.XTestFakeKeyEvent(display, mod, 1, 0)
        settle(0.02)
    xtst.XTestFakeButtonEvent(display, 1, 1, 0)
    xtst.XTestFakeButtonEvent(display, 1, 0, 0)
    if mod:
        settle(0.02)
        xtst.XTestFakeKeyEvent(display, mod, 0, 0)
    settle(0.15)


def key(name, shift=False, ctrl=False):
    keysym = x11.XStringToKeysym(name.encode())
    code = x11.XKeysymToKeycode(display, keysym)
    if x11.XKeycodeToKeysym(display, code, 0) != keysym:
        shift = True  # the keysym sits on the shifted level of its key
    mods = []
    if shift:
        mods.append(x11.XKeysymToKeycode(display, x11.XStringToKeysym(b"Shift_L")))
    if ctrl:
        mods.append(x11.XKeysymToKeycode(display, x11.XStringToKeysym(b"Control_L")))
    for mod in mods:
        xtst.XTestFakeKeyEvent(display, mod, 1, 0)
    xtst.XTestFakeKeyEvent(display, code, 1, 0)
    xtst.XTestFakeKeyEvent(display, code, 0, 0)
    for mod in reversed(mods):
        xtst.XTestFakeKeyEvent(display, mod, 0, 0)
    settle(0.02)


def type_text(text):
    for c in text:
        if c.isalpha() and c.isupper():
            key(c.lower(), shift=True)
        else:
            key(KEYSYM_NAMES.get(c, c))


def px(twips):
    return twips // 15


# Client areas on the screen (twips) of the editor's windows.
TABLE = (4710, 375)
PROPERTIES = (7815, 5895)


def at(window, left, top, width, height):
    """The middle of a control, in screen pixels."""
    return px(window[0] + left + width // 2), px(window[1] + top + height // 2)


def cell(i):
    if i <= 198:
        r, k = (i - 1) // 18, (i - 1) % 18
        return at(TABLE, 120 + (17 - k) * 480, 600 + r * 360, 495, 375)
    return at(TABLE, 120 + (i - 199) * 480, 120, 495, 255)


BOXES = {"txtName": (3240, 120, 1815, 285), "txtDate": (5160, 120, 975, 285),
         "txtSymbol": (120, 3360, 2895, 285), "txtQuickInfo": (120, 3720, 2895, 285),
         "txtBackground": (120, 1080, 2415, 285), "cmdChangeBack": (2160, 1440, 855, 495),
         "chkVisible": (120, 480, 2655, 255)}


def entry(k):
    return at(PROPERTIES, 3480, 1320 + 360 * (k - 1), 2415, 285)


def palette(i, fore=False):
    top = (2640 if fore else 1440) + (0 if i < 8 else 240)
    return at(PROPERTIES, 120 + 240 * (i % 8), top, 240, 240)


def fill(position, text):
    click(*position)
    key("a", ctrl=True)
    type_text(text)


def box(name):
    return at(PROPERTIES, *BOXES[name])


def editor_edits():
    fill(box("txtName"), "Marie Curie")
    fill(box("txtDate"), "1911")
    elements = [(1, "H", "Hydrogen, the lightest", 14), (2, "He", "Helium, a noble gas", 11),
                (8, "O", "Oxygen", 9), (26, "Fe", "Iron", 7)]
    for index, symbol, info, back in elements:
        click(*cell(index))
        fill(box("txtSymbol"), symbol)
        fill(box("txtQuickInfo"), info)
        click(*palette(back))
    click(*cell(8))
    click(*palette(15, fore=True))
    click(*cell(6))
    fill(box("txtSymbol"), "C")
    fill(box("txtBackground"), "80c0ff")
    click(*box("cmdChangeBack"))
    click(*cell(1))
    fill(entry(1), "1 / Hydrogen")
    fill(entry(2), "1.008")
    fill(entry(6), "Cavendish, 1766")
    settle(0.3)


def press_keys(names):
    for name in names:
        ctrl = name.startswith("ctrl+")
        key(name[len("ctrl+"):] if ctrl else name, ctrl=ctrl)
        settle(0.3)


def point(x, y):
    xtst.XTestFakeMotionEvent(display, -1, x, y, 0)
    settle(0.3)


def editor_selection():
    """Hides a block of cells and leaves a column of four and one more cell selected,
    coloured the blue (#3366CC) on which a one-colour selection mark would vanish."""
    click(*cell(3))
    click(*cell(40), held="Shift_L")
    click(*at(PROPERTIES, 120, 480, 400, 255))  # the "Visible/Enabled" box
    click(*cell(9))
    click(*cell(63), held="Shift_L")
    click(*cell(5), held="Control_L")
    fill(box("txtBackground"), "cc6633")  # blue, green, red
    click(*box("cmdChangeBack"))
    settle(0.3)


if __name__ == "__main__":
    command = sys.argv[1:2]
    if sys.argv[1:] in (["editor-edits"], ["editor-selection"]):
        editor_edits()
        if sys.argv[1:] == ["editor-selection"]:
            editor_selection()
    elif command == ["keys"]:
        press_keys(sys.argv[2:])
    elif command == ["point"] and len(sys.argv) == 4:
        point(int(sys.argv[2]), int(sys.argv[3]))
    else:
        sys.exit(__doc__)
    x11.XCloseDisplay(display)
