#!/usr/bin/env bash
# Builds the clock and runs every test suite. Usage: scripts/test.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
bash "$here/scripts/install-deps.sh"
# A new build folder uses Ninja (an existing one keeps its generator).
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"
# Line tables only, as in the sanitizer builds: enough for a failing suite's
# backtrace, and the build takes about a third less time than with full
# debug information, which a 2-core CI machine feels most.
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
cmake --build "$build" -j"$(nproc)"
cd "$build"
# Two suites more than cores: most suites spend their time waiting on a
# peer, a timer or the program they started, so the cores stay busy.
ctest --output-on-failure -j"$(($(nproc) + 2))" --timeout 600
