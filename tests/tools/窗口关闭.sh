#!/usr/bin/env bash
# The game on a virtual display, asked to quit after a few seconds as closing its window does (SDL
# turns SIGTERM into the same quit event): it must end with exit status 0, so a sanitizer build
# reports no leak and no error on the way out.
#   窗口关闭.sh GAME [SECONDS]
set -u
game=$1 seconds=${2:-6}
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing"; exit 77; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cat > "$data/run.sh" <<'INNER'
"$1" > "$3/stdout" 2> "$3/stderr" &
pid=$!
sleep "$2"
kill -TERM "$pid"
wait "$pid"
INNER
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy LAWNGUARD_DATA_DIR="$data" \
  xvfb-run -a -s "-screen 0 1600x900x24 -nolisten tcp" bash "$data/run.sh" "$game" "$seconds" "$data"
rc=$?
if (( rc != 0 )); then
  echo "the game ended with exit status $rc"
  tail -n 40 "$data/stderr"
  exit 1
fi
