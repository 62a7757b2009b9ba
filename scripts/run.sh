#!/usr/bin/env bash
# Installs what is missing, builds, creates the database on the first run and
# starts the program on it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DTRANSPORTES_TESTS=OFF
bin="${BUILD_DIR:-$root/build}/bin"
if [ ! -f "$bin/Servidor.ini" ] && [ ! -f "$bin/ArqXXX.mdb" ]; then
  echo "Primeira execução: criando o banco de dados $bin/ArqXXX.mdb"
  "$bin/novobanco" "$bin/ArqXXX.mdb"
fi
exec "$bin/transportes"
