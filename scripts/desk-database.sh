#!/usr/bin/env bash
# Points the program in the folder given (build/bin) at this desk's database.
#
# The desk's choice of database lives beside the firm's data, in the user's
# own data folder, where a clean build does not reach: its Servidor.ini. The
# program reads the Servidor.ini beside it, which is written from the desk's
# whenever it is missing (after a clean build) or the desk's was changed
# since. On the first run the desk's is made, with the new database it
# names. Nothing here points the desk at another database without saying so,
# and a Servidor.ini beside the program changed by hand is never written over.
set -euo pipefail
bin=$1
ini="$bin/Servidor.ini"
dados="${XDG_DATA_HOME:-$HOME/.local/share}/Transportes"
escolha="$dados/Servidor.ini"

banco_de() {
  sed -n 's/^[[:space:]]*PathName[[:space:]]*=[[:space:]]*//p' "$1" | tr -d '\r' | head -n 1
}

if [ -f "$escolha" ]; then
  if [ ! -f "$ini" ]; then
    cp "$escolha" "$ini"
    echo "$ini aponta para o banco de dados $(banco_de "$ini"), como esta mesa escolheu em $escolha"
  elif cmp -s "$escolha" "$ini"; then
    :
  elif [ "$escolha" -nt "$ini" ]; then
    antes=$(banco_de "$ini")
    cp "$escolha" "$ini"
    echo "$ini foi escrito de novo de $escolha, mudado depois: aponta para o banco de dados $(banco_de "$ini") (antes: $antes)"
  else
    echo "$ini foi mudado à mão e não é o que esta mesa escolheu em $escolha: para ficar com ele, copie-o para $escolha; para voltar à escolha da mesa, apague $ini. Depois execute de novo (veja o README)." >&2
    exit 1
  fi
  exit 0
fi

mkdir -p "$dados"
# A desk pointed at its database before the choice was kept beside its data
# stays on that database.
if [ -f "$ini" ]; then
  cp "$ini" "$escolha"
  echo "A escolha do banco de dados desta mesa ($(banco_de "$ini")) fica guardada em $escolha: é lá que se muda (veja o README)."
  exit 0
fi

banco="$dados/ArqXXX.mdb"
# The program reads no more of the name than that.
if [ ${#banco} -gt 79 ]; then
  echo "O caminho $banco passa de 79 caracteres: escreva $escolha à mão (veja o README)." >&2
  exit 1
fi
# A database an earlier run made beside the program moves out, its journal
# with it, before a clean build can take it.
if [ -f "$bin/ArqXXX.mdb" ] && [ -e "$banco" ]; then
  echo "Há dois bancos de dados, $bin/ArqXXX.mdb e $banco: guarde o que não vale noutra pasta, fora de $bin e de $dados, com o seu -journal, e execute de novo: o que ficar em $bin vai para $dados (veja o README)." >&2
  exit 1
fi
if [ -f "$bin/ArqXXX.mdb" ]; then
  echo "Levando o banco de dados para fora da pasta de compilação: $banco"
  [ ! -f "$bin/ArqXXX.mdb-journal" ] || mv "$bin/ArqXXX.mdb-journal" "$banco-journal"
  mv "$bin/ArqXXX.mdb" "$banco"
elif [ -e "$banco" ]; then
  # The desk's own database, and no choice kept: the desk may have been
  # pointed at another one beside the program, gone with the build folder.
  printf '[DataBase]\nPathName=%s\n' "$banco" >"$escolha"
  echo "Esta mesa não tinha guardada a escolha do seu banco de dados: $escolha escolhe agora o banco de dados desta mesa, $banco. Se ela usava outro (o banco partilhado do escritório), escreva-o em $escolha; depois execute de novo (veja o README)." >&2
  exit 1
else
  echo "Primeira execução: criando o banco de dados $banco"
  "$bin/novobanco" "$banco"
fi
printf '[DataBase]\nPathName=%s\n' "$banco" >"$escolha"
cp "$escolha" "$ini"
echo "$ini aponta para o banco de dados $banco, a escolha desta mesa em $escolha"
