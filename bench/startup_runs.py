#!/usr/bin/env python3
"""The window's start-up, five processes per build: median and best of each figure.

Runs bench_startup's first benchmark once per process on the offscreen platform and reports, from
process launch: the first frame, the end of the start-up load and the archetype select filled; the
resident memory after the load; and, from the first frame to the load's end, the longest the GUI
thread worked (its CPU time) and was held (the wall clock) without a turn of its event loop.

Given several build directories, it takes their processes in turns, so that a busy spell of a shared
machine falls on every build alike; compare builds that way rather than from separate runs.

Usage: bench/startup_runs.py [--runs N] BUILD_DIR [BUILD_DIR ...]
"""

import argparse
import json
import os
import statistics
import subprocess
import time

FIGURES = [
    ("first_frame_ms", "first frame", "ms"),
    ("load_end_ms", "start-up load ended", "ms"),
    ("archetypes_offered_ms", "archetypes offered", "ms"),
    ("rss_after_load_mb", "resident after load", "MB"),
    ("gui_busy_during_load_ms", "longest GUI work (CPU)", "ms"),
    ("gui_gap_during_load_ms", "longest GUI gap (wall)", "ms"),
]


def run_once(executable):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    env["ZARNO_LAUNCHED_AT_NS"] = str(time.monotonic_ns())
    result = subprocess.run(
        [executable, "--benchmark_filter=startUpToArchetypes", "--benchmark_format=json"],
        env=env, check=True, capture_output=True, text=True)
    return json.loads(result.stdout)["benchmarks"][0]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5, help="processes per build (default 5)")
    parser.add_argument("build_dirs", nargs="+", metavar="BUILD_DIR")
    arguments = parser.parse_args()

    executables = [os.path.join(directory, "bench", "bench_startup") for directory in arguments.build_dirs]
    samples = {executable: [] for executable in executables}
    print("load average before:", " ".join(f"{value:.2f}" for value in os.getloadavg()))
    for _ in range(arguments.runs):
        for executable in executables:
            samples[executable].append(run_once(executable))
    print("load average after: ", " ".join(f"{value:.2f}" for value in os.getloadavg()))

    for directory, executable in zip(arguments.build_dirs, executables):
        print(f"\n{directory}")
        for key, name, unit in FIGURES:
            # A build from before a figure was measured has no such counter.
            values = [sample[key] for sample in samples[executable] if key in sample]
            if not values:
                continue
            print(f"  {name:22} median {statistics.median(values):7.1f} {unit}, best {min(values):7.1f} {unit}"
                  f"  ({', '.join(f'{value:.0f}' for value in values)})")


if __name__ == "__main__":
    main()
