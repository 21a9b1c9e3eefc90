#!/usr/bin/env bash
# Installs the Debian packages of a list (tools/packages.txt unless named) that are missing.
# As root it runs apt-get; otherwise it prints the one command to run and fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
list=${1:-$here/packages.txt}
missing=()
# A line "package:command" is also satisfied by that command on PATH (a toolchain installed
# outside Debian's packages, such as Node.js).
while read -r line; do
  case "$line" in ''|'#'*) continue ;; esac
  pkg=${line%%:*}
  cmd=${line#*:}
  if [ "$cmd" != "$line" ] && command -v "$cmd" >/dev/null 2>&1; then
    continue
  fi
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done < "$list"
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing Debian packages. Run:"
  echo "sudo apt-get install ${missing[*]}"
  exit 1
fi
