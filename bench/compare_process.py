#!/usr/bin/env python3
"""Whole-process cost of a headless shot against a bare Qt window.

Runs, alternately and many times, the program headless on the offscreen platform (start,
open a screen by its buttons, write its PNG, quit) and build/bench/bare_qt_window (a Qt
window of the client's size that quits after its first paint), and prints the median wall
time, processor time (user and system) and peak resident memory of each and their ratios.
Alternating keeps a change in the machine's load from falling on one side only; on a busy
machine the processor time is the steadier figure.

  bench/compare_process.py [--build DIR] [--runs N] [--buttons 1005] [--history FILE]
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path


def run_once(command, stdin_text, env):
    """Wall seconds, processor seconds and peak resident KiB of one run of `command`."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, env=env)
    if stdin_text is not None:
        process.stdin.write(stdin_text.encode())
    process.stdin.close()
    # wait4 gives this child's own rusage; RUSAGE_CHILDREN would give the largest of all.
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - start
    errors = process.stderr.read().decode(errors="replace")
    process.stderr.close()
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"compare_process: {command[0]} failed ({process.returncode}): {errors}")
    return seconds, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def main():
    root = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=str(root / "build"), help="build folder")
    parser.add_argument("--runs", type=int, default=40, help="runs of each (default 40)")
    parser.add_argument("--buttons", default="1005",
                        help="comma-separated button ids that open the screen (default 1005, "
                             "Patterns)")
    parser.add_argument("--history", help="a store to start from instead of the built-in draws")
    args = parser.parse_args()

    build = Path(args.build)
    program = build / "src/app/quintalis"
    bare = build / "bench/bare_qt_window"
    for path in (program, bare):
        if not path.is_file():
            sys.exit(f"compare_process: {path} is missing; build first")

    with tempfile.TemporaryDirectory(prefix="quintalis-compare-") as folder:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_DATA_HOME=folder,
                   XDG_CONFIG_HOME=folder, XDG_RUNTIME_DIR=folder)
        shot = Path(folder) / "shot.png"
        script = "".join(f"button {b}\n" for b in args.buttons.split(",") if b) + f"shot {shot}\n"
        store = ["--history", args.history] if args.history else ["--builtin"]
        program_command = [str(program), "--headless", *store, "--script", "-"]
        sides = {"program": [], "bare window": []}
        run_once(program_command, script, env)  # both once first, so that caches are warm
        run_once([str(bare)], None, env)
        for _ in range(args.runs):
            sides["program"].append(run_once(program_command, script, env))
            sides["bare window"].append(run_once([str(bare)], None, env))
        if not shot.is_file():
            sys.exit("compare_process: the program wrote no shot")

    medians = {}
    for name, runs in sides.items():
        medians[name] = [statistics.median(run[k] for run in runs) for k in range(3)]
        wall, cpu, memory = medians[name]
        print(f"{name:12} {wall * 1000:7.1f} ms wall  {cpu * 1000:7.1f} ms processor"
              f"  {memory / 1024:6.1f} MiB  (median of {len(runs)})")
    ratios = [p / b for p, b in zip(medians["program"], medians["bare window"])]
    print(f"{'ratio':12} {ratios[0]:7.2f} x     {ratios[1]:10.2f} x           {ratios[2]:6.2f} x")

if __name__ == "__main__":
    main()
