#!/usr/bin/env bash
# Several desks (processes) settling and reversing one customer's notes,
# assembling invoices, paying payable titles in part and by cheque, handing
# supplier bills to payables and typing cash-book entries at once on one
# database file; fails when a note's payment and the ledger disagree, an item
# is left outside every invoice and every living desk's reservation, the money
# out of the bank differs from the titles settled, a bill became two titles,
# or the cash book lacks an entry a desk was told was saved.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin="${BUILD_DIR:-$root/build}/bin"
processos=${1:-4}
segundos=${2:-60}
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
printf 'Soak\nsoak\nabc\nabc\n' | "$bin/novobanco" "$pasta/Soak.mdb" >/dev/null
export QT_QPA_PLATFORM=offscreen
"$bin/corrida_soak" --prepara "$pasta/Soak.mdb"
inicio=$(( $(date +%s%3N) + 3000 ))
for _ in $(seq "$processos"); do
  "$bin/corrida_soak" "$pasta/Soak.mdb" "$segundos" "$inicio" &
done
wait
"$bin/corrida_soak" --confere "$pasta/Soak.mdb"
