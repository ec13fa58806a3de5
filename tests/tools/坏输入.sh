#!/usr/bin/env bash
# Bad input to the battle runner and the snapshot tool: each row gives its exit status, one line on
# stderr naming the problem, nothing on stdout, and no signal.
#   坏输入.sh --list                      the rows' names
#   坏输入.sh ROW BATTLE_TOOL SNAPSHOT_TOOL   runs one row
set -uo pipefail

# N copies of a character.
repeat() { head -c "$2" /dev/zero | tr '\0' "$1"; }

# name | tool | exit | text on stderr | how the input is made (shell; writes "$in") | arguments
rows=(
  "deep_plants|battle|1|nested deeper than|{ printf '{\"plants\": ['; repeat '[' 300000; } > \"\$in\"|\$in"
  "deep_enemies|battle|1|nested deeper than|{ printf '{\"enemies\": ['; repeat '[' 300000; } > \"\$in\"|\$in"
  "indent_huge|battle|2|--indent|echo '{}' > \"\$in\"|--indent 100000000 \$in"
  "indent_past_16|battle|2|--indent|echo '{}' > \"\$in\"|--indent 2000 \$in"
  "x_far_right|battle|1|enemies[0].x|echo '{\"enemies\": [{\"kind\": \"普通僵尸\", \"row\": 1, \"x\": 1e308}]}' > \"\$in\"|\$in"
  "x_far_left|battle|1|enemies[0].x|echo '{\"enemies\": [{\"kind\": \"普通僵尸\", \"row\": 1, \"x\": -1e308}]}' > \"\$in\"|\$in"
  "x_1e20|battle|1|enemies[0].x|echo '{\"enemies\": [{\"kind\": \"普通僵尸\", \"row\": 1, \"x\": 1e20}]}' > \"\$in\"|\$in"
  "count_10000|battle|1|enemies[0].count|echo '{\"enemies\": [{\"kind\": \"普通僵尸\", \"row\": 1, \"count\": 10000}]}' > \"\$in\"|\$in"
  "seconds_1e9|battle|1|seconds|echo '{\"seconds\": 1e9}' > \"\$in\"|\$in"
  "seconds_1e308|battle|1|seconds|echo '{\"seconds\": 1e308}' > \"\$in\"|\$in"
  "unknown_kind|battle|1|unknown kind|echo '{\"enemies\": [{\"kind\": \"不存在僵尸\", \"row\": 1}]}' > \"\$in\"|\$in"
  "unknown_kind_path|battle|1|is no registered scene|echo '{\"enemies\": [{\"kind\": \"资源/僵尸/不存在\", \"row\": 1}]}' > \"\$in\"|\$in"
  "misspelt_Row|battle|1|Row: unknown key|echo '{\"Row\": 1}' > \"\$in\"|\$in"
  "misspelt_plant|battle|1|plant: unknown key|echo '{\"plant\": []}' > \"\$in\"|\$in"
  "misspelt_in_a_plant|battle|1|plants[0].colum: unknown key|echo '{\"plants\": [{\"name\": \"豌豆射手\", \"row\": 1, \"colum\": 1}]}' > \"\$in\"|\$in"
  "trailing_text|battle|1|end of input|echo '{\"seconds\": 1} and more' > \"\$in\"|\$in"
  "two_objects|battle|1|end of input|echo '{\"seconds\": 1} {\"seconds\": 2}' > \"\$in\"|\$in"
  "duplicate_key|battle|1|seconds: duplicate key|echo '{\"seconds\": 1, \"seconds\": 2}' > \"\$in\"|\$in"
  "seed_negative|battle|1|seed|echo '{\"seed\": -1}' > \"\$in\"|\$in"
  "lanes_text|battle|1|lanes: expected a list|echo '{\"lanes\": \"陆路\"}' > \"\$in\"|\$in"
  "lanes_object|battle|1|lanes: expected a list|echo '{\"lanes\": {\"a\": 1}}' > \"\$in\"|\$in"
  "directory|battle|1|is a directory|mkdir -p \"\$in.d\"|\$in.d"
  "missing_file|battle|1|cannot open|true|\$in.missing"
  "stdout_closed|battle|1|cannot write the outcome|echo '{\"seconds\": 0.1}' > \"\$in\"|\$in >&-"
  "stdout_full|battle|1|cannot write the outcome|echo '{\"seconds\": 0.1}' > \"\$in\"|\$in > /dev/full"
  "long_name|battle|1|plants[0].name|{ printf '{\"plants\": [{\"name\": \"'; repeat a 5000000; printf '\", \"row\": 1, \"column\": 1}]}'; } > \"\$in\"|\$in"
  "snapshot_frame_max|snapshot|2|the frame must be|echo '9223372036854775807 sbzj 1 1' > \"\$in\"|demo 1 \$out \$in"
  "snapshot_frames_max|snapshot|2|FRAMES must be|true|demo 9223372036854775807 \$out"
  "snapshot_directory|snapshot|2|is a directory|mkdir -p \"\$in.d\"|demo 1 \$out \$in.d"
  "snapshot_unreadable|snapshot|2|cannot read|true|demo 1 \$out \$in.missing"
  "snapshot_bad_line|snapshot|2|the action must be|echo '3 jump' > \"\$in\"|demo 1 \$out \$in"
)

if [[ "${1:-}" == "--list" ]]; then
  for r in "${rows[@]}"; do echo "${r%%|*}"; done
  exit 0
fi

name=$1 battle=$2 snapshot=$3
row=""
for r in "${rows[@]}"; do [[ "${r%%|*}" == "$name" ]] && row=$r; done
[[ -n "$row" ]] || { echo "no row $name" >&2; exit 1; }
IFS='|' read -r _ tool want_rc want_text make args <<<"$row"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
in="$dir/scenario.json" out="$dir/out.png"
eval "$make"
exe=$battle
[[ $tool == snapshot ]] && exe=$snapshot
eval "\"\$exe\" $args" > "$dir/stdout" 2> "$dir/stderr"
rc=$?

fail=0
if (( rc >= 128 )); then echo "ended by signal $((rc - 128))"; fail=1; fi
if (( rc != want_rc )); then echo "exit status $rc, expected $want_rc"; fail=1; fi
grep -qF -- "$want_text" "$dir/stderr" || { echo "stderr does not say: $want_text"; fail=1; }
lines=$(wc -l < "$dir/stderr")
if [[ $tool == battle ]] && (( lines != 1 )); then echo "stderr has $lines lines, expected one"; fail=1; fi
if [[ -s "$dir/stdout" ]]; then echo "stdout is not empty"; fail=1; fi
if (( fail )); then
  echo "--- stderr (first 400 bytes):"
  head -c 400 "$dir/stderr"
  exit 1
fi
exit 0
