#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and with the address and
# undefined-behaviour sanitizers, and runs every test under a virtual display.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

build=build-test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELTRANE_SANITIZE=ON -DVELTRANE_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/config" "$scratch/home"

export GDK_BACKEND=x11 GTK_OVERLAY_SCROLLING=0
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
export XDG_CONFIG_HOME="$scratch/config" HOME="$scratch/home"
export NO_AT_BRIDGE=1

xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" \
  bash -c 'openbox >/dev/null 2>&1 & ctest --test-dir "$1" --output-on-failure -j "$(nproc)"' _ "$build"
