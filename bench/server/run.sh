#!/usr/bin/env bash
# Word server against nginx on the same media, side by side, with wrk:
#   media:   GET one picture
#   uploads: POST saveProfile of 32 learners (wrk lua script, each request the next learner's
#            profile); nginx reads and drops the body, the word server parses and stores it, so that
#            ratio is the price of the real work. Median and p99 latency of the word server's uploads.
#   slow:    200 connections dripping a header line or a body byte every 0.5 s, and the latency of
#            normal requests meanwhile (goal: every one under 100 ms).
# Env: WORDSERVER_BIN (default <build>/server/wordserver), WORDSERVER_BASELINE (a second binary measured
#      the same way in the same run, for before/after), BENCH_SECONDS (5), BENCH_CONNECTIONS (32),
#      BENCH_TLS=1 (word server and nginx both over TLS).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/common.sh"
baseline="${WORDSERVER_BASELINE:-}"
needs nginx wrk curl convert python3 awk openssl
secs="${BENCH_SECONDS:-5}"
conns="${BENCH_CONNECTIONS:-32}"
learners=32
threads=4
tls="${BENCH_TLS:-0}"
scheme=http; [ "$tls" = 1 ] && scheme=https

tmp="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }

# One picture as the media tool makes them (480 px JPEG).
mkdir -p "$tmp/media/pics" "$tmp/nginx"
convert -size 480x480 radial-gradient:'#FFFFFF-#E57373' -quality 86 "JPEG:$tmp/media/pics/1.jpg"
tls_args=()
if [ "$tls" = 1 ]; then
  openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 \
    -keyout "$tmp/key.pem" -out "$tmp/cert.pem" >/dev/null 2>&1
  tls_args=(--cert "$tmp/cert.pem" --key "$tmp/key.pem")
fi
# nginx workers run as an unprivileged user when started by root: let them read the media.
chmod -R go+rX "$tmp"

start_server() {  # start_server BIN NAME -> sets port_NAME
  local b="$1" name="$2"
  mkdir -p "$tmp/data-$name"
  "$b" --port 0 --data "$tmp/data-$name" --media "$tmp/media" "${tls_args[@]}" \
    > "$tmp/$name.out" 2> "$tmp/$name.err" &
  pids+=($!)
  for _ in $(seq 100); do grep -q listening "$tmp/$name.out" 2>/dev/null && break; sleep 0.05; done
  local p
  p="$(sed -n 's/.*:\([0-9][0-9]*\)\/.*/\1/p' "$tmp/$name.out" | head -1)"
  [ -n "$p" ] || { cat "$tmp/$name.err" >&2; exit 1; }
  printf -v "port_$name" '%s' "$p"
}
start_server "$bin" ws
[ -n "$baseline" ] && start_server "$baseline" base

nport="$(free_port)"
listen_line="listen 127.0.0.1:$nport;"
ssl_lines=""
if [ "$tls" = 1 ]; then
  listen_line="listen 127.0.0.1:$nport ssl;"
  ssl_lines="ssl_certificate $tmp/cert.pem; ssl_certificate_key $tmp/key.pem;"
fi
cat > "$tmp/nginx/nginx.conf" <<CONF
daemon off;
worker_processes auto;
pid $tmp/nginx/nginx.pid;
error_log $tmp/nginx/error.log warn;
events { worker_connections 1024; }
http {
  access_log off;
  sendfile on;
  client_body_temp_path $tmp/nginx/body;
  proxy_temp_path $tmp/nginx/proxy;
  fastcgi_temp_path $tmp/nginx/fastcgi;
  uwsgi_temp_path $tmp/nginx/uwsgi;
  scgi_temp_path $tmp/nginx/scgi;
  types { image/jpeg jpg; audio/ogg ogg; }
  server {
    $listen_line
    $ssl_lines
    client_max_body_size 1m;
    client_body_buffer_size 1m;
    location /edu/ { alias $tmp/media/; }
    location = /edu/words.php { client_body_in_single_buffer on; return 200 ""; }
  }
}
CONF
"$nginx_bin" -e "$tmp/nginx/error.log" -p "$tmp/nginx" -c "$tmp/nginx/nginx.conf" 2>"$tmp/nginx/start.err" &
pids+=($!)
for _ in $(seq 100); do curl -skf "$scheme://127.0.0.1:$nport/edu/pics/1.jpg" -o /dev/null && break; sleep 0.05; done
curl -skf "$scheme://127.0.0.1:$nport/edu/pics/1.jpg" -o /dev/null || { echo "bench/server: nginx did not start" >&2; cat "$tmp/nginx/start.err" "$tmp/nginx/error.log" >&2 2>/dev/null; exit 1; }

# 32 learners and their profiles of a few hundred words, as the app uploads them.
make_uploads() {  # make_uploads PORT NAME -> $tmp/upload-NAME.lua
  python3 "$here/profiles.py" "$scheme://127.0.0.1:$1/edu/words.php" "$learners" "$tmp/upload-$2.lua"
}
make_uploads "$port_ws" ws
[ -n "$baseline" ] && make_uploads "$port_base" base

# wrk URL [lua] -> "rps p50_ms p99_ms"
measure() {
  local out
  if [ -n "${2:-}" ]; then out="$(wrk -t"$threads" -c"$conns" -d"${secs}s" --latency -s "$2" "$1")"
  else out="$(wrk -t"$threads" -c"$conns" -d"${secs}s" --latency "$1")"; fi
  if echo "$out" | grep -qE "Non-2xx|Socket errors"; then echo "bench/server: errors from $1" >&2; echo "$out" >&2; fi
  echo "$out" | awk '
    function ms(v) { if (v ~ /us$/) return v / 1000; if (v ~ /ms$/) return v + 0; if (v ~ /s$/) return v * 1000; return v }
    /Requests\/sec/ { rps = $2 }
    $1 == "50%" { p50 = ms($2) }
    $1 == "99%" { p99 = ms($2) }
    END { printf "%s %.2f %.2f\n", rps, p50, p99 }'
}

echo "bench/server: wrk $threads threads, $conns connections, ${secs}s each; $(nproc) cores; $scheme; load $(cut -d' ' -f1 /proc/loadavg)"
read -r ws_media _ _ <<<"$(measure "$scheme://127.0.0.1:$port_ws/edu/pics/1.jpg")"
read -r ng_media _ _ <<<"$(measure "$scheme://127.0.0.1:$nport/edu/pics/1.jpg")"
read -r ws_up ws_p50 ws_p99 <<<"$(measure "$scheme://127.0.0.1:$port_ws/edu/words.php" "$tmp/upload-ws.lua")"
read -r ng_up _ _ <<<"$(measure "$scheme://127.0.0.1:$nport/edu/words.php" "$tmp/upload-ws.lua")"
if [ -n "$baseline" ]; then
  read -r b_media _ _ <<<"$(measure "$scheme://127.0.0.1:$port_base/edu/pics/1.jpg")"
  read -r ng_media2 _ _ <<<"$(measure "$scheme://127.0.0.1:$nport/edu/pics/1.jpg")"
  read -r b_up b_p50 b_p99 <<<"$(measure "$scheme://127.0.0.1:$port_base/edu/words.php" "$tmp/upload-base.lua")"
fi

row() { awk -v n="$1" -v a="$2" -v b="$3" 'BEGIN { printf "%-34s %12.0f %12.0f %9.2f\n", n, a, b, (b > 0 ? a / b : 0) }'; }
lat() { awk -v n="$1" -v a="$2" -v b="$3" 'BEGIN { printf "%-34s %10.2f ms %10.2f ms %8.1fx\n", n, a, b, (a > 0 ? b / a : 0) }'; }
printf '%-34s %12s %12s %9s\n' "requests per second" "wordserver" "nginx" "ws/nginx"
row "media (GET picture)" "$ws_media" "$ng_media"
row "uploads (POST saveProfile)" "$ws_up" "$ng_up"
[ -n "$baseline" ] && row "baseline media (GET picture)" "$b_media" "$ng_media2"
[ -n "$baseline" ] && row "baseline uploads" "$b_up" "$ng_up"
printf '%-34s %13s %13s %9s\n' "upload latency" "median" "p99" "p99/med"
lat "wordserver, $learners learners" "$ws_p50" "$ws_p99"
[ -n "$baseline" ] && lat "baseline, $learners learners" "$b_p50" "$b_p99"

python3 "$here/slow_clients.py" "$port_ws" "$scheme" "wordserver"
[ -n "$baseline" ] && python3 "$here/slow_clients.py" "$port_base" "$scheme" "baseline"
exit 0
