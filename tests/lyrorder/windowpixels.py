#!/usr/bin/python3
"""Prints a hash of what an X window shows in a rectangle, for tests that must tell
whether a part of a window changed: windowpixels.py WINDOW X Y WIDTH HEIGHT, on the
display named by DISPLAY. Ends with 1 when the display or the window cannot be read."""
import ctypes
import hashlib
import sys

Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFFFFFFFFFF


def main():
    window, left, top, width, height = (int(value, 0) for value in sys.argv[1:6])
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XGetImage.restype = ctypes.c_void_p
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XGetPixel.restype = ctypes.c_ulong
    x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    x11.XDestroyImage.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        return 1
    # An X error (a window gone meanwhile) ends the process by default; nothing is printed then.
    image = x11.XGetImage(display, window, left, top, width, height, ALL_PLANES, Z_PIXMAP)
    if not image:
        return 1
    digest = hashlib.sha256()
    for y in range(height):
        digest.update(b"".join(x11.XGetPixel(image, x, y).to_bytes(4, "little") for x in range(width)))
    x11.XDestroyImage(image)
    print(digest.hexdigest())
    return 0


if __name__ == "__main__":
    sys.exit(main())
