#!/usr/bin/env bash
# Sets everything up and starts Quelbo Recipe File.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(scripts/setup.sh | tail -n 1)
exec "$build/src/app/quelbo" "$@"
