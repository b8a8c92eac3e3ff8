#!/usr/bin/env python3
"""Puts a desktop panel along the bottom of an X screen, as a desktop session has one.

    x_panel.py HEIGHT    a dock window HEIGHT pixels high across the screen's bottom,
                         which reserves its strip (the window manager leaves it out
                         of the screen's available area); runs until it is ended

Needs libX11; DISPLAY names the screen. Prints "ready" once the panel is mapped.
"""
import ctypes
import ctypes.util
import signal
import sys
import time

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCreateSimpleWindow.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                    ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x11.XSetWMNormalHints.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

XA_ATOM, XA_CARDINAL, PROP_MODE_REPLACE = 4, 6, 0
US_POSITION, US_SIZE = 1, 2


class SizeHints(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_long), ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("rest", ctypes.c_int * 13)]


def main():
    if len(sys.argv) != 2 or not sys.argv[1].isdigit():
        sys.exit(__doc__)
    height = int(sys.argv[1])
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("x_panel: cannot open the display")
    screen = x11.XDefaultScreen(display)
    width, screen_height = x11.XDisplayWidth(display, screen), x11.XDisplayHeight(display, screen)
    panel = x11.XCreateSimpleWindow(display, x11.XDefaultRootWindow(display), 0, screen_height - height, width,
                                    height, 0, 0, 0x404040)

    def atom(name):
        return x11.XInternAtom(display, name.encode(), 0)

    dock = (ctypes.c_ulong * 1)(atom("_NET_WM_WINDOW_TYPE_DOCK"))
    x11.XChangeProperty(display, panel, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PROP_MODE_REPLACE, dock, 1)
    # left, right, top, bottom, then the start and end of each strip along its edge
    strut = (ctypes.c_ulong * 12)(0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1)
    x11.XChangeProperty(display, panel, atom("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32, PROP_MODE_REPLACE, strut, 12)
    x11.XChangeProperty(display, panel, atom("_NET_WM_STRUT"), XA_CARDINAL, 32, PROP_MODE_REPLACE, strut, 4)
    # Where it is put, not where a window manager would place a new window.
    hints = SizeHints(US_POSITION | US_SIZE, 0, screen_height - height, width, height)
    x11.XSetWMNormalHints(display, panel, ctypes.byref(hints))
    x11.XMapWindow(display, panel)
    x11.XSync(display, 0)
    print("ready", flush=True)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    while True:
        time.sleep(3600)


if __name__ == "__main__":
    main()
