#!/usr/bin/env bash
# The install step on a bare machine, as a user who is not root and has no
# sudo: it names what is missing and root's way of installing it, and asks
# no package registry. Stand-ins answer for the package database and the
# user; nothing else is on the PATH.
set -uo pipefail
script=$1
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
mkdir -p "$base/bin"
printf '#!/bin/sh\nexit 1\n' >"$base/bin/dpkg-query"
printf '#!/bin/sh\ncase "$1" in -u) echo 1000 ;; -un) echo ana ;; esac\n' >"$base/bin/id"
printf '#!/bin/sh\necho "$0 $*" >>"%s/pedidos"\n' "$base" >"$base/bin/apt-get"
chmod +x "$base/bin/"*
ln -s "$(command -v grep)" "$base/bin/grep"
PATH="$base/bin" "$(command -v bash)" "$script" >"$base/saida" 2>&1
status=$?
falhas=0
confere() {
  if ! eval "$1"; then
    echo "FALHOU: $1"
    sed 's/^/    /' "$base/saida"
    falhas=$((falhas + 1))
  fi
}
confere '[ $status != 0 ] && [ ! -e "$base/pedidos" ]'
confere 'grep -q "qt6-base-dev" "$base/saida" && grep -q "sudo" "$base/saida"'
confere "grep -qF \"su -c 'WITH_BENCH=1 scripts/install-deps.sh'\" \"\$base/saida\""
confere "grep -qF '/usr/sbin/adduser ana sudo' \"\$base/saida\""
! grep -q 'command not found' "$base/saida" || confere false
[ $falhas = 0 ] && echo "todos os casos passaram"
exit $((falhas > 0))
