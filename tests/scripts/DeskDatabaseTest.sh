#!/usr/bin/env bash
# The desk's choice of database, as scripts/run.sh makes and keeps it: each
# case on a build folder and a data folder of its own, a stand-in for the
# database tool noting what it was asked to make.
set -uo pipefail
script=$1
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
falhas=0

prepara() {
  t="$base/$1"
  mkdir -p "$t/build/bin" "$t/xdg"
  bin="$t/build/bin"
  dados="$t/xdg/Transportes"
  printf '#!/bin/sh\necho "$@" >>"%s/feitos"\n: >"$1"\n' "$t" >"$bin/novobanco"
  chmod +x "$bin/novobanco"
}
executa() { XDG_DATA_HOME="$t/xdg" bash "$script" "$bin" >"$t/saida" 2>&1; status=$?; }
confere() {
  if ! eval "$2"; then
    echo "FALHOU: $1: $2"
    sed 's/^/    /' "$t/saida"
    falhas=$((falhas + 1))
  fi
}
aponta() { printf '[DataBase]\nPathName=%s\n' "$2" >"$1"; }
antigo() { touch -d '2 minutes ago' "$1"; }

# The first run makes the database and the desk's choice naming it.
prepara primeira
executa
confere primeira '[ $status = 0 ] && [ -f "$dados/ArqXXX.mdb" ] && grep -qx "$dados/ArqXXX.mdb" "$t/feitos"'
confere primeira 'grep -qx "PathName=$dados/ArqXXX.mdb" "$dados/Servidor.ini" && cmp -s "$dados/Servidor.ini" "$bin/Servidor.ini"'

# A clean build: the desk stays on the shared database it chose, its own
# old database beside the choice untouched, and nothing is made.
prepara limpa
mkdir -p "$dados" && : >"$dados/ArqXXX.mdb"
aponta "$dados/Servidor.ini" /srv/escritorio/Dados.mdb
executa
confere limpa '[ $status = 0 ] && cmp -s "$dados/Servidor.ini" "$bin/Servidor.ini" && [ ! -e "$t/feitos" ]'
confere limpa 'grep -q /srv/escritorio/Dados.mdb "$t/saida"'

# A desk pointed by hand beside the program before the choice was kept
# beside its data keeps its database, and is told where the choice is now.
prepara apontada
aponta "$bin/Servidor.ini" /srv/escritorio/Dados.mdb
executa
confere apontada '[ $status = 0 ] && cmp -s "$dados/Servidor.ini" "$bin/Servidor.ini" && grep -q "$dados/Servidor.ini" "$t/saida"'
confere apontada 'grep -qx PathName=/srv/escritorio/Dados.mdb "$bin/Servidor.ini"'

# The choice changed since it was copied beside the program: the program
# follows it, and the move is said.
prepara mudada
mkdir -p "$dados"
aponta "$bin/Servidor.ini" "$dados/ArqXXX.mdb" && antigo "$bin/Servidor.ini"
aponta "$dados/Servidor.ini" /srv/escritorio/Dados.mdb
executa
confere mudada '[ $status = 0 ] && grep -qx PathName=/srv/escritorio/Dados.mdb "$bin/Servidor.ini"'
confere mudada 'grep -q /srv/escritorio/Dados.mdb "$t/saida" && grep -q "$dados/ArqXXX.mdb" "$t/saida"'

# The one beside the program changed by hand since: neither is written over,
# and the program does not start.
prepara amao
mkdir -p "$dados"
aponta "$dados/Servidor.ini" "$dados/ArqXXX.mdb" && antigo "$dados/Servidor.ini"
aponta "$bin/Servidor.ini" /srv/escritorio/Dados.mdb
executa
confere amao '[ $status != 0 ] && grep -qx PathName=/srv/escritorio/Dados.mdb "$bin/Servidor.ini"'
confere amao 'grep -qx "PathName=$dados/ArqXXX.mdb" "$dados/Servidor.ini" && grep -q "$dados/Servidor.ini" "$t/saida"'

# The desk's own database and no choice kept (the desk may have been pointed
# elsewhere beside the program, gone with a clean build): said, and the
# program waits for the next run; that one starts it on the desk's own.
prepara semescolha
mkdir -p "$dados" && : >"$dados/ArqXXX.mdb"
executa
confere semescolha '[ $status != 0 ] && [ ! -e "$bin/Servidor.ini" ] && grep -q "$dados/ArqXXX.mdb" "$t/saida"'
executa
confere semescolha '[ $status = 0 ] && grep -qx "PathName=$dados/ArqXXX.mdb" "$bin/Servidor.ini" && [ ! -e "$t/feitos" ]'

# A database an earlier script left beside the program goes to the data
# folder, its journal with it.
prepara aolado
: >"$bin/ArqXXX.mdb" && : >"$bin/ArqXXX.mdb-journal"
executa
confere aolado '[ $status = 0 ] && [ -f "$dados/ArqXXX.mdb" ] && [ -f "$dados/ArqXXX.mdb-journal" ] && [ ! -e "$bin/ArqXXX.mdb" ]'
confere aolado 'grep -qx "PathName=$dados/ArqXXX.mdb" "$bin/Servidor.ini" && [ ! -e "$t/feitos" ]'

# Two databases: neither is moved, nothing is chosen.
prepara duas
mkdir -p "$dados" && : >"$dados/ArqXXX.mdb" && : >"$bin/ArqXXX.mdb"
executa
confere duas '[ $status != 0 ] && [ -f "$bin/ArqXXX.mdb" ] && [ ! -e "$dados/Servidor.ini" ] && [ ! -e "$bin/Servidor.ini" ]'

# An earlier version's desk whose database is still beside the program and
# whose Servidor.ini there names it by no name (it holds only the cheques'
# city), or relatively, with Windows line ends or not: the database moves to
# the data folder, the choice names it by its whole path and keeps the city,
# and a clean build then finds both.
cidade='[Cheques]\nCidadeEmissao=Curitiba\n'
for caso in "semnome:$cidade" "relativa:[DataBase]\nPathName=ArqXXX.mdb\n$cidade" "crlf:[Cheques]\r\nCidadeEmissao=Curitiba\r\n" \
            "minusculas:[database]\r\n pathname = \"ArqXXX.mdb\"\r\n$cidade"; do
  prepara "antiga-${caso%%:*}"
  : >"$bin/ArqXXX.mdb" && : >"$bin/ArqXXX.mdb-journal"
  printf "${caso#*:}" >"$bin/Servidor.ini"
  executa
  confere "$(basename "$t")" '[ $status = 0 ] && [ -f "$dados/ArqXXX.mdb" ] && [ -f "$dados/ArqXXX.mdb-journal" ] && [ ! -e "$bin/ArqXXX.mdb" ] && [ ! -e "$t/feitos" ]'
  confere "$(basename "$t")" 'grep -qx "PathName=$dados/ArqXXX.mdb" "$dados/Servidor.ini" && grep -qx CidadeEmissao=Curitiba "$dados/Servidor.ini" && cmp -s "$dados/Servidor.ini" "$bin/Servidor.ini"'
  rm "$bin/Servidor.ini"
  executa
  confere "$(basename "$t")" '[ $status = 0 ] && grep -qx "PathName=$dados/ArqXXX.mdb" "$bin/Servidor.ini" && grep -qx CidadeEmissao=Curitiba "$bin/Servidor.ini"'
done

# The same desk after an earlier version of this script copied that file
# into the data folder as the desk's choice: the copy is no choice, and the
# database still goes to the data folder.
prepara copiada
mkdir -p "$dados" && : >"$bin/ArqXXX.mdb"
printf "$cidade" >"$bin/Servidor.ini" && cp "$bin/Servidor.ini" "$dados/Servidor.ini"
executa
confere copiada '[ $status = 0 ] && [ -f "$dados/ArqXXX.mdb" ] && [ ! -e "$bin/ArqXXX.mdb" ] && grep -qx "PathName=$dados/ArqXXX.mdb" "$bin/Servidor.ini"'
confere copiada 'grep -qx CidadeEmissao=Curitiba "$dados/Servidor.ini" && cmp -s "$dados/Servidor.ini" "$bin/Servidor.ini"'

# A choice that names no database, or names it relatively (from the build
# folder a clean build removes), is refused, naming the file: nothing is
# written, made or started.
for caso in "semnome:$cidade" "relativa:[DataBase]\nPathName=ArqXXX.mdb\n"; do
  prepara "escolha-${caso%%:*}"
  mkdir -p "$dados" && printf "${caso#*:}" >"$dados/Servidor.ini"
  executa
  confere "$(basename "$t")" '[ $status != 0 ] && [ ! -e "$bin/Servidor.ini" ] && [ ! -e "$t/feitos" ] && grep -q "$dados/Servidor.ini" "$t/saida"'
done

# The choice and the file beside the program name the same database, with
# other settings or other line ends: the program starts on it, the settings
# of the one changed last are kept in both, the database's whole path with
# them, and nothing is said to be changed by hand.
mesmo() { printf "[DataBase]${2}PathName=%s${2}${3}" "$dados/ArqXXX.mdb" >"$1"; }
for caso in crlf cidade ambos escolha; do
  prepara "mesmo-$caso"
  mkdir -p "$dados"
  case $caso in
    crlf) mesmo "$dados/Servidor.ini" '\n' "" && mesmo "$bin/Servidor.ini" '\r\n' "[Cheques]\r\nCidadeEmissao=Curitiba\r\n" ;;
    cidade) mesmo "$dados/Servidor.ini" '\n' "" && mesmo "$bin/Servidor.ini" '\n' "$cidade" ;;
    ambos) mesmo "$dados/Servidor.ini" '\n' "[Relatorios]\nSenha=\n" && mesmo "$bin/Servidor.ini" '\r\n' "[Cheques]\r\nCidadeEmissao=Curitiba\r\n" ;;
    escolha) mesmo "$bin/Servidor.ini" '\r\n' "" && mesmo "$dados/Servidor.ini" '\n' "$cidade" ;;
  esac
  if [ $caso = escolha ]; then antigo "$bin/Servidor.ini"; else antigo "$dados/Servidor.ini"; fi
  executa
  confere "$(basename "$t")" '[ $status = 0 ] && cmp -s "$dados/Servidor.ini" "$bin/Servidor.ini" && ! grep -q "à mão" "$t/saida"'
  confere "$(basename "$t")" 'grep -qx "PathName=$dados/ArqXXX.mdb" "$dados/Servidor.ini" && grep -qx CidadeEmissao=Curitiba "$dados/Servidor.ini"'
  rm "$bin/Servidor.ini"
  executa
  confere "$(basename "$t")" '[ $status = 0 ] && grep -qx CidadeEmissao=Curitiba "$bin/Servidor.ini"'
done

# A data folder whose database path the program could not read whole.
prepara longa
longa="$t/xdg/$(printf 'p%.0s' {1..60})"
mkdir -p "$longa"
XDG_DATA_HOME="$longa" bash "$script" "$bin" >"$t/saida" 2>&1; status=$?
confere longa '[ $status != 0 ] && [ ! -e "$bin/Servidor.ini" ] && grep -q "79 caracteres" "$t/saida"'

confere longa '[ ! -e "$longa/Transportes" ]'

# A choice, or a file beside the program a desk was pointed by hand with,
# naming a database the program would read cut: refused, saying so, before
# anything is copied, written or made.
comprido="/srv/$(printf 'p%.0s' {1..80})/Dados.mdb"
prepara escolha-longa
mkdir -p "$dados" && aponta "$dados/Servidor.ini" "$comprido"
executa
confere escolha-longa '[ $status != 0 ] && [ ! -e "$bin/Servidor.ini" ] && grep -q "lê no máximo 79" "$t/saida" && grep -q "$dados/Servidor.ini" "$t/saida"'
prepara apontada-longa
aponta "$bin/Servidor.ini" "$comprido"
executa
confere apontada-longa '[ $status != 0 ] && [ ! -e "$dados" ] && grep -qx "PathName=$comprido" "$bin/Servidor.ini" && grep -q "lê no máximo 79" "$t/saida"'

# A database inside the build folder but outside the program's folder,
# named beside the program relatively or by the desk's choice by its whole
# path, is one a clean build removes: it moves to the data folder, its
# journal with it, and the choice names it there.
for caso in relativa escolha; do
  prepara "compilacao-$caso"
  : >"$t/build/ArqXXX.mdb" && : >"$t/build/ArqXXX.mdb-journal"
  if [ $caso = relativa ]; then
    printf '[DataBase]\nPathName=../ArqXXX.mdb\n%b' "$cidade" >"$bin/Servidor.ini"
  else
    mkdir -p "$dados" && printf '[DataBase]\nPathName=%s\n%b' "$t/build/ArqXXX.mdb" "$cidade" >"$dados/Servidor.ini"
  fi
  executa
  confere "$(basename "$t")" '[ $status = 0 ] && [ -f "$dados/ArqXXX.mdb" ] && [ -f "$dados/ArqXXX.mdb-journal" ] && [ ! -e "$t/build/ArqXXX.mdb" ] && [ ! -e "$t/feitos" ]'
  confere "$(basename "$t")" 'grep -qx "PathName=$dados/ArqXXX.mdb" "$dados/Servidor.ini" && grep -qx CidadeEmissao=Curitiba "$dados/Servidor.ini" && cmp -s "$dados/Servidor.ini" "$bin/Servidor.ini"'
  rm -rf "$t/build"
  mkdir -p "$bin"
  executa
  confere "$(basename "$t")" '[ $status = 0 ] && grep -qx "PathName=$dados/ArqXXX.mdb" "$bin/Servidor.ini" && [ -f "$dados/ArqXXX.mdb" ]'
done

# The scripts' one reader of a Servidor.ini (scripts/run.sh puts the report
# definitions beside the database it reads): the database the program opens,
# whatever the quotes, the letter case, the line ends, or a PathName of
# another section before [DataBase].
. "$(dirname -- "$script")/servidor-ini.sh"
t="$base/leitor" && mkdir -p "$t" && : >"$t/saida"
for caso in \
  'simples|[DataBase]\nPathName=/srv/a/Dados.mdb\n|/srv/a/Dados.mdb' \
  'aspas|[DataBase]\nPathName="/srv/a b/Dados.mdb"\n|/srv/a b/Dados.mdb' \
  'minusculas|[database]\r\n pathname = /srv/a/Dados.mdb\r\n|/srv/a/Dados.mdb' \
  'outra-secao|[BackUp]\nPathName=/media/pendrive\n[DataBase]\nPathName=/srv/a/Dados.mdb\n|/srv/a/Dados.mdb' \
  'relativa|[DataBase]\nPathName=Dados.mdb\n|/opt/t/bin/Dados.mdb' \
  'nenhum|[Cheques]\nCidadeEmissao=Curitiba\n|/opt/t/bin/ArqXXX.mdb'; do
  IFS='|' read -r nome texto esperado <<<"$caso"
  printf "$texto" >"$t/Servidor.ini"
  lido=$(banco_em "$t/Servidor.ini" /opt/t/bin)
  confere "leitor-$nome" '[ "$lido" = "$esperado" ]' || true
  [ "$lido" = "$esperado" ] || echo "    leu: $lido"
done

[ $falhas = 0 ] && echo "todos os casos passaram"
exit $((falhas > 0))
