#!/usr/bin/env bash
# A throwaway PostgreSQL server on 127.0.0.1 for the service's tests.
#   postgres_fixture.sh start DIR   writes DIR/url: the server's URL, or why none started
#   postgres_fixture.sh stop DIR    stops the server and removes DIR
set -u
action=$1
dir=$2
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)

unavailable() {
  mkdir -p "$dir"
  echo "unavailable: $*" > "$dir/url"
  echo "PostgreSQL not started: $*"
  exit 0
}

as_postgres() {
  if [ "$(id -u)" -eq 0 ]; then
    su postgres -s /bin/sh -c "$1"
  else
    sh -c "$1"
  fi
}

case "$action" in
start)
  rm -rf "$dir"
  mkdir -p "$dir"
  [ -n "$bin" ] && [ -x "$bin/initdb" ] || unavailable "no PostgreSQL server installed (Debian package postgresql)"
  if [ "$(id -u)" -eq 0 ]; then
    id postgres >/dev/null 2>&1 || unavailable "no postgres user"
    chown postgres "$dir"
  fi
  as_postgres "$bin/initdb -D '$dir/data' -A trust -U halvane -E UTF8 --locale=C.UTF-8" > "$dir/initdb.log" 2>&1 \
    || unavailable "initdb failed: $(tail -3 "$dir/initdb.log" | tr '\n' ' ')"
  # A free port: the first from a random start that nothing listens on.
  port=$((20000 + RANDOM % 20000))
  while ss -ltn 2>/dev/null | grep -q ":$port "; do port=$((port + 1)); done
  as_postgres "$bin/pg_ctl -D '$dir/data' -o \"-p $port -k '$dir' -c listen_addresses=127.0.0.1 -c fsync=off\" -l '$dir/log' -w start" \
    > "$dir/pg_ctl.log" 2>&1 || unavailable "pg_ctl start failed: $(tail -3 "$dir/log" 2>/dev/null | tr '\n' ' ')"
  # One database per test that uses the server.
  for name in e2e client; do
    as_postgres "$bin/createdb -h 127.0.0.1 -p $port -U halvane $name" >> "$dir/pg_ctl.log" 2>&1 \
      || unavailable "createdb $name failed"
  done
  echo "postgresql://halvane@127.0.0.1:$port" > "$dir/url"
  echo "PostgreSQL started on 127.0.0.1:$port"
  ;;
stop)
  if [ -d "$dir/data" ]; then
    as_postgres "$bin/pg_ctl -D '$dir/data' stop -m fast" > /dev/null 2>&1
  fi
  rm -rf "$dir"
  echo "PostgreSQL stopped"
  ;;
esac
