#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up: installs the Debian packages of deps/debian-packages.txt
# that are missing (as root with apt-get; otherwise prints the command and
# stops), then configures and builds the programs, their tests and benchmarks.
#   scripts/setup.sh              everything, in build
#   scripts/setup.sh --programs   the programs only (no tests, no benchmarks), in build
#   scripts/setup.sh --sanitize   the programs and tests with ASan and UBSan, in build-sanitize
#   scripts/setup.sh --package    the programs for /usr as a package has them, in build-package
# QUELBO_JOBS sets how many build (and test) jobs run at once; all cores by default.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=OFF
tests=ON
type=RelWithDebInfo
prefix=/usr/local
package=()
build=${QUELBO_BUILD_DIR:-build}
case "${1:-}" in
    --sanitize) sanitize=ON; type=Debug; build=${QUELBO_BUILD_DIR:-build-sanitize} ;;
    --programs) tests=OFF ;;
    --package) # with the hardening a Debian package is built with
        tests=OFF; type=Release; prefix=/usr; build=${QUELBO_BUILD_DIR:-build-package}
        package=(-DCMAKE_CXX_FLAGS="-fstack-protector-strong -D_FORTIFY_SOURCE=2 -Wformat -Werror=format-security"
                 -DCMAKE_EXE_LINKER_FLAGS="-Wl,-z,relro -Wl,-z,now") ;;
    '') ;;
    *) echo "usage: scripts/setup.sh [--programs | --sanitize | --package]" >&2; exit 2 ;;
esac

missing=()
while read -r package; do
    case "$package" in ''|'#'*) continue ;; esac
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing+=("$package")
done < deps/debian-packages.txt

if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" = 0 ]; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -q >&2
        apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
    else
        echo "These Debian packages are missing. Install them with:" >&2
        echo "  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
fi

bench=$tests
if [ "$sanitize" = ON ]; then
    bench=OFF
fi
# Progress and errors go to stderr; the last line on stdout names the build folder.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DCMAKE_INSTALL_PREFIX="$prefix" \
      "${package[@]}" -DQUELBO_WERROR=ON \
      -DQUELBO_SANITIZE="$sanitize" -DQUELBO_BUILD_TESTS="$tests" -DQUELBO_BUILD_BENCH="$bench" >&2
cmake --build "$build" -j"${QUELBO_JOBS:-$(nproc)}" >&2
echo "$build"
