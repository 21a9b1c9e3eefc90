#!/usr/bin/env bash
# Writes PREFIX/nginx.conf from words.conf.in and runs nginx on it in the foreground, with its pid,
# logs and temporary files in PREFIX. Started as root, nginx runs as an unprivileged user
# (WORDS_NGINX_USER, default www-data), which must be able to read the media folder.
#   start.sh --prefix DIR --listen ADDR:PORT --upstream ADDR:PORT [--upstream ...] --media DIR
#            [--base /edu] [--per-address 32] [--workers 2] [--keepalive 8] [--cert FILE --key FILE]
#            [--access-log] [--render-only]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
prefix="" listen="" media="" base="/edu" per_address=32 workers=2 keepalive=8 cert="" key="" access_log=off render_only=0
upstreams=()
die() { echo "nginx/start.sh: $*" >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    --prefix) prefix="$2"; shift 2 ;;
    --listen) listen="$2"; shift 2 ;;
    --upstream) upstreams+=("$2"); shift 2 ;;
    --media) media="$2"; shift 2 ;;
    --base) base="$2"; shift 2 ;;
    --per-address) per_address="$2"; shift 2 ;;
    --workers) workers="$2"; shift 2 ;;
    --keepalive) keepalive="$2"; shift 2 ;;
    --cert) cert="$2"; shift 2 ;;
    --key) key="$2"; shift 2 ;;
    --access-log) access_log=1; shift ;;
    --render-only) render_only=1; shift ;;
    *) die "unknown argument $1" ;;
  esac
done
[ -n "$prefix" ] && [ -n "$listen" ] && [ -n "$media" ] && [ ${#upstreams[@]} -gt 0 ] \
  || die "needs --prefix, --listen, --media and at least one --upstream"
{ [ -z "$cert" ] && [ -z "$key" ]; } || { [ -n "$cert" ] && [ -n "$key" ]; } || die "TLS needs both --cert and --key"

# Every value lands in the config text: only plain paths, addresses and numbers get there.
path_ok() { [[ "$1" =~ ^/[A-Za-z0-9._/-]*$ ]] && [[ "$1" != *..* ]]; }
addr_ok() { [[ "$1" =~ ^(\[[0-9a-fA-F:]+\]|[0-9.]+|localhost):[0-9]{1,5}$ ]]; }
prefix="$(realpath -m -- "$prefix")"
media="$(realpath -m -- "$media")"
path_ok "$prefix" || die "bad --prefix"
path_ok "$media" || die "bad --media"
[ -d "$media" ] || die "no media folder $media"
addr_ok "$listen" || die "bad --listen (ADDR:PORT)"
[[ "$base" =~ ^(/[A-Za-z0-9_-]+)*$ ]] || die "bad --base (/name[/name...])"
[[ "$per_address" =~ ^[1-9][0-9]{0,5}$ ]] || die "bad --per-address"
[[ "$workers" =~ ^(auto|[1-9][0-9]{0,2})$ ]] || die "bad --workers"
[[ "$keepalive" =~ ^[1-9][0-9]{0,3}$ ]] || die "bad --keepalive"
up=""
for u in "${upstreams[@]}"; do
  addr_ok "$u" || die "bad --upstream $u (ADDR:PORT)"
  up+="    server $u;"$'\n'
done
ssl="" tls=""
if [ -n "$cert" ]; then
  cert="$(realpath -m -- "$cert")" key="$(realpath -m -- "$key")"
  path_ok "$cert" && path_ok "$key" || die "bad --cert or --key"
  ssl=" ssl"
  tls="    ssl_certificate $cert;"$'\n'"    ssl_certificate_key $key;"$'\n'"    ssl_protocols TLSv1.2 TLSv1.3;"
fi
[ "$access_log" = 1 ] && access_log="$prefix/access.log"

shopt -u patsub_replacement 2>/dev/null || true
mkdir -p "$prefix/tmp"
conf="$(cat "$here/words.conf.in")"
conf="${conf//@PREFIX@/$prefix}"
conf="${conf//@LISTEN@/$listen}"
conf="${conf//@SSL@/$ssl}"
conf="${conf//@TLS@/$tls}"
conf="${conf//@UPSTREAMS@/${up%$'\n'}}"
conf="${conf//@MEDIA@/$media}"
conf="${conf//@BASE@/$base}"
conf="${conf//@PER_ADDRESS@/$per_address}"
conf="${conf//@WORKERS@/$workers}"
conf="${conf//@KEEPALIVE@/$keepalive}"
conf="${conf//@ACCESS_LOG@/$access_log}"
printf '%s\n' "$conf" > "$prefix/nginx.conf"
[ "$render_only" = 1 ] && exit 0

nginx_bin="$(command -v nginx || echo /usr/sbin/nginx)"
run=("$nginx_bin" -p "$prefix" -c "$prefix/nginx.conf" -e "$prefix/error.log")
if [ "$(id -u)" -eq 0 ]; then
  user="${WORDS_NGINX_USER:-www-data}"
  chown -R "$user:" "$prefix"
  exec setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups -- "${run[@]}"
fi
exec "${run[@]}"
