#!/usr/bin/env bash
# Several desks (processes) saving the same new descriptions at once on one
# database file; fails when any description ends up stored twice.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="${BUILD_DIR:-$root/build}/bin"
processos=${1:-8}
nomes=${2:-60}
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
printf 'Soak\nsoak\nabc\nabc\n' | "$bin/novobanco" "$pasta/Soak.mdb" >/dev/null
export QT_QPA_PLATFORM=offscreen
inicio=$(( $(date +%s%3N) + 3000 ))
for _ in $(seq "$processos"); do
  "$bin/registro_soak" "$pasta/Soak.mdb" "$nomes" "$inicio" >/dev/null &
done
wait
"$bin/registro_soak" --confere "$pasta/Soak.mdb"
