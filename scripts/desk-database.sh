#!/usr/bin/env bash
# Points the program in the folder given (build/bin) at this desk's database.
#
# The desk's choice of database lives beside the firm's data, in the user's
# own data folder, where a clean build does not reach: its Servidor.ini. The
# program reads the Servidor.ini beside it, which is written from the desk's
# whenever it is missing (after a clean build) or the desk's was changed
# since. On the first run the desk's is made, with the new database it
# names. Nothing here points the desk at another database without saying so,
# and a Servidor.ini beside the program changed by hand to another database
# is never written over. The two files are compared by the database each
# names; the other settings (the cheques' city) go with the desk's choice.
set -euo pipefail
bin=$1
ini="$bin/Servidor.ini"
dados="${XDG_DATA_HOME:-$HOME/.local/share}/Transportes"
escolha="$dados/Servidor.ini"

# shellcheck source=servidor-ini.sh
. "$(dirname -- "${BASH_SOURCE[0]}")/servidor-ini.sh"
# The database the program beside it opens.
banco_de() { banco_em "$1" "$bin"; }
# What a clean build removes: the build folder the program's folder is in.
compilacao=$(realpath -m -- "$bin/..")
na_compilacao() { case "$1" in "$compilacao"/*) return 0 ;; esac; return 1; }
# A database path the program would read cut is refused, naming the file
# that names it, before anything is made or written.
cabe() {
  local tamanho
  tamanho=$(caracteres "$1")
  [ "$tamanho" -le $MAIOR_CAMINHO_DO_BANCO ] && return 0
  echo "O caminho do banco de dados $1${2:+, em $2,} tem $tamanho caracteres, e o programa lê no máximo $MAIOR_CAMINHO_DO_BANCO caracteres dele: ponha o banco de dados numa pasta de caminho mais curto${2:+ e escreva-o em $2} (veja o README)." >&2
  exit 1
}
# Whether the first file was changed after the second: written later, or put
# in its place later, as a copy restored with its old date is.
mudado_depois() {
  local escrito posto escrito2 posto2
  read -r escrito posto < <(stat -c '%.9Y %.9Z' -- "$1" | tr -d .)
  read -r escrito2 posto2 < <(stat -c '%.9Y %.9Z' -- "$2" | tr -d .)
  [ "$escrito" -gt "$escrito2" ] || [ "$posto" -gt "$posto2" ]
}
# The desk's choice written anew from a file's other settings (it may be
# the choice itself), never half-written.
escolhe() { com_banco "$1" "$2" >"$escolha.novo" && mv -- "$escolha.novo" "$escolha"; }
# A Servidor.ini naming the database given, its other settings kept as they
# are; its lines end as the program's own folder expects.
com_banco() {
  if [ -n "$1" ] && linhas_de "$1" | grep -iE '^[[:space:]]*\[[[:space:]]*database[[:space:]]*\]' >/dev/null; then
    linhas_de "$1" | awk -v banco="$2" '{ l = $0; gsub(/^[ \t]+|[ \t]+$/, "", l) }
      l ~ /^\[/ {
        if (na && !posto) { print "PathName=" banco; posto = 1 }
        s = l; sub(/^\[[ \t]*/, "", s); sub(/[ \t]*\].*$/, "", s); na = (tolower(s) == "database")
        print; next
      }
      na && index(l, "=") {
        k = substr(l, 1, index(l, "=") - 1); gsub(/[ \t]+$/, "", k)
        if (tolower(k) == "pathname") { if (!posto) print "PathName=" banco; posto = 1; next }
      }
      { print }
      END { if (!posto) print "PathName=" banco }'
  else
    printf '[DataBase]\nPathName=%s\n' "$2"
    [ -z "$1" ] || linhas_de "$1"
  fi
}

# A choice that names no database, or names it relatively (taken from the
# build folder, which a clean build removes), is never the desk's choice.
# One an earlier version of this script copied from beside the program is
# that file again: the desk is taken as one that kept no choice. A choice
# naming a database inside the build folder names one a clean build removes:
# the database moves out as one beside the program does.
na_pasta=""
if [ -f "$escolha" ]; then
  nome=$(nome_em "$escolha")
  case "$nome" in
    /*) if na_compilacao "$(realpath -m -- "$nome")"; then na_pasta=$escolha; fi ;;
    *)
      if [ -f "$ini" ] && cmp -s "$escolha" "$ini"; then
        rm -- "$escolha"
      else
        echo "$escolha não diz o caminho completo do banco de dados desta mesa (${nome:-nenhum banco de dados}): escreva nele, em [DataBase], PathName= com o caminho completo do banco de dados, a começar por /, e execute de novo (veja o README)." >&2
        exit 1
      fi
      ;;
  esac
fi

if [ -f "$escolha" ] && [ -z "$na_pasta" ]; then
  cabe "$nome" "$escolha"
  banco=$(realpath -m -- "$nome")
  if [ ! -f "$ini" ]; then
    cp "$escolha" "$ini"
    echo "$ini aponta para o banco de dados $banco, como esta mesa escolheu em $escolha"
  elif cmp -s "$escolha" "$ini"; then
    :
  elif [ "$(banco_de "$ini")" = "$banco" ]; then
    # The same database: only the other settings, or the line ends, differ.
    # The one changed last holds them.
    if mudado_depois "$escolha" "$ini"; then
      cp "$escolha" "$ini"
      echo "$ini foi escrito de novo de $escolha, mudado depois (o mesmo banco de dados, $banco)"
    else
      escolhe "$ini" "$banco"
      cp "$escolha" "$ini"
      echo "As configurações de $ini, mudadas depois, ficam guardadas na escolha desta mesa em $escolha, onde uma compilação limpa não chega (o mesmo banco de dados, $banco)"
    fi
  elif mudado_depois "$escolha" "$ini"; then
    antes=$(banco_de "$ini")
    cp "$escolha" "$ini"
    echo "$ini foi escrito de novo de $escolha, mudado depois: aponta para o banco de dados $banco (antes: $antes)"
  else
    echo "$ini foi mudado à mão e aponta para o banco de dados $(banco_de "$ini"), não para $banco, o que esta mesa escolheu em $escolha: para ficar com ele, copie-o para $escolha; para voltar à escolha da mesa, apague $ini. Depois execute de novo (veja o README)." >&2
    exit 1
  fi
  exit 0
fi

# The database an earlier version left beside the program: ArqXXX.mdb, or
# the one its Servidor.ini names inside the build folder (relatively, or by
# no name at all), or the one the choice names there. Its other settings
# stay with the desk's choice.
antigo="$bin/ArqXXX.mdb"
anterior=""
if [ -n "$na_pasta" ]; then
  antigo=$(realpath -m -- "$nome")
  anterior=$na_pasta
elif [ -f "$ini" ]; then
  antigo=$(banco_de "$ini")
  if na_compilacao "$antigo"; then
    anterior=$ini
  else
    # A desk pointed at its database before the choice was kept beside its
    # data stays on that database.
    cabe "$antigo" "$ini"
    mkdir -p "$dados"
    escolhe "$ini" "$antigo"
    cp "$escolha" "$ini"
    echo "A escolha do banco de dados desta mesa ($antigo) fica guardada em $escolha: é lá que se muda (veja o README)."
    exit 0
  fi
fi

banco="$dados/$(basename -- "$antigo")"
# The database the desk was on in the build folder, no longer there.
sumiu() { echo "O banco de dados $antigo, que $anterior indicava, já não está em $compilacao"; }
# Refused before the data folder is made: a refusal leaves nothing behind.
cabe "$banco"
mkdir -p "$dados"
# A database an earlier run made beside the program moves out, its journal
# with it, before a clean build can take it.
if [ -f "$antigo" ] && [ -e "$banco" ]; then
  # The program beside it opens the one in the build folder: said in its
  # Servidor.ini, so that the next run, once one of the two is put away,
  # knows this desk was on it.
  [ -n "$anterior" ] || printf '[DataBase]\nPathName=%s\n' "$antigo" >"$ini"
  echo "Há dois bancos de dados, $antigo e $banco: guarde o que não vale noutra pasta, fora de $compilacao e de $dados, com o seu -journal, e execute de novo: o que ficar em $compilacao vai para $dados (veja o README)." >&2
  exit 1
fi
if [ -f "$antigo" ]; then
  echo "Levando o banco de dados $antigo para fora da pasta de compilação: $banco"
  [ ! -f "$antigo-journal" ] || mv -- "$antigo-journal" "$banco-journal"
  mv -- "$antigo" "$banco"
elif [ -n "$anterior" ] && [ -e "$banco" ]; then
  # The desk was on the database in the build folder, put away since (as
  # the two databases' message asks): the one in its place is the desk's.
  echo "$(sumiu): esta mesa fica com $banco"
elif [ -n "$anterior" ] && [ -n "$(nome_em "$anterior")" ]; then
  # Gone with a clean build, and none in its place: a new empty database
  # would pass for the desk's without a word.
  echo "$(sumiu), e não há $banco: nenhum banco de dados foi criado. Ponha o banco de dados desta mesa em $banco, ou escreva em $escolha, em [DataBase], PathName= com o caminho completo do banco de dados que ela usa; para começar um banco de dados novo, apague $anterior. Depois execute de novo (veja o README)." >&2
  exit 1
elif [ -e "$banco" ]; then
  # The desk's own database, and no choice kept: the desk may have been
  # pointed at another one beside the program, gone with the build folder.
  escolhe "$anterior" "$banco"
  echo "Esta mesa não tinha guardada a escolha do seu banco de dados: $escolha escolhe agora o banco de dados desta mesa, $banco. Se ela usava outro (o banco partilhado do escritório), escreva-o em $escolha; depois execute de novo (veja o README)." >&2
  exit 1
else
  echo "Primeira execução: criando o banco de dados $banco"
  "$bin/novobanco" "$banco"
fi
escolhe "$anterior" "$banco"
cp "$escolha" "$ini"
echo "$ini aponta para o banco de dados $banco, a escolha desta mesa em $escolha"
