#!/usr/bin/env bash
# Plays random taps, drags and back presses for a long time under the sanitizers, coming back to
# the lobby through real input every five minutes and checking that no balance went below zero.
#
#     tools/bots/monkey.sh [MINUTES_PER_SEED] [SEED...]     30 minutes on seeds 1 to 4 by default
#
# Needs `./check --sanitize` to have built build/sanitize/.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
minutes=${1:-30}
shift || true
seeds=("${@:-1 2 3 4}")

script=$(mktemp --suffix=.play)
trap 'rm -f "$script"' EXIT
echo "until screen menuLobby" >"$script"
for ((round = 0; round < minutes / 5; ++round)); do
    cat >>"$script" <<'ROUND'
monkey 300
home
expect UserData._point >= 0
expect UserData._point2 >= 0
expect UserData._cashPoint >= 0
ROUND
done

for seed in ${seeds[*]}; do
    echo "seed $seed: $minutes simulated minutes"
    "$root/build/sanitize/crimp-dev" script "$script" --seed "$seed"
done
