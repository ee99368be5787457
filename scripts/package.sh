#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package: installs what is missing (as setup.sh does),
# builds the programs for /usr in build-package (no tests, no benchmarks) and
# makes one .deb of the installed tree with cpack; its Depends come from
# dpkg-shlibdeps. The last line on stdout names the package file.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(scripts/setup.sh --package | tail -n 1)
rm -f "$build"/quelbo_*.deb # a package of an earlier build has another name
(cd "$build" && cpack -G DEB >&2)
ls "$PWD/$build"/quelbo_*.deb
