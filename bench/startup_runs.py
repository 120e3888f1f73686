#!/usr/bin/env python3
"""The window's start-up, five processes in a row: median and best of each figure.

Runs bench_startup's first benchmark once per process on the offscreen platform and reports, from
process launch: the first frame, the end of the start-up load and the archetype select filled; the
resident memory after the load; and, from the first frame to the load's end, the longest the GUI
thread worked (its CPU time) and was held (the wall clock) without a turn of its event loop. Usage: bench/startup_runs.py <build dir> [runs]
"""

import json
import os
import statistics
import subprocess
import sys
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
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    executable = os.path.join(sys.argv[1], "bench", "bench_startup")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    print("load average before:", " ".join(f"{value:.2f}" for value in os.getloadavg()))
    samples = [run_once(executable) for _ in range(runs)]
    print("load average after: ", " ".join(f"{value:.2f}" for value in os.getloadavg()))
    for key, name, unit in FIGURES:
        values = [sample[key] for sample in samples]
        print(f"{name:22} median {statistics.median(values):7.1f} {unit}, best {min(values):7.1f} {unit}"
              f"  ({', '.join(f'{value:.0f}' for value in values)})")


if __name__ == "__main__":
    main()
