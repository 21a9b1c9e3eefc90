#!/usr/bin/env bash
# The shapes of the word server side by side in one run, with wrk on loopback:
#   pictures: GET one picture from nginx alone (a bare static config), from nginx with
#             server/nginx/words.conf.in in front of the server processes, and from the server alone;
#   uploads:  POST saveProfile of 256 learners in turn (a few hundred words each) to one process on
#             SQLite, one process on PostgreSQL, and two processes on PostgreSQL behind nginx.
# Every side speaks plain HTTP, or every side TLS with BENCH_TLS=1.
# PostgreSQL runs as a throw-away cluster with synchronous_commit=off, the durability of the SQLite
# store (WAL, synchronous=NORMAL: a crash of the process loses nothing, a power cut the last moments).
# Env: WORDSERVER_BIN, BENCH_SECONDS (5), BENCH_CONNECTIONS (32), BENCH_NGINX_WORKERS (4), BENCH_TLS (0),
#      BENCH_ROUNDS (3).
set -euo pipefail
. "$(dirname "$0")/common.sh"
needs nginx wrk curl convert python3 awk openssl
secs="${BENCH_SECONDS:-5}"
conns="${BENCH_CONNECTIONS:-32}"
workers="${BENCH_NGINX_WORKERS:-4}"
rounds="${BENCH_ROUNDS:-3}"
tls="${BENCH_TLS:-0}"
threads=4
scheme=http
[ "$tls" = 1 ] && scheme=https

tmp="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  bash "$root/tests/e2e/server/pg_cluster.sh" stop "$tmp/pg" >/dev/null 2>&1 || true
  rm -rf "$tmp"
}
trap cleanup EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
wait_up() {  # URL
  for _ in $(seq 200); do curl -sk -o /dev/null "$1" && return 0; sleep 0.05; done
  echo "bench/server: nothing answers at $1" >&2; exit 1
}

mkdir -p "$tmp/media/pics" "$tmp/empty"
convert -size 480x480 radial-gradient:'#FFFFFF-#E57373' -quality 86 "JPEG:$tmp/media/pics/1.jpg"
# nginx runs as an unprivileged user when started by root: let it read the media.
chmod -R go+rX "$tmp"
tls_server=() tls_nginx=() plain_tls=""
if [ "$tls" = 1 ]; then
  openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 \
    -keyout "$tmp/key.pem" -out "$tmp/cert.pem" >/dev/null 2>&1
  chmod go+r "$tmp/key.pem"
  tls_server=(--cert "$tmp/cert.pem" --key "$tmp/key.pem")
  tls_nginx=(--cert "$tmp/cert.pem" --key "$tmp/key.pem")
  plain_tls=" ssl; ssl_certificate $tmp/cert.pem; ssl_certificate_key $tmp/key.pem"
fi

# Both start in this shell (not in a $(...) subshell), so that cleanup knows every pid.
start_server() {  # variable name args... ; sets the variable to the port
  "$bin" --port 0 "${@:3}" > "$tmp/$2.out" 2> "$tmp/$2.err" &
  pids+=($!)
  for _ in $(seq 200); do grep -q listening "$tmp/$2.out" 2>/dev/null && break; sleep 0.05; done
  local port
  port="$(sed -n 's/.*:\([0-9][0-9]*\)\/.*/\1/p' "$tmp/$2.out" | head -1)"
  [ -n "$port" ] || { echo "bench/server: $2 did not start" >&2; cat "$tmp/$2.err" >&2; exit 1; }
  printf -v "$1" '%s' "$port"
}

start_nginx() {  # variable name upstream-ports... ; sets the variable to the port (words.conf)
  local port
  port="$(free_port)"
  local args=(--prefix "$tmp/$2" --listen "127.0.0.1:$port" --media "$tmp/media" --workers "$workers"
              --per-address 4096 "${tls_nginx[@]}")
  for u in "${@:3}"; do args+=(--upstream "127.0.0.1:$u"); done
  bash "$root/server/nginx/start.sh" "${args[@]}" 2> "$tmp/$2.start.err" &
  pids+=($!)
  wait_up "$scheme://127.0.0.1:$port/edu/pics/1.jpg"
  printf -v "$1" '%s' "$port"
}

# Learners registered in one store, and a wrk script that uploads each one's profile in turn.
prepare_uploads() {  # base-url out.lua
  python3 - "$1" "$2" <<'PY'
import json, ssl, sys, urllib.parse, urllib.request
base, out = sys.argv[1], sys.argv[2]
ctx = ssl._create_unverified_context()
bodies = []
for n in range(256):
    p = {"id": 0, "email": "bench-learner-%03d-%s" % (n, "x" * 16), "name": "Bench %d" % n, "alien": "en",
         "native": "de", "streak": 3, "xp": 1200 + n, "totalRepeats": 900,
         "gameSettings": {"gameVoice": "MALE", "gamePronunciation": "GB", "crowns": 4, "hearts": 5},
         "userWords": {"list": [{"i": i, "d": 0, "r": i % 9, "n": 0} for i in range(400)]},
         "friendList": []}
    reg = ('op=shortRegister&language=en&data=' + urllib.parse.quote(json.dumps(p))).encode()
    req = urllib.request.Request(base + '/edu/words.php', data=reg,
                                 headers={"Content-Type": "application/x-www-form-urlencoded"})
    p["id"] = int(urllib.request.urlopen(req, context=ctx).read())
    bodies.append('op=saveProfile&language=en&data=' + urllib.parse.quote(json.dumps(p)))
lua = ['local bodies = {']
lua += ['[==[%s]==],' % b for b in bodies]
lua += ['}',
        'local n = 0',
        'local headers = {["Content-Type"] = "application/x-www-form-urlencoded"}',
        'request = function()',
        '  n = n % #bodies + 1',
        '  return wrk.format("POST", "/edu/words.php", headers, bodies[n])',
        'end']
open(out, 'w').write('\n'.join(lua) + '\n')
PY
}

# "rps p50-ms p99-ms" of one wrk run.
measure() {  # url [lua]
  local out
  if [ -n "${2:-}" ]; then out="$(wrk -t"$threads" -c"$conns" -d"${secs}s" --latency -s "$2" "$1")"
  else out="$(wrk -t"$threads" -c"$conns" -d"${secs}s" --latency "$1")"; fi
  if echo "$out" | grep -qE "Non-2xx|Socket errors"; then
    echo "bench/server: errors from $1" >&2; echo "$out" >&2; touch "$tmp/failed"
  fi
  echo "$out" | awk '
    function ms(v) { if (v ~ /us$/) return v * 0.001; if (v ~ /ms$/) return v + 0; if (v ~ /s$/) return v * 1000; return v }
    $1 == "50%" { p50 = ms($2) } $1 == "99%" { p99 = ms($2) } /Requests\/sec/ { rps = $2 }
    END { printf "%s %s %s\n", rps, p50, p99 }'
}

echo "bench/server/scale: wrk $threads threads, $conns connections, ${secs}s x $rounds rounds each;" \
     "$(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg); $scheme; nginx $workers workers"

# The stores and the processes.
# Clients reach the one-process shapes directly (TLS at the server when on) and the two-process
# shape through nginx (TLS at nginx, plain HTTP on loopback behind it).
start_server sqlite_port sqlite --data "$tmp/sqlite" --media "$tmp/media" "${tls_server[@]}"
bash "$root/tests/e2e/server/pg_cluster.sh" start "$tmp/pg" -c synchronous_commit=off -c shared_buffers=256MB >/dev/null
pg="$(cat "$tmp/pg")"
start_server pg_one pg-one --postgres "$pg" --media "$tmp/empty" "${tls_server[@]}"
start_server pg_a pg-a --postgres "$pg" --media "$tmp/empty"
start_server pg_b pg-b --postgres "$pg" --media "$tmp/empty"
start_nginx front front "$pg_a" "$pg_b"
# nginx alone: the bare static config with the same number of workers.
alone="$(free_port)"
mkdir -p "$tmp/alone"
cat > "$tmp/alone/nginx.conf" <<CONF
daemon off;
worker_processes $workers;
pid $tmp/alone/nginx.pid;
error_log $tmp/alone/error.log warn;
events { worker_connections 4096; }
http {
  access_log off;
  client_body_temp_path $tmp/alone/body;
  proxy_temp_path $tmp/alone/proxy;
  fastcgi_temp_path $tmp/alone/fastcgi;
  uwsgi_temp_path $tmp/alone/uwsgi;
  scgi_temp_path $tmp/alone/scgi;
  types { image/jpeg jpg; }
  sendfile on;
  server {
    listen 127.0.0.1:$alone$plain_tls;
    location /edu/ { alias $tmp/media/; }
  }
}
CONF
"$nginx_bin" -p "$tmp/alone" -c "$tmp/alone/nginx.conf" -e "$tmp/alone/error.log" 2>"$tmp/alone/start.err" &
pids+=($!)
wait_up "$scheme://127.0.0.1:$alone/edu/pics/1.jpg"

prepare_uploads "$scheme://127.0.0.1:$sqlite_port" "$tmp/sqlite.lua"
prepare_uploads "$scheme://127.0.0.1:$pg_one" "$tmp/pg.lua"

row() {  # name rps p50 p99 [reference-rps]
  awk -v n="$1" -v r="$2" -v a="$3" -v b="$4" -v ref="${5:-}" 'BEGIN {
    printf "%-34s %10.0f %9.2f %9.2f %8.1f", n, r, a, b, (a > 0 ? b / a : 0)
    if (ref != "") printf " %9.2f", (ref > 0 ? r / ref : 0)
    printf "\n" }'
}
# The sides take turns, round after round, so that a change in the machine's load falls on all of
# them; each figure is the run with the median rate.
names=("nginx alone" "nginx with words.conf (front)" "wordserver alone"
       "SQLite, one process" "PostgreSQL, one process" "PostgreSQL, two behind nginx")
urls=("$scheme://127.0.0.1:$alone/edu/pics/1.jpg" "$scheme://127.0.0.1:$front/edu/pics/1.jpg"
      "$scheme://127.0.0.1:$sqlite_port/edu/pics/1.jpg"
      "$scheme://127.0.0.1:$sqlite_port/edu/words.php" "$scheme://127.0.0.1:$pg_one/edu/words.php"
      "$scheme://127.0.0.1:$front/edu/words.php")
scripts=("" "" "" "$tmp/sqlite.lua" "$tmp/pg.lua" "$tmp/pg.lua")
for _ in $(seq "$rounds"); do
  for i in "${!names[@]}"; do measure "${urls[$i]}" "${scripts[$i]}" >> "$tmp/figures.$i"; done
done
median() { sort -g -k1,1 "$tmp/figures.$1" | sed -n "$(( (rounds + 1) / 2 ))p"; }

printf '%-34s %10s %9s %9s %8s %9s\n' "pictures (GET 1.jpg)" "req/s" "p50 ms" "p99 ms" "p99/p50" "/alone"
read -r alone_rps _ _ <<< "$(median 0)"
for i in 0 1 2; do row "${names[$i]}" $(median "$i") "$alone_rps"; done
printf '%-34s %10s %9s %9s %8s\n' "uploads (POST saveProfile)" "req/s" "p50 ms" "p99 ms" "p99/p50"
for i in 3 4 5; do row "${names[$i]}" $(median "$i"); done
[ ! -e "$tmp/failed" ] || { echo "bench/server: some figures above count failed requests" >&2; exit 1; }
