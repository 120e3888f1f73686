#!/usr/bin/env bash
# Builds the three build-file fuzz targets with clang and runs each for SECONDS: the MBD import over
# the MBD fixtures and the shared sample builds, the game's build text over its hand-made files, the
# data chunk over its seeds (docs/fuzzing.md). New inputs collect in BUILD_DIR/corpus/<target>,
# findings in BUILD_DIR.
# Usage: scripts/fuzz.sh BUILD_DIR SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:?usage: scripts/fuzz.sh BUILD_DIR SECONDS}
seconds=${2:?usage: scripts/fuzz.sh BUILD_DIR SECONDS}

CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZARNO_FUZZ=ON \
    -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
cmake --build "$build_dir" -j "$(nproc)" --target mbdimport_fuzz gamebuildtext_fuzz datachunk_fuzz

run_target() {
    local target=$1
    shift
    mkdir -p "$build_dir/corpus/$target"
    "$build_dir/tests/fuzz/$target" "$build_dir/corpus/$target" "$@" \
        -max_len=65536 -max_total_time="$seconds" -rss_limit_mb=4096 -artifact_prefix="$build_dir/" -print_final_stats=1
}

mbd_seeds=(tests/fixtures/mbd)
[ -d ../shared/samples ] && mbd_seeds+=(../shared/samples)
run_target mbdimport_fuzz "${mbd_seeds[@]}"
run_target gamebuildtext_fuzz tests/fixtures/gamebuild
run_target datachunk_fuzz tests/fixtures/datachunk
