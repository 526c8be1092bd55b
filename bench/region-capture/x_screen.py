"""What the region-capture benchmarks do on the X screen, through ctypes on
libX11 and libXtst (which xdotool brings): read pixels, move and press the
pointer and keys as a person does, clear the root window to white, and start
and stop the programs measured."""
import ctypes
import os
import signal
import subprocess
import time

X = ctypes.cdll.LoadLibrary("libX11.so.6")
XTEST = ctypes.cdll.LoadLibrary("libXtst.so.6")
X.XOpenDisplay.restype = ctypes.c_void_p
X.XOpenDisplay.argtypes = [ctypes.c_char_p]
X.XDefaultRootWindow.restype = ctypes.c_ulong
X.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
X.XGetImage.restype = ctypes.c_void_p
X.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                        ctypes.c_ulong, ctypes.c_int]
X.XGetPixel.restype = ctypes.c_ulong
X.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
X.XDestroyImage.argtypes = [ctypes.c_void_p]
X.XSetWindowBackground.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong]
X.XClearWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
X.XFlush.argtypes = [ctypes.c_void_p]
X.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
X.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
X.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
X.XStringToKeysym.restype = ctypes.c_ulong
X.XStringToKeysym.argtypes = [ctypes.c_char_p]
X.XKeysymToKeycode.restype = ctypes.c_ubyte
X.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
XTEST.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
XTEST.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
XTEST.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2
WHITE = 0xFFFFFF

display = X.XOpenDisplay(None)
root = X.XDefaultRootWindow(display)
WIDTH, HEIGHT = X.XDisplayWidth(display, 0), X.XDisplayHeight(display, 0)
MIDDLE = (WIDTH // 2, HEIGHT // 2)


def row(x, y, width):
    """The screen's pixels from x, y on, as 0xRRGGBB."""
    image = X.XGetImage(display, root, x, y, width, 1, ALL_PLANES, Z_PIXMAP)
    if not image:
        return []
    values = [X.XGetPixel(image, i, 0) & 0xFFFFFF for i in range(width)]
    X.XDestroyImage(image)
    return values


def pixel(x, y):
    values = row(x, y, 1)
    return values[0] if values else None


def wait_for(condition, limit=10.0, pause=0.0):
    """Polls until condition holds; the time it took in ms, or None."""
    start = time.perf_counter()
    while not condition():
        if time.perf_counter() - start > limit:
            return None
        if pause:
            time.sleep(pause)
    return (time.perf_counter() - start) * 1000


def move(x, y):
    XTEST.XTestFakeMotionEvent(display, -1, x, y, 0)
    X.XFlush(display)


def button(down):
    XTEST.XTestFakeButtonEvent(display, 1, 1 if down else 0, 0)
    X.XFlush(display)


def key(name):
    code = X.XKeysymToKeycode(display, X.XStringToKeysym(name.encode()))
    XTEST.XTestFakeKeyEvent(display, code, 1, 0)
    XTEST.XTestFakeKeyEvent(display, code, 0, 0)
    X.XSync(display, 0)


def white_root():
    """The root window white, as the background every measure starts from."""
    X.XSetWindowBackground(display, root, WHITE)
    X.XClearWindow(display, root)
    X.XFlush(display)
    return wait_for(lambda: pixel(*MIDDLE) == WHITE) is not None


def launch(command):
    return subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)


def stop(process):
    """Ends the program and everything it started, and waits until it has left the screen."""
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    process.wait(timeout=20)
    wait_for(lambda: pixel(*MIDDLE) == WHITE, 10, 0.001)
