#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the help pages' pictures from the real windows under the offscreen
# platform (tests/window/tst_screenshots.cpp) and writes them to help/images.
# Run it after changing a window the help shows; commit the PNGs it writes.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QUELBO_BUILD_DIR:-build}
cmake --build "$build" -j8 --target tst_screenshots >&2
export QUELBO_SCREENSHOTS=$PWD/help/images
mkdir -p "$QUELBO_SCREENSHOTS"
sh cmake/run-test.sh "$PWD/$build/test-home/screenshots" "$build/tests/window/tst_screenshots"
ls -l "$QUELBO_SCREENSHOTS"
