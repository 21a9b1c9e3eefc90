#!/usr/bin/env bash
# Word server against nginx on the same media, side by side, with wrk:
#   media:   GET one picture
#   uploads: POST saveProfile (wrk lua script); nginx reads and drops the body, the word server
#            parses and stores it, so that ratio is the price of the real work.
# Env: WORDSERVER_BIN (default <build>/server/wordserver), BENCH_SECONDS (5), BENCH_CONNECTIONS (32).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin="${WORDSERVER_BIN:-}"
if [ -z "$bin" ]; then
  for b in "$root/${BUILD:-build}/server/wordserver" "$root"/build*/server/wordserver; do
    [ -x "$b" ] && { bin=$b; break; }
  done
fi
[ -n "$bin" ] && [ -x "$bin" ] || { echo "bench/server: build wordserver first (or set WORDSERVER_BIN)" >&2; exit 1; }
for t in nginx wrk curl convert python3 awk; do
  command -v "$t" >/dev/null || [ -x "/usr/sbin/$t" ] || { echo "bench/server: $t is missing" >&2; exit 1; }
done
nginx_bin="$(command -v nginx || echo /usr/sbin/nginx)"
secs="${BENCH_SECONDS:-5}"
conns="${BENCH_CONNECTIONS:-32}"
threads=4

tmp="$(mktemp -d)"
server_pid="" nginx_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  [ -n "$nginx_pid" ] && kill "$nginx_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }

# One picture as the media tool makes them (480 px JPEG).
mkdir -p "$tmp/media/pics" "$tmp/data" "$tmp/nginx"
convert -size 480x480 radial-gradient:'#FFFFFF-#E57373' -quality 86 "JPEG:$tmp/media/pics/1.jpg"
# nginx workers run as an unprivileged user when started by root: let them read the media.
chmod -R go+rX "$tmp"

"$bin" --port 0 --data "$tmp/data" --media "$tmp/media" > "$tmp/server.out" 2> "$tmp/server.err" &
server_pid=$!
for _ in $(seq 100); do grep -q listening "$tmp/server.out" 2>/dev/null && break; sleep 0.05; done
wport="$(sed -n 's/.*:\([0-9][0-9]*\)\/.*/\1/p' "$tmp/server.out" | head -1)"
[ -n "$wport" ] || { cat "$tmp/server.err" >&2; exit 1; }

nport="$(free_port)"
cat > "$tmp/nginx/nginx.conf" <<CONF
daemon off;
worker_processes auto;
pid $tmp/nginx/nginx.pid;
error_log $tmp/nginx/error.log warn;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $tmp/nginx/body;
  proxy_temp_path $tmp/nginx/proxy;
  fastcgi_temp_path $tmp/nginx/fastcgi;
  uwsgi_temp_path $tmp/nginx/uwsgi;
  scgi_temp_path $tmp/nginx/scgi;
  types { image/jpeg jpg; audio/ogg ogg; }
  server {
    listen 127.0.0.1:$nport;
    client_max_body_size 1m;
    client_body_buffer_size 1m;
    location /edu/ { alias $tmp/media/; }
    location = /edu/words.php { client_body_in_single_buffer on; return 200 ""; }
  }
}
CONF
"$nginx_bin" -e "$tmp/nginx/error.log" -p "$tmp/nginx" -c "$tmp/nginx/nginx.conf" 2>"$tmp/nginx/start.err" &
nginx_pid=$!
for _ in $(seq 100); do curl -sf "http://127.0.0.1:$nport/edu/pics/1.jpg" -o /dev/null && break; sleep 0.05; done
curl -sf "http://127.0.0.1:$nport/edu/pics/1.jpg" -o /dev/null || { echo "bench/server: nginx did not start" >&2; cat "$tmp/nginx/start.err" "$tmp/nginx/error.log" >&2 2>/dev/null; exit 1; }

# A learner and a profile of a few hundred words, as the app uploads it.
python3 - "$tmp" <<'PY'
import json, sys, urllib.parse
tmp = sys.argv[1]
profile = {"id": 0, "email": "benchbenchbenchbenchbenchbenchbe", "name": "Bench", "alien": "en",
           "native": "de", "streak": 3, "xp": 1200, "totalRepeats": 900,
           "gameSettings": {"gameVoice": "MALE", "gamePronunciation": "GB", "crowns": 4, "hearts": 5},
           "userWords": {"list": [{"i": i, "d": 0, "r": i % 9, "n": 0} for i in range(400)]},
           "friendList": []}
open(tmp + '/register.body', 'w').write('op=shortRegister&language=en&data=' + urllib.parse.quote(json.dumps(profile)))
json.dump(profile, open(tmp + '/profile.json', 'w'))
PY
id="$(curl -sf --data-binary @"$tmp/register.body" -H 'Content-Type: application/x-www-form-urlencoded' \
      "http://127.0.0.1:$wport/edu/words.php")"
python3 - "$tmp" "$id" <<'PY'
import json, sys, urllib.parse
tmp, lid = sys.argv[1], int(sys.argv[2])
p = json.load(open(tmp + '/profile.json'))
p["id"] = lid
body = 'op=saveProfile&language=en&data=' + urllib.parse.quote(json.dumps(p))
lua = 'wrk.method = "POST"\nwrk.headers["Content-Type"] = "application/x-www-form-urlencoded"\n'
lua += 'wrk.body = [==[' + body + ']==]\n'
lua += 'local errors = 0\nresponse = function(status) if status ~= 200 then errors = errors + 1 end end\n'
open(tmp + '/upload.lua', 'w').write(lua)
print("upload body: %d bytes" % len(body))
PY
code="$(curl -s -o /dev/null -w '%{http_code}' --data-binary "$(sed -n 's/^wrk.body = \[==\[\(.*\)\]==\]$/\1/p' "$tmp/upload.lua")" \
        -H 'Content-Type: application/x-www-form-urlencoded' "http://127.0.0.1:$wport/edu/words.php")"
[ "$code" = 200 ] || { echo "bench/server: upload answered $code" >&2; exit 1; }

rps() {  # rps URL [lua]
  local out
  if [ -n "${2:-}" ]; then out="$(wrk -t"$threads" -c"$conns" -d"${secs}s" -s "$2" "$1")"
  else out="$(wrk -t"$threads" -c"$conns" -d"${secs}s" "$1")"; fi
  if echo "$out" | grep -qE "Non-2xx|Socket errors"; then echo "bench/server: errors from $1" >&2; echo "$out" >&2; fi
  echo "$out" | awk '/Requests\/sec/ {print $2}'
}

echo "bench/server: wrk $threads threads, $conns connections, ${secs}s each; $(nproc) cores"
ws_media="$(rps "http://127.0.0.1:$wport/edu/pics/1.jpg")"
ng_media="$(rps "http://127.0.0.1:$nport/edu/pics/1.jpg")"
ws_up="$(rps "http://127.0.0.1:$wport/edu/words.php" "$tmp/upload.lua")"
ng_up="$(rps "http://127.0.0.1:$nport/edu/words.php" "$tmp/upload.lua")"
printf '%-28s %14s %14s %10s\n' "requests per second" "wordserver" "nginx" "ws/nginx"
row() { awk -v n="$1" -v a="$2" -v b="$3" 'BEGIN { printf "%-28s %14.0f %14.0f %10.2f\n", n, a, b, (b > 0 ? a / b : 0) }'; }
row "media (GET picture)" "$ws_media" "$ng_media"
row "uploads (POST saveProfile)" "$ws_up" "$ng_up"
