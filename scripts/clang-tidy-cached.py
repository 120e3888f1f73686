#!/usr/bin/env python3
"""Runs clang-tidy over translation units in parallel and skips those it found clean before.

A unit is clean for good when nothing clang-tidy reads has changed: its source and every header it
includes, as the build's compiler listed them for Ninja (so comments and NOLINT count), its compile
flags, the checks, the header filter and clang-tidy itself. The key of a clean unit is kept in the
cache folder; paths in the repository are hashed relative to its top, so that clones in other
folders share the cache as they share ccache's.

Usage: clang-tidy-cached.py TIDY_DIR BUILD_DIR HEADER_FILTER SOURCE...
The clang-tidy it runs is CLANG_TIDY, clang-tidy-22 by default.
TIDY_DIR holds the compile commands clang-tidy reads; BUILD_DIR is the Ninja build, built just now,
whose dependency lists say what each unit includes.
"""

import hashlib
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

root = Path.cwd()
clang_tidy = os.environ.get("CLANG_TIDY", "clang-tidy-22")
cache_dir = Path(os.environ.get("ZARNO_TIDY_CACHE", Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "zarno-clang-tidy"))


def relative_to_root(text: str) -> str:
    return text.replace(str(root), "<root>")


def arguments_of(entry: dict) -> list:
    return entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])


def object_of(entry: dict) -> str:
    arguments = arguments_of(entry)
    return arguments[arguments.index("-o") + 1]


def ninja_dependencies(build_dir: str) -> dict:
    """Every object's inputs as `ninja -t deps` lists them, paths relative to the build folder."""
    listing = subprocess.run(["ninja", "-C", build_dir, "-t", "deps"], capture_output=True, text=True, check=True).stdout
    dependencies = {}
    current = None
    for line in listing.splitlines():
        if line.startswith("    ") and current is not None:
            current.append(line.strip())
        elif ": #deps" in line:
            current = dependencies.setdefault(line.split(": #deps")[0], [])
        else:
            current = None
    return dependencies


file_digests = {}


def file_digest(path: Path) -> str:
    if path not in file_digests:
        file_digests[path] = hashlib.sha256(path.read_bytes()).hexdigest() if path.exists() else "missing"
    return file_digests[path]


def unit_key(build_dir: str, inputs: list, tidy_entry: dict, settings: str) -> str:
    digest = hashlib.sha256(settings.encode())
    digest.update(relative_to_root("\0".join([tidy_entry["directory"], tidy_entry["file"], *arguments_of(tidy_entry)])).encode())
    for name in inputs:
        path = (Path(build_dir) / name).resolve()
        digest.update(relative_to_root(f"\0{path}\0{file_digest(path)}").encode())
    return digest.hexdigest()


def read_entries(folder: str) -> dict:
    commands = json.loads((Path(folder) / "compile_commands.json").read_text())
    return {str(Path(entry["directory"], entry["file"]).resolve()): entry for entry in commands}


def main() -> int:
    tidy_dir, build_dir, header_filter, *sources = sys.argv[1:]
    tidy_entries = read_entries(tidy_dir)
    build_entries = read_entries(build_dir)
    dependencies = ninja_dependencies(build_dir)
    version = subprocess.run([clang_tidy, "--version"], capture_output=True, text=True, check=True).stdout
    settings = "\0".join([version, (root / ".clang-tidy").read_text(), relative_to_root(header_filter)])
    cache_dir.mkdir(parents=True, exist_ok=True)
    jobs = os.cpu_count() or 1

    def check(source: str) -> tuple:
        unit = str(Path(source).resolve())
        if unit not in tidy_entries or unit not in build_entries:
            return source, False, "no compile command\n"
        inputs = dependencies.get(object_of(build_entries[unit]))
        if not inputs:
            return source, False, "not built: no dependency list\n"
        key = unit_key(build_dir, inputs, tidy_entries[unit], settings)
        if (cache_dir / key).exists():
            return source, True, ""
        tidy = subprocess.run(
            [clang_tidy, "-quiet", "-p", tidy_dir, "-header-filter=" + header_filter, source], capture_output=True, text=True
        )
        if tidy.returncode == 0:
            (cache_dir / key).touch()
        return source, tidy.returncode == 0, tidy.stdout + tidy.stderr

    with ThreadPoolExecutor(jobs) as pool:
        results = list(pool.map(check, sources))
    failed = [(source, report) for source, clean, report in results if not clean]
    for source, report in failed:
        print(f"{source}:\n{report}", end="")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
