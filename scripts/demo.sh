#!/usr/bin/env bash
# Sets the machine up, builds, starts the application server on the demo SQLite database and the client.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "demo: no display here. Run it under a virtual one, for example:"
  echo "  xvfb-run -a -s '-screen 0 1600x1000x24' scripts/demo.sh"
  exit 1
fi
scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake --build "$BUILD_DIR" -j "$(nproc)"

mkdir -p data
PORT=${TOLVAR_SERVER_PORT:-9090}
HTTP_PORT=${TOLVAR_HTTP_PORT:-8080}
DB=${TOLVAR_DEMO_DB:-data/tolvar.db}

# Register this workstation for every demo user so any of them can sign in here.
MACHINE_ID=$("$BUILD_DIR/tolvarb2b" --machine-id 2>/dev/null || true)
"$BUILD_DIR/tolvar-appserver" --db "$DB" --demo --port "$PORT" --http-port "$HTTP_PORT" &
SERVER=$!
trap 'kill $SERVER 2>/dev/null || true' EXIT
for _ in $(seq 1 600); do
  (exec 3<>"/dev/tcp/127.0.0.1/$PORT") 2>/dev/null && break
  sleep 0.1
done
if [ -n "$MACHINE_ID" ]; then
  "$BUILD_DIR/tolvar-appserver" --db "$DB" --add-workstation "$MACHINE_ID" --user '*' || true
fi

export TOLVAR_SERVER_HOST=127.0.0.1 TOLVAR_SERVER_PORT=$PORT
export TOLVAR_WEB_ROOT=http://127.0.0.1:$HTTP_PORT TOLVAR_DOWNLOAD_ROOT=http://127.0.0.1:$HTTP_PORT
"$BUILD_DIR/tolvarb2b"
