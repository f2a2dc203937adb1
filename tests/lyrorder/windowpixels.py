#!/usr/bin/python3
"""Prints a hash of what an X window shows in a rectangle, for tests that must tell
whether a part of a window changed: windowpixels.py WINDOW X Y WIDTH HEIGHT, on the
display named by DISPLAY. Ends with 1 when the display or the window cannot be read."""
import ctypes
import hashlib
import sys

Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFFFFFFFFFF


class XImage(ctypes.Structure):
    """The leading fields of Xlib's XImage, up to the length of a row in its data."""
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int)]


def main():
    window, left, top, width, height = (int(value, 0) for value in sys.argv[1:6])
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XGetImage.restype = ctypes.c_void_p
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XDestroyImage.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        return 1
    # An X error (a window gone meanwhile) ends the process by default; nothing is printed then.
    image = x11.XGetImage(display, window, left, top, width, height, ALL_PLANES, Z_PIXMAP)
    if not image:
        return 1
    fields = XImage.from_address(image)
    digest = hashlib.sha256(ctypes.string_at(fields.data, fields.bytes_per_line * fields.height)).hexdigest()
    x11.XDestroyImage(image)
    print(digest)
    return 0


if __name__ == "__main__":
    sys.exit(main())
