#!/usr/bin/env bash
# Breaks the content one way at a time, as a careless edit would, and checks that the checker and
# the game both refuse it with "FILE:LINE: what", within bounded memory and without a crash.
#
#     tools/trials/breakContent.sh [CRIMP_DEV]        build/release/crimp-dev by default
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
dev=${1:-$root/build/release/crimp-dev}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'until screen menuLobby 60\n' >"$work/start.play"
memory_kib=$((4 * 1024 * 1024))
# Bounds the memory of what it runs; a build with AddressSanitizer cannot start so bounded.
bound_memory() { ulimit -v $memory_kib; }
{ (bound_memory && "$dev" --help) >/dev/null 2>&1; } 2>/dev/null || bound_memory() { :; }

# Each case: a name, the file that it names in its error, and the change, run inside the copy.
cases=(
  "empty-model|Model/GameState.yaml|: >Model/GameState.yaml"
  "alias-bomb|Model/Bomb.yaml|bomb"
  "missing-areas|Model/Areas|rm Model/Areas/Speed.yaml"
  "bad-utf8|Model/GameState.yaml:7|sed -i '7s/\$/ \\xff/' Model/GameState.yaml"
  "cut-texts|Local/Areas.csv|truncate -s 100 Local/Areas.csv"
  "cut-main-texts|Local/Localize.csv|truncate -s 10 Local/Localize.csv"
  "open-quote|Local/Areas.csv|printf 'late,\"늦은,Late\n' >>Local/Areas.csv"
  "no-stages|Model/Areas/Speed.yaml|sed -i '0,/_maxStageNum: 10/s//_maxStageNum: 0/' Model/Areas/Speed.yaml"
  "huge-stage-count|Model/Areas/Speed.yaml|sed -i '0,/_maxStageNum: 10/s//_maxStageNum: 2000000000/' Model/Areas/Speed.yaml"
  "empty-stage-list|Model/Areas/Speed.yaml|python3 -c \"import re,sys; p='Model/Areas/Speed.yaml'; s=open(p).read(); s=re.sub(r'_stage:\n(      - .*\n)+', '_stage: []\n', s, count=1); open(p,'w').write(s)\""
  "folder-for-area|Model/Areas/Infinity.yaml|rm Model/Areas/Infinity.yaml && mkdir Model/Areas/Infinity.yaml"
  "negative-goal|Model/Areas/Speed.yaml|sed -i '0,/_goalHeight: 30/s//_goalHeight: -30/' Model/Areas/Speed.yaml"
  "negative-bonus|Model/Areas/MatchCanyon.yaml|sed -i '0,/_bonusTrophyPercent: 0.1/s//_bonusTrophyPercent: -0.1/' Model/Areas/MatchCanyon.yaml"
  "straights-past-goal|Model/Areas/Speed.yaml|sed -i '0,/_straightMinHeight: 4/s//_straightMinHeight: 400/' Model/Areas/Speed.yaml"
)

bomb() {
  {
    echo "asset: GameState"
    echo "_bomb0: &a0 [x, x, x, x, x, x, x, x, x, x]"
    for i in $(seq 1 9); do
      echo "_bomb$i: &a$i [*a$((i - 1)), *a$((i - 1)), *a$((i - 1)), *a$((i - 1)), *a$((i - 1)), *a$((i - 1)), *a$((i - 1)), *a$((i - 1)), *a$((i - 1)), *a$((i - 1))]"
    done
  } >Model/Bomb.yaml
}

failures=0
check() { # name, what it should name, command, output
  local name=$1 named=$2 what=$3 output=$4 status=$5
  if [ "$status" -eq 0 ]; then
    echo "$name: $what accepted it"; failures=$((failures + 1))
  elif [ "$status" -gt 128 ]; then
    echo "$name: $what died of signal $((status - 128))"; failures=$((failures + 1))
  elif grep -q "Sanitizer" "$output"; then
    echo "$name: $what broke a sanitizer's rule:"; grep -m 3 "Sanitizer" "$output" | sed 's/^/    /'
    failures=$((failures + 1))
  elif ! grep -q "$named" "$output" || ! grep -Eq '[^ ]+:[0-9]+: ' "$output"; then
    echo "$name: $what did not say FILE:LINE for $named:"; head -3 "$output" | sed 's/^/    /'
    failures=$((failures + 1))
  fi
}

for entry in "${cases[@]}"; do
  IFS='|' read -r name named change <<<"$entry"
  rm -rf "$work/content" && cp -r "$root/content" "$work/content"
  (cd "$work/content" && eval "$change")
  (bound_memory; timeout 120 "$dev" validate --content "$work/content") >"$work/out" 2>&1
  check "$name" "$named" "the checker" "$work/out" $?
  (bound_memory; timeout 120 "$dev" script "$work/start.play" --content "$work/content") \
    >"$work/out" 2>&1
  check "$name" "$named" "the game" "$work/out" $?
  [ -n "${VERBOSE:-}" ] && echo "$name: $(head -1 "$work/out")"
done
echo "${#cases[@]} kinds of broken content, $failures faults"
[ "$failures" -eq 0 ]
