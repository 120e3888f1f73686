#!/usr/bin/env bash
# Builds the build file fuzz target with clang and runs it for SECONDS over the fixtures and the
# shared sample builds (docs/fuzzing.md). New inputs collect in BUILD_DIR/corpus, findings in BUILD_DIR.
# Usage: scripts/fuzz.sh BUILD_DIR SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:?usage: scripts/fuzz.sh BUILD_DIR SECONDS}
seconds=${2:?usage: scripts/fuzz.sh BUILD_DIR SECONDS}

CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZARNO_FUZZ=ON \
    -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
cmake --build "$build_dir" -j "$(nproc)" --target mbdimport_fuzz

seeds=(tests/fixtures/mbd)
[ -d ../shared/samples ] && seeds+=(../shared/samples)
mkdir -p "$build_dir/corpus"
"$build_dir/tests/fuzz/mbdimport_fuzz" "$build_dir/corpus" "${seeds[@]}" \
    -max_len=65536 -max_total_time="$seconds" -rss_limit_mb=4096 -artifact_prefix="$build_dir/" -print_final_stats=1
