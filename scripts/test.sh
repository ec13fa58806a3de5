#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-test/ and runs
# the tests without a display. The benchmarks are built, not run.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=setup-deps.sh
source "$repo/scripts/setup-deps.sh"
lg_install_deps "${LG_TEST_PACKAGES[@]}"

# No display or sound device; the test binaries also run at build time to list their tests.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$repo/scripts/lsan-suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

cmake -S "$repo" -B "$repo/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DLG_SANITIZE=ON -DLG_BUILD_TESTS=ON -DLG_BUILD_BENCHMARKS=ON
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL, when set, bound the jobs on a shared machine.
cmake --build "$repo/build-test"

# Tests that save records get a fresh folder, never the player's own.
data_dir="$(mktemp -d)"
trap 'rm -rf "$data_dir"' EXIT
export LAWNGUARD_DATA_DIR="$data_dir"

cd "$repo/build-test"
ctest --output-on-failure --no-tests=error -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
