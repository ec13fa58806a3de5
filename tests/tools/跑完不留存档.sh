#!/usr/bin/env bash
# The battle runner ends without taking its battle down: its outcome must still come out whole,
# with exit status 0, and its throwaway player files must be gone, run after run.
#   跑完不留存档.sh BATTLE_TOOL
set -u
battle=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
echo '{"seconds": 0.5, "plants": [{"name": "豌豆射手", "row": 3, "column": 2}]}' > "$dir/scenario.json"
mkdir "$dir/data"
for run in 1 2; do
  LAWNGUARD_DATA_DIR="$dir/data" "$battle" "$dir/scenario.json" --no-wall-time > "$dir/out$run.json" 2> "$dir/err"
  rc=$?
  if (( rc != 0 )); then echo "run $run: exit status $rc"; cat "$dir/err"; exit 1; fi
  grep -q '"frames": 30' "$dir/out$run.json" || { echo "run $run: no whole outcome"; head -c 400 "$dir/out$run.json"; exit 1; }
  left=$(find "$dir/data" -mindepth 1 | head -5)
  if [[ -n "$left" ]]; then echo "run $run left player files behind:"; echo "$left"; exit 1; fi
done
cmp -s "$dir/out1.json" "$dir/out2.json" || { echo "two runs of one scenario differ"; exit 1; }
exit 0
