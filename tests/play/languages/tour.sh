#!/bin/bash
# Plays tour.play once in each language of the game, chosen as a device would choose it: by its
# locale. Shots go to OUT/<locale>/. Usage: tour.sh CRIMP-DEV OUT [LOCALE...]
set -u
tool=$1
out=$2
shift 2
locales=("$@")
[ ${#locales[@]} -gt 0 ] || locales=(ko_KR en_US fr_FR de_DE id_ID it_IT ja_JP pt_BR ru_RU es_ES
    th_TH tr_TR vi_VN zh_CN zh_TW)
here=$(dirname "$0")
failed=()
for locale in "${locales[@]}"; do
    if ! env LC_ALL="$locale.UTF-8" "$tool" script "$here/tour.play" --seed 1 --out "$out/$locale"; then
        failed+=("$locale")
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "the tour failed in: ${failed[*]}" >&2
    exit 1
fi
