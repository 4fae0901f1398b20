#!/usr/bin/env bash
# Builds and starts the editor: ./run.sh [settings-file]. Needs an X display.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/setup.sh"
# Running needs only the compiler and GTK; the test tools are test.sh's to install.
yelk_setup "${YELK_BUILD_PACKAGES[@]}"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYELK_TESTS=OFF -DYELK_BENCH=OFF >/dev/null
cmake --build "$here/build" --target yelki -j"$(nproc)"
if [ -z "${DISPLAY:-}" ]; then
    echo "No X display (DISPLAY is not set): start the editor from a desktop session." >&2
    exit 1
fi
exec "$here/build/yelki" "$@"
