#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The package build gets Debian's hardening: scripts/setup.sh --package
# configures a build folder of its own, and its compiler and linker lines
# carry the flags of dpkg-buildflags (fortify, stack protector, stack clash,
# relro, bindnow)
# and make position-independent programs.
#   package-flags.sh SOURCE-FOLDER BUILD-FOLDER
source=$1 build=$2
rm -rf "$build"
log=$(QUELBO_BUILD_DIR="$build" "$source/scripts/setup.sh" --package --configure 2>&1) || {
    printf '%s\n' "$log"; echo "FAIL: setup.sh --package --configure"; exit 1; }
failed=0
fail() { echo "FAIL: $*"; failed=1; }
expect() { # expect WHAT FILE PATTERN: a line of FILE has PATTERN (a fixed text)
    grep -F -q -e "$3" "$2" || fail "$1 lacks $3"
}
case "$log" in *"Ignoring empty string"*) fail "CMake was given an empty argument" ;; esac
for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection \
            -Werror=format-security; do
    expect CMAKE_CXX_FLAGS "$build/CMakeCache.txt" "$flag"
done
for flag in -Wl,-z,relro -Wl,-z,now; do
    expect CMAKE_EXE_LINKER_FLAGS "$build/CMakeCache.txt" "$flag"
done
# The programs' own compile and link lines.
main=$(grep -F '"command"' "$build/compile_commands.json" | grep -F 'src/app/main.cpp' || true)
[ -n "$main" ] || fail "compile_commands.json has no line for src/app/main.cpp"
for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong; do
    case "$main" in *" $flag "*) ;; *) fail "the compile line of main.cpp lacks $flag" ;; esac
done
case "$main" in *" -fPIE "*|*" -fPIC "*) ;; *) fail "main.cpp is not compiled position-independent" ;; esac
link=$(grep -A 3 -E '^build src/app/quelbo: ' "$build/build.ninja" | grep -E '^ +LINK_FLAGS' || true)
for flag in -Wl,-z,now -Wl,-z,relro -pie; do
    case "$link " in *" $flag "*) ;; *) fail "the link line of quelbo lacks $flag" ;; esac
done
[ $failed = 0 ] && echo "PASS: the package build is hardened"
exit $failed
