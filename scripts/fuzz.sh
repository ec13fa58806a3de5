#!/usr/bin/env bash
# Fuzzes the scenario reader and the records reader: builds both targets with clang's libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/ and runs each for a bounded time,
# starting from its corpus in tests/fuzz/corpus/ (the example scenarios too). What a run grows stays
# in a temporary folder, out of the repository; a crash, a leak or an input taking over 10 s stops
# the run with a non-zero exit and leaves the input as build-fuzz/crash-* (or leak-*, timeout-*).
#   scripts/fuzz.sh [SECONDS_EACH]     (default 60)
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=setup-deps.sh
source "$repo/scripts/setup-deps.sh"
lg_install_deps "${LG_FUZZ_PACKAGES[@]}"
seconds=${1:-60}

export LSAN_OPTIONS="suppressions=$repo/scripts/lsan-suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
CC=clang CXX=clang++ cmake -S "$repo" -B "$repo/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLG_SANITIZE=ON -DLG_FUZZ=ON -DLG_BUILD_TESTS=OFF -DLG_BUILD_BENCHMARKS=OFF
cmake --build "$repo/build-fuzz" --target fuzz_scenario fuzz_records

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
run() {  # target, seed folders...
  local target=$1
  shift
  mkdir -p "$work/$target"
  echo "== $target for ${seconds} s"
  (cd "$repo/build-fuzz" && "./tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=16384 -print_final_stats=1 "$work/$target" "$@")
}
run fuzz_scenario "$repo/tests/fuzz/corpus/场景" "$repo/scenarios"
run fuzz_records "$repo/tests/fuzz/corpus/记录"
