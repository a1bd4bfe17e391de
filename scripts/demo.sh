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

# A workstation belongs to one user; the demo registers this machine for TOLVAR_DEMO_USER
# (default BAYI0; README lists the others). Seeding the demo world happens here on the first run.
USER_NAME=${TOLVAR_DEMO_USER:-BAYI0}
MACHINE_ID=$("$BUILD_DIR/tolvarb2b" --machine-id)
"$BUILD_DIR/tolvar-appserver" --db "$DB" --demo --add-workstation "$MACHINE_ID" --user "$USER_NAME"

# TOLVAR_DEMO_TLS=1: the server speaks TLS (and the web host HTTPS) with a self-signed certificate
# made once into data/tls, and the client trusts exactly that certificate.
TLS_ARGS=()
SCHEME=http
if [ "${TOLVAR_DEMO_TLS:-0}" = 1 ]; then
  mkdir -p data/tls
  if [ ! -s data/tls/server.pem ] || [ ! -s data/tls/server.key ]; then
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 365 \
      -keyout data/tls/server.key -out data/tls/server.pem -subj "/CN=localhost" \
      -addext "subjectAltName=DNS:localhost,IP:127.0.0.1" 2>/dev/null
  fi
  TLS_ARGS=(--tls-cert data/tls/server.pem --tls-key data/tls/server.key)
  export TOLVAR_SERVER_TLS=1 TOLVAR_SERVER_CA=data/tls/server.pem
  SCHEME=https
fi

"$BUILD_DIR/tolvar-appserver" --db "$DB" --port "$PORT" --http-port "$HTTP_PORT" "${TLS_ARGS[@]}" &
SERVER=$!
trap 'kill $SERVER 2>/dev/null || true' EXIT
for _ in $(seq 1 300); do
  (exec 3<>"/dev/tcp/127.0.0.1/$PORT") 2>/dev/null && break
  kill -0 $SERVER 2>/dev/null || { echo "demo: the application server did not start"; exit 1; }
  sleep 0.1
done

export TOLVAR_SERVER_HOST=127.0.0.1 TOLVAR_SERVER_PORT=$PORT
export TOLVAR_WEB_ROOT=$SCHEME://127.0.0.1:$HTTP_PORT TOLVAR_DOWNLOAD_ROOT=$SCHEME://127.0.0.1:$HTTP_PORT
"$BUILD_DIR/tolvarb2b"
