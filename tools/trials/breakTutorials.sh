#!/usr/bin/env bash
# Breaks the tutorials one way at a time, as a careless edit would, and checks that the checker
# refuses each with "FILE:LINE: what". The game itself meets a tutorial only when it starts one.
#
#     tools/trials/breakTutorials.sh [CRIMP_DEV]        build/release/crimp-dev by default
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
dev=${1:-$root/build/release/crimp-dev}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each case: a name, what the error says, and the change, run inside the copy.
cases=(
  "started-by-another-name|Tutorial/extra/tutoLobby.yaml:1: the tutorial's root is named|mkdir Tutorial/extra && mv Tutorial/tutoLobby.yaml Tutorial/extra/"
  "state-without-step|Fsm/lobby.yaml:[0-9]*: the tutorial state 'tutoLobby' needs|sed -i 's/tutorialStates: tutoLobby.Start/tutorialStates: tutoLobby.Start; tutoLobby/' Fsm/lobby.yaml"
  "label-without-text|Tutorial/tutoLobby.yaml:[0-9]*: the step's label 'Advice'|sed -i '0,/\$Advice: {Localize: tutoModes}/s//\$Advice: {Label: {text: Modes}}/' Tutorial/tutoLobby.yaml"
)

failures=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name said change <<<"$entry"
  rm -rf "$work/content" && cp -r "$root/content" "$work/content"
  (cd "$work/content" && eval "$change")
  if timeout 120 "$dev" validate --content "$work/content" >"$work/out" 2>&1; then
    echo "$name: the checker accepted it"; failures=$((failures + 1))
  elif ! grep -q "$said" "$work/out"; then
    echo "$name: the checker did not say $said:"; head -3 "$work/out" | sed 's/^/    /'
    failures=$((failures + 1))
  fi
done
echo "${#cases[@]} kinds of broken tutorial, $failures faults"
[ "$failures" -eq 0 ]
