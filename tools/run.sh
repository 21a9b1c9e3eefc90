#!/usr/bin/env bash
# Starts the word server on loopback (TLS with a local test authority) and the app against it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
var=$root/var
port=${WORDS_PORT:-8443}
mkdir -p "$var/tls" "$var/server"

bash "$root/tools/make-local-tls.sh" "$var/tls"

"$build/server/wordserver" --listen 127.0.0.1 --port "$port" \
  --cert "$var/tls/server.pem" --key "$var/tls/server.key" \
  --data "$var/server" --media "${WORDS_MEDIA_DIR:-$var/media}" &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT

export WORDS_SERVER="https://127.0.0.1:$port/edu"
export WORDS_SERVER_CA="$var/tls/ca.pem"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: the app runs offscreen."
  export QT_QPA_PLATFORM=offscreen
fi
"$build/app/wordsapp"
