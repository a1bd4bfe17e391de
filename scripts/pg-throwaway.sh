#!/usr/bin/env bash
# Starts a throwaway PostgreSQL cluster in a temporary folder on a free port, as the postgres user.
# Prints the shell lines to source: TOLVAR_TEST_PG (the connection address) and TOLVAR_PG_STOP.
set -euo pipefail
PGBIN=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -x "$PGBIN/initdb" ] || { echo "echo 'pg-throwaway: no PostgreSQL server installed' >&2"; exit 0; }
DIR=$(mktemp -d /tmp/tolvar-pg.XXXXXX)
chmod 755 "$DIR"
RUN="bash -c"
if [ "$(id -u)" -eq 0 ]; then
  chown postgres "$DIR"
  RUN="su postgres -s /bin/bash -c"
fi
$RUN "'$PGBIN/initdb' -D '$DIR/data' -A trust -U postgres >'$DIR/initdb.log' 2>&1"
# A port nobody listens on may still be taken by an outgoing connection: try a few.
for attempt in 1 2 3 4 5; do
  PORT=$((20000 + RANDOM % 12000))
  while (exec 3<>"/dev/tcp/127.0.0.1/$PORT") 2>/dev/null; do PORT=$((PORT + 1)); done
  if $RUN "'$PGBIN/pg_ctl' -D '$DIR/data' -o \"-p $PORT -k $DIR -c listen_addresses=127.0.0.1 -c fsync=off\" -l '$DIR/server.log' -w start >/dev/null"; then
    break
  fi
  [ "$attempt" -lt 5 ] || { rm -rf "$DIR"; exit 1; }
done
$RUN "'$PGBIN/createdb' -h 127.0.0.1 -p $PORT -U postgres tolvar_test"
echo "export TOLVAR_TEST_PG=postgresql://postgres@127.0.0.1:$PORT/tolvar_test"
echo "export TOLVAR_PG_STOP=\"$RUN \\\"'$PGBIN/pg_ctl' -D '$DIR/data' -m immediate stop >/dev/null\\\"; rm -rf '$DIR'\""
