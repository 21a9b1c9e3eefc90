#!/usr/bin/env bash
# server/nginx/start.sh: good values give a config nginx accepts; a value that could change the
# config text is refused before anything is written.
set -uo pipefail
start="$(cd "$(dirname "$0")/../../.." && pwd)/server/nginx/start.sh"
nginx_bin="$(command -v nginx || echo /usr/sbin/nginx)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/media"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

good=(--listen 127.0.0.1:18080 --upstream 127.0.0.1:9001 --upstream "[::1]:9002" --media "$tmp/media")
bash "$start" --prefix "$tmp/ok" "${good[@]}" --base /words/edu --per-address 7 --keepalive 3 --render-only \
  || fail "good values refused"
"$nginx_bin" -t -q -p "$tmp/ok" -c "$tmp/ok/nginx.conf" -e "$tmp/ok/error.log" || fail "nginx refuses the config"
for want in "server 127.0.0.1:9001;" "server [::1]:9002;" "limit_conn per_address 7;" "keepalive 3;" \
            "location = /words/edu/words.php" "client_max_body_size 1m;" "alias $tmp/media/\$1/\$2.jpg;"; do
  grep -qF "$want" "$tmp/ok/nginx.conf" || fail "config lacks: $want"
done
grep -q "@[A-Z_]*@" "$tmp/ok/nginx.conf" && fail "a placeholder is left in the config"

# Each case: what it is, then the arguments that replace the good ones.
bad=(
  "prefix with ;|--prefix|$tmp/a;b"
  "prefix with a space|--prefix|$tmp/a b"
  "listen with a directive|--listen|127.0.0.1:1; include /etc/passwd"
  "listen without a port|--listen|127.0.0.1"
  "upstream with a brace|--upstream|127.0.0.1:1;}"
  "media with a quote|--media|$tmp/me\"dia"
  "missing media folder|--media|$tmp/none"
  "base with a regex|--base|/edu/(.*)"
  "per-address not a number|--per-address|9;"
  "keepalive zero|--keepalive|0"
  "certificate without key|--cert|$tmp/cert.pem"
)
for c in "${bad[@]}"; do
  IFS='|' read -r what flag value <<< "$c"
  prefix="$tmp/bad"
  args=(--prefix "$prefix" "${good[@]}" --render-only)
  [ "$flag" = --prefix ] && { prefix="$value"; args=(--prefix "$value" "${good[@]}" --render-only); }
  [ "$flag" != --prefix ] && args+=("$flag" "$value")
  if bash "$start" "${args[@]}" 2>/dev/null; then fail "accepted: $what"; fi
  [ -e "$prefix/nginx.conf" ] && fail "wrote a config for: $what"
  rm -rf "$tmp/bad"
done
[ "$failures" -eq 0 ] && echo "nginx config: all cases pass"
exit "$failures"
