#!/usr/bin/env bash
# Damages the player record every way that a disk or a careless hand could, fills the disk while
# the game saves, and names an unwritable data folder. Each start must keep the last record that a
# save reported (from the backup when the main file is damaged), never hang, and never take more
# than bounded memory. Then it kills the game while it saves (tests/saves/killedWhileSaving.sh).
#
#     tools/trials/damageSaves.sh [CRIMP_DEV] [BITS]     40 flipped bits by default
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
dev=${1:-$root/build/release/crimp-dev}
bits=${2:-40}
work=$(mktemp -d)
data=$work/data
full=$work/full
trap 'mountpoint -q "$full" && umount "$full"; rm -rf "$work"' EXIT
memory_kib=$((4 * 1024 * 1024))
# Bounds the memory of what it runs; a build with AddressSanitizer cannot start so bounded.
bound_memory() { ulimit -v $memory_kib; }
{ (bound_memory && "$dev" --help) >/dev/null 2>&1; } 2>/dev/null || bound_memory() { :; }
failures=0
fail() { echo "$*"; failures=$((failures + 1)); }

save_script() { # coins
  printf 'until screen menuLobby\nset UserData._point %s\n' "$1"
  printf 'set GameCoreState._isUserDataChanged true\ncall PMControl.SaveUserData()\n'
  printf 'print GameCoreState._isUserDataChanged\n'
}
printf 'until screen menuLobby\nprint UserData._point\n' >"$work/read.play"
run() { # data folder, script
  (bound_memory; timeout 60 "$dev" script "$2" --data-dir "$1") 2>"$work/err"
}
coins_in() { run "$1" "$work/read.play" | sed -n 's/^UserData._point = //p'; }

# A record of 4242 coins, saved, so that main file and backup both hold it.
save_script 4242 >"$work/save.play"
run "$data" "$work/save.play" >/dev/null
size=$(stat -c %s "$data/userData.bytes")

restore() { rm -rf "$data/userData.bytes" "$data"/userData_unreadable*; cp "$work/good" "$data/userData.bytes"; }
cp "$data/userData.bytes" "$work/good"
expect_backup() { # what was done
  local found
  found=$(coins_in "$data")
  [ "$found" = 4242 ] || fail "$1: the next start found '${found:-nothing}' coins, not 4242"
  ls "$data"/userData_unreadable* >/dev/null 2>&1 || fail "$1: the damaged file was not set aside"
}

for ((i = 0; i < bits; ++i)); do
  restore
  offset=$(((RANDOM * 32768 + RANDOM) % size))
  bit=$((RANDOM % 8))
  python3 -c "import sys; p=sys.argv[1]; o=int(sys.argv[2]); b=bytearray(open(p,'rb').read()); b[o]^=1<<int(sys.argv[3]); open(p,'wb').write(b)" \
    "$data/userData.bytes" "$offset" "$bit"
  expect_backup "bit $bit of byte $offset"
done

damages=(
  "cut in half|truncate -s $((size / 2)) userData.bytes"
  "emptied|: >userData.bytes"
  "a pipe|rm userData.bytes && mkfifo userData.bytes"
  "a folder|rm userData.bytes && mkdir userData.bytes"
  "a link to /dev/zero|ln -sf /dev/zero userData.bytes"
  "a link to /dev/urandom|ln -sf /dev/urandom userData.bytes"
  "a loop of links|rm userData.bytes && ln -s userData.bytes userData.bytes"
  "larger than any save|truncate -s 300M userData.bytes"
)
for entry in "${damages[@]}"; do
  IFS='|' read -r what change <<<"$entry"
  restore
  (cd "$data" && eval "$change")
  expect_backup "$what"
done

# A full disk: the save fails, says so, and the record on the disk stays whole.
if mkdir -p "$full" && mount -t tmpfs -o size=96k tmpfs "$full" 2>/dev/null; then
  run "$full" "$work/save.play" >/dev/null
  head -c 200k /dev/zero >"$full/filler" 2>/dev/null
  save_script 5151 >"$work/save2.play"
  changed=$(run "$full" "$work/save2.play" | sed -n 's/^GameCoreState._isUserDataChanged = //p')
  grep -q "No space left" "$work/err" || fail "full disk: the failure was not reported"
  [ "$changed" = true ] || fail "full disk: the record was not kept for the next save"
  rm "$full/filler"
  found=$(coins_in "$full")
  [ "$found" = 4242 ] || fail "full disk: the next start found '$found' coins, not 4242"
else
  echo "full disk: skipped, since a small disk cannot be mounted here"
fi

# A folder that can never be written: the game refuses to start, and says why.
for folder in /dev/null "$work/good" /proc/crimp; do
  if run "$folder" "$work/read.play" >/dev/null || ! grep -q "cannot be written" "$work/err"; then
    fail "data folder $folder: accepted, or refused without a reason"
  fi
done

bash "$root/tests/saves/killedWhileSaving.sh" "$dev" 10 || failures=$((failures + 1))
echo "$((bits + ${#damages[@]})) damaged records, a full disk and three unwritable folders: $failures faults"
[ "$failures" -eq 0 ]
