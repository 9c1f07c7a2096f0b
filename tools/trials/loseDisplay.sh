#!/usr/bin/env bash
# Takes the display away from a game in a real window, at a few moments after it has changed the
# record, and checks that the game then quits by itself, soon, and saves what had changed. Needs
# Xvfb; exits 77, which the tests count as skipped, without it.
#
#     tools/trials/loseDisplay.sh [CRIMP_DEV]
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
dev=${1:-$root/build/release/crimp-dev}
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'until screen menuLobby 120\nset UserData._point %s\nset GameCoreState._isUserDataChanged true\nprint UserData._point\nwait 600\n' \
  777 >"$work/change.play"
printf 'until screen menuLobby\nprint UserData._point\n' >"$work/read.play"
# A slow build (the sanitizers, a busy machine) may take long to reach the lobby: the moments
# count from the change, not from the start.
reach_seconds=180
failures=0

for seconds in 0 3 6; do
  data=$work/data$seconds
  # The server picks a free display, since other runs may be using some.
  Xvfb -displayfd 3 -screen 0 1080x1920x24 3>"$work/display" >/dev/null 2>&1 &
  server=$!
  for ((i = 0; i < 40; ++i)); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  DISPLAY=:$(head -1 "$work/display") "$dev" script "$work/change.play" --window --data-dir "$data" \
    >"$work/out$seconds" 2>&1 &
  game=$!
  for ((i = 0; i < reach_seconds * 10; ++i)); do
    grep -q '^UserData._point = 777' "$work/out$seconds" && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  grep -q '^UserData._point = 777' "$work/out$seconds" || {
    echo "the game never changed its record:"
    cat "$work/out$seconds"
    failures=$((failures + 1))
  }
  sleep "$seconds"
  kill "$server"
  for ((i = 0; i < 40; ++i)); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.25
  done
  if kill -0 "$game" 2>/dev/null; then
    echo "${seconds} s after the change: the game ran on without its display"
    kill -KILL "$game"
    failures=$((failures + 1))
  fi
  wait "$game" 2>/dev/null
  status=$?
  [ "$status" -lt 128 ] || { echo "${seconds} s after the change: the game died of signal $((status - 128))"; failures=$((failures + 1)); }
  found=$("$dev" script "$work/read.play" --data-dir "$data" 2>/dev/null | sed -n 's/^UserData._point = //p')
  [ "$found" = 777 ] || { echo "${seconds} s after the change: the record holds '$found', not what had changed"; failures=$((failures + 1)); }
  wait "$server" 2>/dev/null
  rm -f "$work/display"
done
echo "the display taken away three times: $failures faults"
[ "$failures" -eq 0 ]
