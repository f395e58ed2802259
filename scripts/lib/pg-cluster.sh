#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the store's tests: scripts/lib/pg-cluster.sh start DIR | stop DIR |
# run DIR -- COMMAND…
#
# start: a fresh cluster in DIR (any old one there stopped and wiped), on a Unix socket in DIR and
#   127.0.0.1 on a free port, with a database `asedio`; prints its connection string. Only the user who
#   started it gets in: trust on the socket, whose folder only the cluster's owner (and root) may enter;
#   TCP refuses every sign-in. It stops by itself after ASEDIO_PG_LIFETIME seconds (default 1800) in
#   case nobody calls stop.
# stop: stops it and removes DIR.
# run: start, COMMAND with ASEDIO_TEST_POSTGRES set to the connection string, stop (on any exit).
#   With no PostgreSQL 15 on the machine, COMMAND runs without it (its PostgreSQL tests skip) — but
#   not under CI=true, where that is a failure: scripts/setup installs postgresql-15.
#
# initdb and the server refuse to run as root; as root, the cluster runs as `nobody` (ASEDIO_PG_USER
# names another), which then owns DIR, and root signs in as itself. Where that user cannot reach DIR,
# or DIR is too long a path for a socket, the cluster lives in a temporary folder DIR links to.
set -euo pipefail

bin=${ASEDIO_PG_BIN:-/usr/lib/postgresql/15/bin}
lifetime=${ASEDIO_PG_LIFETIME:-1800}

die() {
  echo "pg-cluster: $*" >&2
  exit 1
}

have_postgres() { [ -x "$bin/initdb" ] && [ -x "$bin/pg_ctl" ] && [ -x "$bin/postgres" ]; }

# Runs a server program as the cluster's owner.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u "${ASEDIO_PG_USER:-nobody}" -- "$@"
  else
    "$@"
  fi
}

free_port() {
  /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

stop_cluster() {
  local link=$1 dir
  [ -e "$link" ] || { [ -L "$link" ] && rm -f "$link"; return 0; }
  dir=$(cd "$link" && pwd -P)
  if [ -f "$dir/watchdog.pid" ]; then
    kill -- "-$(cat "$dir/watchdog.pid")" 2>/dev/null || true
  fi
  if [ -f "$dir/data/postmaster.pid" ]; then
    as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate -w -t 30 stop >/dev/null 2>&1 || true
  fi
  rm -rf "$dir"
  [ ! -L "$link" ] || rm -f "$link"
}

start_cluster() {
  local dir=$1
  have_postgres || die "no PostgreSQL 15 in $bin (scripts/setup installs postgresql-15)"
  stop_cluster "$dir"
  mkdir -p "$dir"
  dir=$(cd "$dir" && pwd -P)
  local user owner=${ASEDIO_PG_USER:-nobody}
  user=$(id -un)
  if [ "$(id -u)" -eq 0 ]; then chown "$owner" "$dir"; fi
  # The socket's path must fit in sockaddr_un (107 bytes with its name .s.PGSQL.PORT), and as root the
  # cluster's owner must reach the folder: a build tree in root's home is closed to `nobody`. Failing
  # either, the cluster lives in a folder of the system's temporary one and DIR links to it.
  if [ ${#dir} -gt 90 ] || ! as_owner test -w "$dir"; then
    rm -rf "$dir"
    local real
    real=$(mktemp -d "${TMPDIR:-/tmp}/asedio-pg.XXXXXX")
    if [ "$(id -u)" -eq 0 ]; then chown "$owner" "$real"; fi
    ln -s "$real" "$dir"
    dir=$real
    as_owner test -w "$dir" || die "$owner cannot write to $dir"
  fi
  chmod 700 "$dir"
  as_owner "$bin/initdb" -D "$dir/data" -U "$user" --auth-local=trust --auth-host=reject -E UTF8 \
    --no-locale --no-sync >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; die "initdb failed"; }
  local port tries=0
  # A free port can be taken between asking and listening: try a few.
  while :; do
    port=$(free_port)
    if as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
      -o "-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories=$dir -c fsync=off -c unix_socket_permissions=0700" \
      start >/dev/null 2>&1; then
      break
    fi
    tries=$((tries + 1))
    [ "$tries" -lt 5 ] || { tail -n 20 "$dir/server.log" >&2; die "the server did not start"; }
  done
  # Stops by itself when its lifetime is over, should no stop come.
  setsid bash -c "sleep $lifetime; $(declare -f as_owner); ASEDIO_PG_USER=${ASEDIO_PG_USER:-nobody} as_owner '$bin/pg_ctl' -D '$dir/data' -m immediate stop" \
    >/dev/null 2>&1 </dev/null &
  echo $! >"$dir/watchdog.pid"
  "$bin/createdb" -h "$dir" -p "$port" -U "$user" asedio >/dev/null 2>&1 ||
    { tail -n 20 "$dir/server.log" >&2; die "createdb failed"; }
  echo "postgresql:///asedio?host=$dir&port=$port"
}

case "${1:-}" in
  start)
    [ $# -eq 2 ] || die "usage: pg-cluster.sh start DIR"
    start_cluster "$2"
    ;;
  stop)
    [ $# -eq 2 ] || die "usage: pg-cluster.sh stop DIR"
    stop_cluster "$2"
    ;;
  run)
    if [ $# -lt 4 ] || [ "$3" != "--" ]; then die "usage: pg-cluster.sh run DIR -- COMMAND..."; fi
    dir=$2
    shift 3
    if ! have_postgres; then
      [ "${CI:-}" != "true" ] || die "no PostgreSQL 15 in $bin under CI (scripts/setup installs postgresql-15)"
      echo "pg-cluster: no PostgreSQL 15 in $bin: the PostgreSQL store tests are skipped" >&2
      exec "$@"
    fi
    trap 'stop_cluster "$dir"' EXIT
    ASEDIO_TEST_POSTGRES=$(start_cluster "$dir")
    export ASEDIO_TEST_POSTGRES
    status=0
    "$@" || status=$?
    exit "$status"
    ;;
  *)
    die "usage: pg-cluster.sh start DIR | stop DIR | run DIR -- COMMAND..."
    ;;
esac
