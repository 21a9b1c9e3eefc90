# Sourced by the server benchmarks: sets root, bin (the wordserver program) and nginx_bin, and
# needs TOOL... stops the run when one is missing.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
bin="${WORDSERVER_BIN:-}"
if [ -z "$bin" ]; then
  for b in "$root/${BUILD:-build}/server/wordserver" "$root"/build*/server/wordserver; do
    [ -x "$b" ] && { bin=$b; break; }
  done
fi
[ -n "$bin" ] && [ -x "$bin" ] || { echo "bench/server: build wordserver first (or set WORDSERVER_BIN)" >&2; exit 1; }
nginx_bin="$(command -v nginx || echo /usr/sbin/nginx)"
needs() {
  for t in "$@"; do
    command -v "$t" >/dev/null || [ -x "/usr/sbin/$t" ] || { echo "bench/server: $t is missing" >&2; exit 1; }
  done
}
