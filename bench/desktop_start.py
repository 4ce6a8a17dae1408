#!/usr/bin/env python3
"""Desktop start against a bare Qt window: from exec to the first window mapped.

Runs, alternately and many times, the program as a user starts it (on the X display in
DISPLAY, xcb platform, built-in draws, a fresh home and runtime folder each time) and
build/bench/bare_qt_window, and watches the X server's root window for the first window
that either maps; the process is then ended. Prints the median time to that moment and the
peak resident memory up to it of each, and their ratios. Run it on an Xvfb display with no
window manager (a manager's frame would be the window mapped):

  Xvfb :30 -screen 0 1920x1080x24 & DISPLAY=:30 bench/desktop_start.py [--runs N] [--zoom Z]

--compare OTHER_BUILD adds another build's program to each round (a build of an earlier
commit, say), so that both programs meet the same load of a shared machine.
"""

import argparse
import ctypes
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

XCB_MAP_NOTIFY = 19
XCB_CW_EVENT_MASK = 2048
XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY = 524288


class Screen(ctypes.Structure):
    _fields_ = [("root", ctypes.c_uint32), ("default_colormap", ctypes.c_uint32),
                ("white_pixel", ctypes.c_uint32), ("black_pixel", ctypes.c_uint32),
                ("current_input_masks", ctypes.c_uint32), ("width_in_pixels", ctypes.c_uint16),
                ("height_in_pixels", ctypes.c_uint16)]


class ScreenIterator(ctypes.Structure):
    _fields_ = [("data", ctypes.POINTER(Screen)), ("rem", ctypes.c_int),
                ("index", ctypes.c_int)]


class RootWatcher:
    """Tells when a new top-level window maps on the display's first screen."""

    def __init__(self):
        self.xcb = ctypes.CDLL("libxcb.so.1")
        self.xcb.xcb_connect.restype = ctypes.c_void_p
        self.xcb.xcb_get_setup.restype = ctypes.c_void_p
        self.xcb.xcb_get_setup.argtypes = [ctypes.c_void_p]
        self.xcb.xcb_setup_roots_iterator.restype = ScreenIterator
        self.xcb.xcb_setup_roots_iterator.argtypes = [ctypes.c_void_p]
        self.xcb.xcb_change_window_attributes.argtypes = [
            ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32, ctypes.POINTER(ctypes.c_uint32)]
        self.xcb.xcb_flush.argtypes = [ctypes.c_void_p]
        self.xcb.xcb_poll_for_event.restype = ctypes.POINTER(ctypes.c_uint8)
        self.xcb.xcb_poll_for_event.argtypes = [ctypes.c_void_p]
        self.xcb.xcb_get_file_descriptor.argtypes = [ctypes.c_void_p]
        self.libc = ctypes.CDLL(None)
        self.connection = self.xcb.xcb_connect(None, None)
        root = self.xcb.xcb_setup_roots_iterator(self.xcb.xcb_get_setup(self.connection)).data[0]
        mask = (ctypes.c_uint32 * 1)(XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY)
        self.xcb.xcb_change_window_attributes(self.connection, root.root, XCB_CW_EVENT_MASK, mask)
        self.xcb.xcb_flush(self.connection)
        self.fd = self.xcb.xcb_get_file_descriptor(self.connection)

    def drain(self):
        """True when a window mapped among the events waiting."""
        mapped = False
        while True:
            event = self.xcb.xcb_poll_for_event(self.connection)
            if not event:
                return mapped
            mapped = mapped or (event[0] & 0x7F) == XCB_MAP_NOTIFY
            self.libc.free(event)

    def wait_for_map(self, timeout):
        import select
        deadline = time.perf_counter() + timeout
        while time.perf_counter() < deadline:
            if self.drain():
                return time.perf_counter()
            select.select([self.fd], [], [], 0.05)
        return None


def run_once(watcher, command, env):
    """Seconds from start to the first window mapped, and peak resident KiB up to then."""
    watcher.drain()
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               env=env)
    mapped = watcher.wait_for_map(10)
    os.kill(process.pid, signal.SIGKILL)
    _, _, usage = os.wait4(process.pid, 0)
    if mapped is None:
        sys.exit(f"desktop_start: {command[0]} mapped no window within 10 s")
    return mapped - start, usage.ru_maxrss


def main():
    root = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=str(root / "build"), help="build folder")
    parser.add_argument("--runs", type=int, default=40, help="runs of each (default 40)")
    parser.add_argument("--zoom", default="1", help="the program's --zoom (default 1)")
    parser.add_argument("--compare", action="append", default=[], metavar="OTHER_BUILD",
                        help="another build folder whose program runs in each round too")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("desktop_start: needs an X display in DISPLAY (Xvfb, no window manager)")
    build = Path(args.build)
    bare = build / "bench/bare_qt_window"
    programs = {"program": build / "src/app/quintalis"}
    for other in args.compare:
        programs[f"program in {other}"] = Path(other) / "src/app/quintalis"
    commands = {name: [str(path), "--builtin", "--zoom", args.zoom]
                for name, path in programs.items()}
    commands["bare window"] = [str(bare)]
    watcher = RootWatcher()
    results = {name: ([], []) for name in commands}
    with tempfile.TemporaryDirectory() as folder:
        for run in range(args.runs):
            home = Path(folder) / f"home{run}"
            home.mkdir(mode=0o700)
            env = dict(os.environ, HOME=str(home), XDG_RUNTIME_DIR=str(home),
                       QT_QPA_PLATFORM="xcb")
            env.pop("QT_SCALE_FACTOR", None)
            for name, command in commands.items():
                seconds, kib = run_once(watcher, command, env)
                results[name][0].append(seconds)
                results[name][1].append(kib)
    medians = {name: (statistics.median(s), statistics.median(m)) for name, (s, m) in
               results.items()}
    width = max(len(name) for name in medians)
    for name, (seconds, kib) in medians.items():
        print(f"{name:{width}} {seconds * 1000:7.1f} ms to the first window mapped, "
              f"{kib / 1024:6.1f} MiB peak")
    bs, bm = medians["bare window"]
    for name in programs:
        ps, pm = medians[name]
        print(f"{name:{width}} {ps / bs:7.2f} x time, {pm / bm:6.2f} x memory of the bare window "
              f"({args.runs} runs each)")
    print(f"load average {' '.join(f'{load:.1f}' for load in os.getloadavg())}")


if __name__ == "__main__":
    main()
