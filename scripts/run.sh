#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up and builds the programs (not the tests and benchmarks) and starts
# Quelbo Recipe File.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(scripts/setup.sh --programs | tail -n 1)
exec "$build/src/app/quelbo" "$@"
