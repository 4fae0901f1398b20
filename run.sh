#!/usr/bin/env bash
# Builds and starts the editor: ./run.sh [settings-file]. Needs an X display.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/setup.sh"
yelk_setup "${YELK_BUILD_PACKAGES[@]}" googletest libgtest-dev
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --target yelki -j"$(nproc)"
if [ -z "${DISPLAY:-}" ]; then
    echo "No X display (DISPLAY is not set): start the editor from a desktop session." >&2
    exit 1
fi
exec "$here/build/yelki" "$@"
