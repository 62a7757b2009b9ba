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
# Waits until a file put in place now would be put there after the one given.
depois_de() {
  : >"$t/relogio"
  until [ "$(stat -c %.9Z -- "$t/relogio" | tr -d .)" -gt "$(stat -c %.9Z -- "$1" | tr -d .)" ]; do
    : >"$t/relogio"
  done
}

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

# Two databases: neither is moved, nothing is chosen; the program beside
# them is said to open the one there, as it does without a Servidor.ini.
prepara duas
mkdir -p "$dados" && : >"$dados/ArqXXX.mdb" && : >"$bin/ArqXXX.mdb"
executa
confere duas '[ $status != 0 ] && [ -f "$bin/ArqXXX.mdb" ] && [ ! -e "$dados/Servidor.ini" ] && grep -qx "PathName=$bin/ArqXXX.mdb" "$bin/Servidor.ini"'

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

# Two databases, beside a program without a Servidor.ini or with one naming
# the one there relatively, or with the desk's choice naming that one, and
# then one of them put away as the message says: the next run starts the
# program on the other, the one of the build folder moved out, with the
# settings of the file that named it; with neither put away it stops again,
# having chosen neither.
for ao_lado in nenhum relativa escolha; do
  for guardado in compilacao dados nenhum; do
    prepara "duas-$ao_lado-$guardado"
    mkdir -p "$dados" && echo dados >"$dados/ArqXXX.mdb" && echo compilacao >"$bin/ArqXXX.mdb"
    case $ao_lado in
      relativa) printf '[DataBase]\nPathName=ArqXXX.mdb\n%b' "$cidade" >"$bin/Servidor.ini" ;;
      escolha) printf '[DataBase]\nPathName=%s\n%b' "$bin/ArqXXX.mdb" "$cidade" >"$dados/Servidor.ini" ;;
    esac
    executa
    confere "$(basename "$t")" '[ $status != 0 ] && grep -q "Há dois bancos" "$t/saida"'
    case $guardado in
      compilacao) mv "$bin/ArqXXX.mdb" "$t/guardado.mdb" && ficou=dados ;;
      dados) mv "$dados/ArqXXX.mdb" "$t/guardado.mdb" && ficou=compilacao ;;
    esac
    executa
    if [ $guardado = nenhum ]; then
      confere "$(basename "$t")" '[ $status != 0 ] && [ -f "$bin/ArqXXX.mdb" ] && grep -q "Há dois bancos" "$t/saida"'
      confere "$(basename "$t")" '! grep -qsx "PathName=$dados/ArqXXX.mdb" "$dados/Servidor.ini"'
      continue
    fi
    confere "$(basename "$t")" '[ $status = 0 ] && grep -qx $ficou "$dados/ArqXXX.mdb" && [ ! -e "$bin/ArqXXX.mdb" ] && [ ! -e "$t/feitos" ]'
    confere "$(basename "$t")" 'grep -qx "PathName=$dados/ArqXXX.mdb" "$bin/Servidor.ini" && cmp -s "$dados/Servidor.ini" "$bin/Servidor.ini"'
    [ $ao_lado = nenhum ] || confere "$(basename "$t")" 'grep -qx CidadeEmissao=Curitiba "$dados/Servidor.ini"'
  done
done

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
  # The one changed first is written first, and dated back.
  case $caso in
    crlf) mesmo "$dados/Servidor.ini" '\n' "" && antigo "$dados/Servidor.ini" &&
            mesmo "$bin/Servidor.ini" '\r\n' "[Cheques]\r\nCidadeEmissao=Curitiba\r\n" ;;
    cidade) mesmo "$dados/Servidor.ini" '\n' "" && antigo "$dados/Servidor.ini" && mesmo "$bin/Servidor.ini" '\n' "$cidade" ;;
    ambos) mesmo "$dados/Servidor.ini" '\n' "[Relatorios]\nSenha=\n" && antigo "$dados/Servidor.ini" &&
             mesmo "$bin/Servidor.ini" '\r\n' "[Cheques]\r\nCidadeEmissao=Curitiba\r\n" ;;
    escolha) mesmo "$bin/Servidor.ini" '\r\n' "" && antigo "$bin/Servidor.ini" && mesmo "$dados/Servidor.ini" '\n' "$cidade" ;;
  esac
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

# The desk's choice, or the file beside the program, naming a database in
# the build folder that a clean build took, with none of its name in the
# data folder: said gone, naming it and the file, and nothing is made,
# written or started; the file deleted, as the message says, the next run
# is a first one.
for caso in escolha-bin escolha-build apontada; do
  prepara "sumiu-$caso"
  mkdir -p "$dados"
  case $caso in
    escolha-bin) arquivo=$dados/Servidor.ini && aponta "$arquivo" "$bin/ArqXXX.mdb" ;;
    escolha-build) arquivo=$dados/Servidor.ini && aponta "$arquivo" "$t/build/ArqXXX.mdb" ;;
    apontada) arquivo=$bin/Servidor.ini && aponta "$arquivo" ../ArqXXX.mdb ;;
  esac
  cp "$arquivo" "$t/antes.ini"
  executa
  confere "$(basename "$t")" '[ $status != 0 ] && [ ! -e "$t/feitos" ] && [ ! -e "$dados/ArqXXX.mdb" ] && ! grep -q "Primeira execução" "$t/saida"'
  confere "$(basename "$t")" 'grep -q "já não está em $t/build" "$t/saida" && grep -q "$arquivo" "$t/saida" && cmp -s "$arquivo" "$t/antes.ini"'
  [ $caso = apontada ] || confere "$(basename "$t")" '[ ! -e "$bin/Servidor.ini" ]'
  rm "$arquivo"
  executa
  confere "$(basename "$t")" '[ $status = 0 ] && grep -qx "$dados/ArqXXX.mdb" "$t/feitos"'
done

# The desk's choice put back from a copy that keeps its old date, after the
# file beside the program was written from the choice before: the program
# follows the choice put back, and the move is said as what it was.
prepara restaurada
mkdir -p "$dados"
aponta "$dados/Servidor.ini" /srv/escritorio/Dados.mdb
executa
aponta "$t/copia.ini" "$dados/ArqXXX.mdb" && touch -d '1 day ago' "$t/copia.ini"
depois_de "$bin/Servidor.ini"
cp -p "$t/copia.ini" "$dados/Servidor.ini"
executa
confere restaurada '[ $status = 0 ] && grep -qx "PathName=$dados/ArqXXX.mdb" "$bin/Servidor.ini" && cmp -s "$dados/Servidor.ini" "$t/copia.ini"'
confere restaurada '! grep -q "à mão" "$t/saida" && grep -q "mudado depois" "$t/saida" && grep -q /srv/escritorio/Dados.mdb "$t/saida"'

# A Servidor.ini an editor saved with a UTF-8 byte-order mark, beside the
# program or as the desk's choice, with Windows line ends or not: read as
# naming the office's database, as the program reads it; nothing is made,
# deleted or refused.
marca='\357\273\277'
for caso in apontada escolha; do
  prepara "marca-$caso"
  mkdir -p "$dados"
  if [ $caso = apontada ]; then arquivo=$bin/Servidor.ini fim='\r\n'; else arquivo=$dados/Servidor.ini fim='\n'; fi
  printf "${marca}[DataBase]${fim}PathName=/srv/escritorio/Dados.mdb${fim}" >"$arquivo"
  executa
  confere "$(basename "$t")" '[ $status = 0 ] && [ ! -e "$t/feitos" ] && [ ! -e "$dados/ArqXXX.mdb" ]'
  confere "$(basename "$t")" 'grep -q PathName=/srv/escritorio/Dados.mdb "$dados/Servidor.ini" && grep -q PathName=/srv/escritorio/Dados.mdb "$bin/Servidor.ini"'
done

# The most of the path the program reads is counted in characters, as the
# program counts them, also where no locale is set: a data folder whose
# database path has 79 characters, one of them accented (80 bytes), is
# taken; one of 80 characters is refused, saying so.
for locale in "" C.UTF-8; do
  for tamanho in 79 80; do
    prepara "a$tamanho${locale:+-$locale}"
    resto=/Transportes/ArqXXX.mdb
    xdg="$t/é$(printf 'p%.0s' $(seq $((tamanho - ${#t} - 2 - ${#resto}))))"
    env -u LANG -u LC_CTYPE LC_ALL="$locale" XDG_DATA_HOME="$xdg" bash "$script" "$bin" >"$t/saida" 2>&1; status=$?
    if [ $tamanho = 79 ]; then
      confere "$(basename "$t")" '[ $status = 0 ] && grep -qx "$xdg/Transportes/ArqXXX.mdb" "$t/feitos"'
    else
      confere "$(basename "$t")" '[ $status != 0 ] && [ ! -e "$t/feitos" ] && grep -q "tem 80 caracteres" "$t/saida"'
    fi
  done
done

# The scripts' one reader of a Servidor.ini (scripts/run.sh puts the report
# definitions beside the database it reads): the database the program opens,
# whatever the quotes, the letter case, the line ends, a byte-order mark, or
# a PathName of another section before [DataBase].
. "$(dirname -- "$script")/servidor-ini.sh"
t="$base/leitor" && mkdir -p "$t" && : >"$t/saida"
for caso in \
  'simples|[DataBase]\nPathName=/srv/a/Dados.mdb\n|/srv/a/Dados.mdb' \
  'aspas|[DataBase]\nPathName="/srv/a b/Dados.mdb"\n|/srv/a b/Dados.mdb' \
  'minusculas|[database]\r\n pathname = /srv/a/Dados.mdb\r\n|/srv/a/Dados.mdb' \
  'marca|\357\273\277[DataBase]\r\nPathName=/srv/a/Dados.mdb\r\n|/srv/a/Dados.mdb' \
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
