#!/usr/bin/env bash
# A throw-away PostgreSQL cluster in a temporary folder, reached only through a unix socket there.
#   pg_cluster.sh start STATE [-c name=value ...]   initdb + start; STATE gets the connection string
#   pg_cluster.sh stop STATE                        stop and remove the folder
# initdb refuses to run as root: as root the cluster runs as an unprivileged system user
# (WORDS_PG_USER, default postgres from the server package; created when missing).
set -euo pipefail
cmd="${1:-}" state="${2:-}"
[ -n "$cmd" ] && [ -n "$state" ] || { echo "usage: $0 start|stop STATE [-c name=value ...]" >&2; exit 2; }
shift 2

bindir=""
for d in $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V -r); do
  [ -x "$d/initdb" ] && { bindir=$d; break; }
done
[ -n "$bindir" ] || { echo "pg_cluster: PostgreSQL is not installed (postgresql-15)" >&2; exit 1; }

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid="$owner" --regid="$(id -g "$owner")" --init-groups -- "$@"
  else
    "$@"
  fi
}

stop_cluster() {  # folder
  [ -d "$1/data" ] && as_owner "$bindir/pg_ctl" -D "$1/data" -m immediate -w stop >/dev/null 2>&1 || true
  rm -rf "$1"
}

owner="$(id -un)"
if [ "$(id -u)" -eq 0 ]; then
  owner="${WORDS_PG_USER:-postgres}"
  if ! id "$owner" >/dev/null 2>&1; then
    useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$owner"
  fi
fi

case "$cmd" in
start)
  # A cluster left by an earlier run that never stopped goes first.
  if [ -f "$state.dir" ]; then stop_cluster "$(cat "$state.dir")"; fi
  dir="$(mktemp -d "${TMPDIR:-/tmp}/words-pg-XXXXXX")"
  [ "$(id -u)" -eq 0 ] && chown "$owner:" "$dir"
  echo "$dir" > "$state.dir"
  as_owner "$bindir/initdb" -D "$dir/data" -U words --auth=trust -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 \
    || { cat "$dir/initdb.log" >&2; exit 1; }
  opts="-k $dir -c listen_addresses= -c max_connections=300"
  for o in "$@"; do opts="$opts $(printf '%q' "$o")"; done
  as_owner "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 -o "$opts" start >/dev/null \
    || { cat "$dir/server.log" >&2; exit 1; }
  echo "host=$dir port=5432 user=words dbname=postgres" > "$state"
  ;;
stop)
  if [ -f "$state.dir" ]; then stop_cluster "$(cat "$state.dir")"; fi
  rm -f "$state" "$state.dir"
  ;;
*)
  echo "usage: $0 start|stop STATE" >&2; exit 2 ;;
esac
