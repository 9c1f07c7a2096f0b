#!/bin/bash
# Plays a tour of the screens (tour.play, more.play or dialogs.play) once in each language of the
# game, chosen as a device would choose it: by its locale. The game must take the locale's language.
# Shots go to OUT/<locale>/.
# Usage: tour.sh CRIMP-DEV SCRIPT OUT [LOCALE...]
set -u
tool=$1
script=$2
out=$3
shift 3
declare -A languages=([ko_KR]=korean [en_US]=english [fr_FR]=french [de_DE]=german
    [id_ID]=indonesian [it_IT]=italian [ja_JP]=japanese [pt_BR]=portuguese [ru_RU]=russian
    [es_ES]=spanish [th_TH]=thai [tr_TR]=turkish [vi_VN]=vietnamese [zh_CN]=chSimple
    [zh_TW]=chTraditional)
locales=("$@")
[ ${#locales[@]} -gt 0 ] || locales=("${!languages[@]}")
here=$(dirname "$0")
failed=()
for locale in "${locales[@]}"; do
    log=$(env LC_ALL="$locale.UTF-8" "$tool" script "$here/$script" --seed 1 \
        --out "$out/$locale" 2>&1)
    status=$?
    echo "$log"
    if [ $status -ne 0 ]; then
        failed+=("$locale")
    elif ! grep -qx "Localization.language = ${languages[$locale]}" <<<"$log"; then
        echo "$locale: the game did not choose ${languages[$locale]}" >&2
        failed+=("$locale")
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "the tour failed in: ${failed[*]}" >&2
    exit 1
fi
