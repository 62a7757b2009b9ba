# The scripts' one reader of a Servidor.ini, as the program reads it; sourced
# by scripts/desk-database.sh and scripts/run.sh.

# The database a Servidor.ini names: [DataBase] PathName, sections and keys
# without regard to case, a value in double quotes without them, whatever the
# line ends and whatever other sections it holds (a PathName of another
# section is not its); nothing when it names none.
nome_em() {
  awk '{ sub(/\r$/, ""); l = $0; gsub(/^[ \t]+|[ \t]+$/, "", l) }
    l ~ /^\[/ { s = l; sub(/^\[[ \t]*/, "", s); sub(/[ \t]*\].*$/, "", s); na = (tolower(s) == "database"); next }
    na && index(l, "=") {
      k = substr(l, 1, index(l, "=") - 1); gsub(/[ \t]+$/, "", k)
      if (tolower(k) != "pathname") next
      v = substr(l, index(l, "=") + 1); gsub(/^[ \t]+/, "", v)
      if (length(v) >= 2 && v ~ /^".*"$/) v = substr(v, 2, length(v) - 2)
      print v; exit
    }' "$1"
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
