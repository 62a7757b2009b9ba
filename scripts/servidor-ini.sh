# The scripts' one reader of a Servidor.ini, as the program reads it; sourced
# by scripts/desk-database.sh and scripts/run.sh.

# The lines of a Servidor.ini as the program reads them: without the UTF-8
# byte-order mark an editor may write before the first, and without their
# Windows line ends.
linhas_de() {
  awk -v marca="$(printf '\357\273\277')" '
    NR == 1 && index($0, marca) == 1 { $0 = substr($0, length(marca) + 1) }
    { sub(/\r$/, ""); print }' "$1"
}

# The database a Servidor.ini names: [DataBase] PathName, sections and keys
# without regard to case, a value in double quotes without them, whatever the
# line ends and whatever other sections it holds (a PathName of another
# section is not its); nothing when it names none. The first PathName
# holds, and the whole file is read, so that its reader is never cut off.
nome_em() {
  linhas_de "$1" | awk '{ l = $0; gsub(/^[ \t]+|[ \t]+$/, "", l) }
    l ~ /^\[/ { s = l; sub(/^\[[ \t]*/, "", s); sub(/[ \t]*\].*$/, "", s); na = (tolower(s) == "database"); next }
    na && !achado && index(l, "=") {
      k = substr(l, 1, index(l, "=") - 1); gsub(/[ \t]+$/, "", k)
      if (tolower(k) != "pathname") next
      v = substr(l, index(l, "=") + 1); gsub(/^[ \t]+/, "", v)
      if (length(v) >= 2 && v ~ /^".*"$/) v = substr(v, 2, length(v) - 2)
      print v; achado = 1
    }'
}

# The database the program in the folder given opens through the Servidor.ini
# given: without a name ArqXXX.mdb, and a relative name, in the program's
# folder.
banco_em() {
  local nome
  nome=$(nome_em "$1")
  case "$nome" in
    "") realpath -m -- "$2/ArqXXX.mdb" ;;
    /*) realpath -m -- "$nome" ;;
    *) realpath -m -- "$2/$nome" ;;
  esac
}

# The most of PathName the program reads: a longer path is cut there.
MAIOR_CAMINHO_DO_BANCO=79

# How many characters the program counts in a UTF-8 text, whatever the
# locale (where none is set, bash counts bytes): every byte but those that
# go on a character, and one more for a character beyond the sixteen bits
# the program counts by.
caracteres() {
  local LC_ALL=C
  local inicios=${1//[$'\x80'-$'\xbf']/} largos=${1//[^$'\xf0'-$'\xf7']/}
  echo $((${#inicios} + ${#largos}))
}
