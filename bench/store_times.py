#!/usr/bin/env python3
"""Whole-process times of the store at scale: start and first paint, --dump-history, one
save, and --import of the store's own draws plus one (the store less its latest draw takes
the whole store as a results file), each run a number of times in a fresh HOME; prints the
median wall time and the median peak memory (maximum resident set) of each.

  bench/store_times.py PROGRAM STORE [RUNS]

STORE is a store file (build/tools/make_history 1000000 /tmp/million.csv makes one); it is
copied for every run that saves, so it is never changed. A save's own cost is the save run
less the run that opens the same screens without saving.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# Button ids from src/resources/command_ids.h.
ENTER_OR_CHANGE_DATA, ONE_DRAW_AHEAD, OPEN_VIEW, SAVE_NEW_DATA = 1006, 1022, 1020, 1000
OPEN_ENTRY = "".join(f"button {i}\n" for i in (ENTER_OR_CHANGE_DATA, ONE_DRAW_AHEAD, OPEN_VIEW))
# 1 to 5 in the first column of the entry grid, then Save.
PICK_1_TO_5 = "".join(f"click 90 {y}\n" for y in (155, 194, 233, 272, 311))
SCRIPTS = {
    "start and first paint": "repaint\n",
    "open the entry screen": OPEN_ENTRY + "repaint\n",
    "open the entry screen and save": OPEN_ENTRY + PICK_1_TO_5 + f"button {SAVE_NEW_DATA}\n",
}


def timed(command, env):
    """Wall seconds of one run; the run must succeed."""
    start = time.perf_counter()
    done = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    seconds = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit(f"store_times: {' '.join(command)} failed: {done.stderr.decode()[:500]}")
    return seconds


def peak_of(command, env):
    """Peak resident KiB of one run, measured by a child that runs it alone."""
    probe = ("import resource,subprocess,sys;"
             "subprocess.run(sys.argv[1:],stdout=subprocess.DEVNULL,stderr=subprocess.DEVNULL);"
             "print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)")
    out = subprocess.run([sys.executable, "-c", probe, *command], env=env, capture_output=True)
    return int(out.stdout)


def without_latest(store, copy):
    """The store less its last line: importing the store onto it adds one draw."""
    with open(store, "rb") as f:
        text = f.read()
    with open(copy, "wb") as f:
        f.write(text[:text.rstrip(b"\n").rfind(b"\n") + 1])
    if os.path.exists(copy + ".bak"):
        os.remove(copy + ".bak")


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    program, store = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) == 4 else 7
    with tempfile.TemporaryDirectory(prefix="quintalis-times-") as home:
        env = dict(os.environ, HOME=home, XDG_DATA_HOME="", QT_QPA_PLATFORM="offscreen")
        copy = os.path.join(home, "history.csv")
        cases = [("--dump-history", [program, "--dump-history", "--history", store])]
        for name, script in SCRIPTS.items():
            path = os.path.join(home, name.replace(" ", "-") + ".script")
            with open(path, "w") as f:
                f.write(script)
            cases.append((name, [program, "--headless", "--history", copy, "--script", path]))
        cases.append(("import of its own draws plus one",
                      [program, "--history", copy, "--import", store]))
        print(f"{'what':34} {'median s':>9} {'peak MiB':>9}   ({runs} runs each)")
        for name, command in cases:
            seconds, peaks = [], []
            prepare = without_latest if "--import" in command else shutil.copyfile
            for _ in range(runs):
                prepare(store, copy)
                seconds.append(timed(command, env))
                prepare(store, copy)
                peaks.append(peak_of(command, env))
            print(f"{name:34} {statistics.median(seconds):9.3f} "
                  f"{statistics.median(peaks) / 1024:9.1f}")


if __name__ == "__main__":
    main()
