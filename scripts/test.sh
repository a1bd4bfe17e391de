#!/usr/bin/env bash
# Sets the machine up, builds everything and runs every test under CTest in parallel.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake --build "$BUILD_DIR" -j "$(nproc)"

# The store's tests run on PostgreSQL too, against a throwaway cluster.
if eval "$(scripts/pg-throwaway.sh)" && [ -n "${TOLVAR_PG_STOP:-}" ]; then
  trap 'eval "$TOLVAR_PG_STOP"' EXIT
fi

export QT_QPA_PLATFORM=offscreen
cd "$BUILD_DIR"
ctest --output-on-failure -j "$(( $(nproc) + 1 ))" "$@"
