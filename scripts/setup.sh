#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up: installs the Debian packages of deps/debian-packages.txt
# that are missing (as root with apt-get; otherwise prints the command and
# stops), then configures and builds the programs, their tests and benchmarks.
#   scripts/setup.sh              everything, in build
#   scripts/setup.sh --programs   the programs only (no tests, no benchmarks), in build
#   scripts/setup.sh --sanitize   the programs and tests with ASan and UBSan, in build-sanitize
#   scripts/setup.sh --package    the programs for /usr as a package has them, in build-package,
#                                 with the hardening flags of dpkg-buildflags
# A second option --configure stops after configuring (nothing is built).
# QUELBO_JOBS sets how many build (and test) jobs run at once; all cores by default.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=OFF
tests=ON
type=RelWithDebInfo
prefix=/usr/local
package=false
configure_only=false
build=${QUELBO_BUILD_DIR:-build}
usage() { echo "usage: scripts/setup.sh [--programs | --sanitize | --package] [--configure]" >&2; exit 2; }
mode=
for option in "$@"; do
    case "$option" in
        --sanitize|--programs|--package) [ -z "$mode" ] || usage; mode=$option ;;
        --configure) configure_only=true ;;
        *) usage ;;
    esac
done
case "$mode" in
    --sanitize) sanitize=ON; type=Debug; build=${QUELBO_BUILD_DIR:-build-sanitize} ;;
    --programs) tests=OFF ;;
    --package) package=true; tests=OFF; type=Release; prefix=/usr; build=${QUELBO_BUILD_DIR:-build-package} ;;
esac

missing=()
while read -r name; do
    case "$name" in ''|'#'*) continue ;; esac
    dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" \
        || missing+=("$name")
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

flags=()
if $package; then
    # Debian's hardening (fortify, stack protector, relro, bindnow; the programs
    # are PIE, see CMakeLists.txt) as dpkg-buildflags gives it. -g goes: the
    # package is stripped and has no debug package. Stack clash protection,
    # which hardening-check asks for, is added where this dpkg does not give it
    # yet (it does from Debian 13 on). Control-flow protection is not: Debian
    # 12's C library start files lack its mark, so no program here could have it.
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
    case " $(dpkg-buildflags --get CXXFLAGS) " in
        *" -fstack-clash-protection "*) ;;
        *) export DEB_CXXFLAGS_MAINT_APPEND=-fstack-clash-protection ;;
    esac
    flags=(-DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
           -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)")
fi

bench=$tests
if [ "$sanitize" = ON ]; then
    bench=OFF
fi
# Progress and errors go to stderr; the last line on stdout names the build folder.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DCMAKE_INSTALL_PREFIX="$prefix" \
      "${flags[@]}" -DQUELBO_WERROR=ON \
      -DQUELBO_SANITIZE="$sanitize" -DQUELBO_BUILD_TESTS="$tests" -DQUELBO_BUILD_BENCH="$bench" >&2
if ! $configure_only; then
    cmake --build "$build" -j"${QUELBO_JOBS:-$(nproc)}" >&2
fi
echo "$build"
