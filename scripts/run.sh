#!/usr/bin/env bash
# Installs what is missing, builds, creates the database on the first run,
# checks and upgrades it, and starts the program on it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
# Only the program, its tool and its reports: the tests stay configured for
# scripts/test.sh.
BUILD_TARGETS="transportes novobanco relatorios" "$root/scripts/build.sh"
bin="${BUILD_DIR:-$root/build}/bin"
if [ ! -f "$bin/Servidor.ini" ] && [ ! -f "$bin/ArqXXX.mdb" ]; then
  echo "Primeira execução: criando o banco de dados $bin/ArqXXX.mdb"
  "$bin/novobanco" "$bin/ArqXXX.mdb"
fi
# The report viewer reads its definitions beside the database that
# Servidor.ini names (a relative name is taken from the program's folder).
banco="$bin/ArqXXX.mdb"
if [ -f "$bin/Servidor.ini" ]; then
  nome=$(sed -n 's/^[[:space:]]*PathName[[:space:]]*=[[:space:]]*//p' "$bin/Servidor.ini" | tr -d '\r' | head -n 1)
  case "$nome" in
    "") ;;
    /*) banco=$nome ;;
    *) banco="$bin/$nome" ;;
  esac
fi
if [ -d "$(dirname "$banco")" ]; then
  cp -f "$root"/reports/*.rpt "$(dirname "$banco")"/
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "O programa precisa de uma tela gráfica: defina DISPLAY (veja o README)." >&2
  exit 1
fi
# A database made by an earlier build is brought to this build's layout;
# a database that cannot be upgraded is reported again by the program itself.
"$bin/novobanco" --atualiza || echo "O banco de dados não foi atualizado." >&2
exec "$bin/transportes"
