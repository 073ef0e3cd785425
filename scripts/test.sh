#!/usr/bin/env bash
# Builds the clock and runs every test suite. Usage: scripts/test.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
bash "$here/scripts/install-deps.sh"
source "$here/scripts/build-env.sh"
# Line tables only, as in the sanitizer builds: enough for a failing suite's
# backtrace, and the build takes about a third less time than with full
# debug information, which a 2-core CI machine feels most.
# The benchmarks are left to scripts/bench.sh, which builds them in a release
# folder of its own: here they cost a minute and a half of a 2-core build.
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DBRELLIUM_BENCH=OFF
cmake --build "$build" -j"$(nproc)"
cd "$build"
# Two suites more than cores: most suites spend their time waiting on a
# peer, a timer or the program they started, so the cores stay busy.
ctest --output-on-failure -j"$(($(nproc) + 2))" --timeout 600
