#!/usr/bin/env bash
# Builds the game (Release, in build/) and starts it; arguments go to the game.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=setup-deps.sh
source "$repo/scripts/setup-deps.sh"
lg_install_deps

cmake -S "$repo" -B "$repo/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLG_BUILD_TESTS=OFF -DLG_BUILD_BENCHMARKS=OFF
cmake --build "$repo/build"

game="$repo/build/app/lawnguard"
if [[ ! -x "$game" ]]; then
  echo "error: the build finished but $game does not exist (the app target is not built yet)" >&2
  exit 1
fi
exec "$game" "$@"
