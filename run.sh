#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and runs it with the given arguments.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build" -j "$(nproc)" --target veltrane >/dev/null
exec "$here/build/veltrane" "$@"
