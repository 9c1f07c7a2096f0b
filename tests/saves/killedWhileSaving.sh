#!/usr/bin/env bash
# Kills the game at random moments while it saves the player record again and again, and checks
# that each restart finds the last record written or the one before it, never an older one or none.
#
#     tests/saves/killedWhileSaving.sh CRIMP_DEV [KILLS]      20 kills by default
set -euo pipefail
dev=$1
kills=${2:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data

# Each run writes records numbered from a base of its own, so an older run's record shows.
write_script() {
    local base=$1
    echo "until screen menuLobby"
    for ((i = 1; i <= 2000; ++i)); do
        echo "set UserData._point $((base + i))"
        echo "set GameCoreState._isUserDataChanged true"
        echo "call PMControl.SaveUserData()"
        echo "print UserData._point"
    done
}
printf 'until screen menuLobby\nprint UserData._point\n' >"$work/read.play"

value_of() { sed -n 's/^UserData._point = //p' | tail -n 1; }

# Before the first save the record is the shipped one.
newest=""
for ((kill = 1; kill <= kills; ++kill)); do
    base=$((kill * 10000))
    write_script "$base" >"$work/write.play"
    stdbuf -oL "$dev" script "$work/write.play" --data-dir "$data" >"$work/written" 2>/dev/null &
    pid=$!
    sleep "0.$((RANDOM % 9 + 1))$((RANDOM % 10))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true

    # The last record that the run reported as written, the one before it, and the one that it
    # may have been writing when it died.
    last=$(value_of <"$work/written")
    if [ -n "$last" ]; then
        before=$([ "$last" -gt $((base + 1)) ] && echo $((last - 1)) || echo "$newest")
        writing=$((last + 1))
    else
        last=$newest before=$newest writing=$((base + 1))
    fi
    found=$("$dev" script "$work/read.play" --data-dir "$data" 2>/dev/null | value_of)
    case "$found" in
    "$last" | "$before" | "$writing") ;;
    *) [ -z "$last" ] && continue
       echo "kill $kill: the record holds $found, but $last had been written" >&2
       exit 1 ;;
    esac
    newest=$found
done
echo "$kills kills while saving: every restart found the last record or the one before"
