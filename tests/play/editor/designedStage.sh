#!/usr/bin/env bash
# Designs a stage in the editor, then checks that loading and saving it again changes no byte,
# that content with it pasted into the first Speed stage is sound, and that a perfect climber
# clears that stage.
#
#     tests/play/editor/designedStage.sh CRIMP_DEV
set -euo pipefail
dev=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$dev" script "$here/design.play" --out "$work"
cp "$work/designed.txt" "$work/first.txt"
"$dev" script "$here/reload.play" --out "$work"
cmp "$work/first.txt" "$work/designed.txt"

cp -r "$here/../../../content" "$work/content"
cp "$work/designed.txt" "$work/content/Charts/designed.txt"
sed -i '0,/- {_goalHeight: 30,/s//- {holds: {file: Charts\/designed}, _goalHeight: 16,/' \
    "$work/content/Model/Areas/Speed.yaml"
grep -q 'Charts/designed' "$work/content/Model/Areas/Speed.yaml"
"$dev" validate --content "$work/content"
"$dev" script "$here/climb.play" --content "$work/content"
