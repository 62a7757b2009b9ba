#!/usr/bin/env bash
# Configures and builds into ./build (or $BUILD_DIR). Arguments go to the
# configure step; BUILD_TARGETS, when set, names the targets to build; JOBS,
# when set, how many compilers run at once (every core otherwise).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
targets=()
[ -n "${BUILD_TARGETS:-}" ] && targets=(--target ${BUILD_TARGETS})
cmake --build "$build" --parallel "${JOBS:-$(nproc)}" "${targets[@]}"
