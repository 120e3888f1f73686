#!/usr/bin/env bash
# Checks the C++ sources against the project's .clang-format and .clang-tidy. clang-tidy runs in
# parallel and skips units it found clean with the same inputs before (scripts/clang-tidy-cached.py).
# Usage: scripts/check-style.sh BUILD_DIR   (a tree configured with CMAKE_EXPORT_COMPILE_COMMANDS=ON)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:?usage: scripts/check-style.sh BUILD_DIR}

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# clang-tidy reads the compile commands of GCC builds; it knows coroutines without GCC's switch,
# runs no compiler launcher and reads each unit on its own, without GCC's precompiled header.
tidy_dir=$(mktemp -d)
trap 'rm -rf "$tidy_dir"' EXIT
sed -e 's/ -fcoroutines//g' -e 's|"command": "[^ "]*ccache |"command": "|' \
    -e 's| -Winvalid-pch -include [^ "]*/cmake_pch\.hxx||' \
    "$build_dir/compile_commands.json" >"$tidy_dir/compile_commands.json"

# Our own translation units; the fuzz target is built by clang only and checked there. Headers count
# when they are ours: the folders .clang-tidy names, below this repository's top, so that neither
# generated code in the build folders nor system headers are checked.
mapfile -t sources < <(git ls-files '*.cpp' | grep -v '^tests/fuzz/')
header_filter="^$PWD/(appstate|bench|buildfile|catalogue|character|data|document|host|setbonuses|tests|tools|totals|ui)/([a-z_]+/)?[a-z_]+\.h\$"
scripts/clang-tidy-cached.py "$tidy_dir" "$build_dir" "$header_filter" "${sources[@]/#/$PWD/}" >"$tidy_dir/report" 2>&1 || {
    grep -E 'warning:|error:|no compile command|not built' "$tidy_dir/report" | sort -u
    exit 1
}
