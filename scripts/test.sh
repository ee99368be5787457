#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up and runs the whole test suite.
#   scripts/test.sh              the ordinary build
#   scripts/test.sh --sanitize   the same suite under AddressSanitizer and UBSan
# At the end it says, once, how many checks were skipped and why (a real file
# of another program that ../shared lacks, a tool that is not installed).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(scripts/setup.sh "$@" | tail -n 1)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/cmake/lsan.supp}
status=0
ctest --test-dir "$build" --output-on-failure -j"${QUELBO_JOBS:-$(nproc)}" || status=$?
# ctest keeps every test's output in LastTest.log; QtTest says a skip as
# "SKIP   : TestClass::function(row) why".
skips=$(grep -E '^SKIP   : ' "$build/Testing/Temporary/LastTest.log" || true)
if [ -n "$skips" ]; then
    echo
    echo "Skipped checks: $(printf '%s\n' "$skips" | wc -l), because:"
    printf '%s\n' "$skips" | perl -pe 's/^SKIP   : [\w:]+\((?:[^()]|\([^()]*\))*\) //' |
        sort | uniq -c | sort -rn
fi
exit $status
