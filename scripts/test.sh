#!/usr/bin/env bash
# Installs what is missing, builds the program, its tests and its benchmarks,
# and runs the whole test suite headless; JOBS, when set, limits the
# compilers and test programs run at once. Arguments go to the configure step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
WITH_BENCH=1 "$root/scripts/install-deps.sh"
# The tests are always configured and built, whatever an earlier build chose,
# so that no stale test program runs; a run that finds no test fails. The
# benchmarks are built, not run, so that a change that breaks them shows here.
"$root/scripts/build.sh" -DTRANSPORTES_TESTS=ON -DTRANSPORTES_BENCH=ON "$@"
export QT_QPA_PLATFORM=offscreen
cd "${BUILD_DIR:-$root/build}"
ctest --output-on-failure --no-tests=error --parallel "${JOBS:-$(nproc)}"
