#!/usr/bin/env bash
# Installs what is missing, builds, creates the database on the first run,
# checks and upgrades it, and starts the program on it.
#
# The firm's data and the desk's choice of database live outside the build
# folder, which a clean build removes: in the user's own data folder. The
# program finds its database through the Servidor.ini beside it, written
# from the desk's choice (scripts/desk-database.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Said before anything is asked (sudo's password, the new database's
# questions) or made.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "O programa precisa de uma tela gráfica: defina DISPLAY (veja o README)." >&2
  exit 1
fi
"$root/scripts/install-deps.sh"
# Only the program, its tool and its reports: the tests stay configured for
# scripts/test.sh.
BUILD_TARGETS="transportes novobanco relatorios" "$root/scripts/build.sh"
bin="${BUILD_DIR:-$root/build}/bin"
ini="$bin/Servidor.ini"
"$root/scripts/desk-database.sh" "$bin"
# The report viewer reads its definitions beside the database that
# Servidor.ini names, read as the program reads it.
# shellcheck source=servidor-ini.sh
. "$root/scripts/servidor-ini.sh"
banco=$(banco_em "$ini" "$bin")
if [ -d "$(dirname "$banco")" ]; then
  cp -f "$root"/reports/*.rpt "$(dirname "$banco")"/
fi
# A database made by an earlier build is brought to this build's layout;
# a database that cannot be upgraded is reported again by the program itself.
"$bin/novobanco" --atualiza || echo "O banco de dados não foi atualizado." >&2
exec "$bin/transportes"
