#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite: a plain build and its
# tests, the formatting and clang-tidy checks, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, then half a minute of each build-file fuzz target. With CI=true warnings
# are errors.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# Every build goes through ccache. Paths below the repository's parent are hashed relative to the
# build folder, so that clones and worktrees side by side share one cache.
export CCACHE_BASEDIR="$(cd .. && pwd)"
export CCACHE_NOHASHDIR=true
# What ccache needs to cache units built on a precompiled header (docs/testing.md).
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZARNO_WARNINGS_AS_ERRORS=$werror -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "${launcher[@]}"
cmake --build build-test -j "$jobs"
ctest --test-dir build-test -LE benchmark --output-on-failure -j "$jobs"

# clang-tidy reads only build-test, so it runs while the sanitizer tree builds: the two share the
# cores without idle gaps (links, code generators). Its report comes before the sanitizer tests.
style_log=$(mktemp)
scripts/check-style.sh build-test >"$style_log" 2>&1 &
style=$!

# CMake's default generator here, so that CI covers a build without Ninja too. The benchmarks never
# run under the sanitizers, so this build leaves them out.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZARNO_WARNINGS_AS_ERRORS=$werror -DZARNO_SANITIZE=ON -DZARNO_BENCHMARKS=OFF "${launcher[@]}"
cmake --build build-asan -j "$jobs"
style_status=0
wait "$style" || style_status=$?
cat "$style_log"
rm -f "$style_log"
[ "$style_status" -eq 0 ] || exit "$style_status"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan -LE benchmark --output-on-failure -j "$jobs"

# Only clang builds the fuzz targets; building and running them here keeps them from rotting unseen.
if command -v clang++ >/dev/null; then
    scripts/fuzz.sh build-fuzz 30
fi
