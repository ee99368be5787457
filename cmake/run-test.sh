#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one test executable in a fresh private environment: nothing it writes
# reaches the real user's settings, data or display.
home=$1; shift
rm -rf "$home" && mkdir -p "$home/config" "$home/data" "$home/runtime" "$home/tmp" || exit 1
chmod 700 "$home/runtime"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
       XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$home/tmp" \
       QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8 \
       QT_LOGGING_RULES="qt.qpa.*=false"
unset DISPLAY WAYLAND_DISPLAY
exec "$@"
