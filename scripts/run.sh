#!/usr/bin/env bash
# Installs what is missing, builds, creates the database on the first run,
# checks and upgrades it, and starts the program on it.
#
# The firm's data lives outside the build folder, which a clean build removes:
# in the user's own data folder. The program finds it through the Servidor.ini
# beside it, written here, with the new database, whenever there is none.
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
if [ ! -f "$ini" ]; then
  dados="${XDG_DATA_HOME:-$HOME/.local/share}/Transportes"
  banco="$dados/ArqXXX.mdb"
  # The program reads no more of the name than that.
  if [ ${#banco} -gt 79 ]; then
    echo "O caminho $banco passa de 79 caracteres: escreva $ini à mão (veja o README)." >&2
    exit 1
  fi
  # A database an earlier run made beside the program moves out, its
  # journal with it, before a clean build can take it.
  if [ -f "$bin/ArqXXX.mdb" ] && [ -e "$banco" ]; then
    echo "Há dois bancos de dados, $bin/ArqXXX.mdb e $banco: guarde o que não vale noutra pasta, fora de $bin e de $dados, com o seu -journal, e execute de novo: o que ficar em $bin vai para $dados (veja o README)." >&2
    exit 1
  fi
  mkdir -p "$dados"
  if [ -f "$bin/ArqXXX.mdb" ]; then
    echo "Levando o banco de dados para fora da pasta de compilação: $banco"
    [ ! -f "$bin/ArqXXX.mdb-journal" ] || mv "$bin/ArqXXX.mdb-journal" "$banco-journal"
    mv "$bin/ArqXXX.mdb" "$banco"
  elif [ ! -e "$banco" ]; then
    echo "Primeira execução: criando o banco de dados $banco"
    "$bin/novobanco" "$banco"
  fi
  printf '[DataBase]\nPathName=%s\n' "$banco" >"$ini"
  echo "$ini aponta para o banco de dados $banco"
fi
# The report viewer reads its definitions beside the database that
# Servidor.ini names (a relative name is taken from the program's folder).
nome=$(sed -n 's/^[[:space:]]*PathName[[:space:]]*=[[:space:]]*//p' "$ini" | tr -d '\r' | head -n 1)
case "$nome" in
  "") banco="$bin/ArqXXX.mdb" ;;
  /*) banco=$nome ;;
  *) banco="$bin/$nome" ;;
esac
if [ -d "$(dirname "$banco")" ]; then
  cp -f "$root"/reports/*.rpt "$(dirname "$banco")"/
fi
# A database made by an earlier build is brought to this build's layout;
# a database that cannot be upgraded is reported again by the program itself.
"$bin/novobanco" --atualiza || echo "O banco de dados não foi atualizado." >&2
exec "$bin/transportes"
