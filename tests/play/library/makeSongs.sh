#!/bin/sh
# Fills HOME/Music with songs cut from the game's own music, beside files that no library should
# take: an empty one, garbage, a truncated song, a song too short, and a link back to the parent.
set -e
home="$1"
music="$home/Music"
folder="$music/Good Songs #1"
songs="$(dirname "$0")/../../../content/Music"
rm -rf "$home"
mkdir -p "$folder" "$home/.config"
printf 'XDG_MUSIC_DIR="$HOME/Music"\n' > "$home/.config/user-dirs.dirs"

cut() { sox -q "$songs/$1" -C 96 "$2" trim 0 "$3"; }
cut song01.ogg "$folder/Sunny 100% Day.mp3" 34
cut song02.ogg "$folder/새벽 노래.mp3" 40
cut song03.ogg "$folder/LOUD.MP3" 31
cut song04.ogg "$folder/too short.mp3" 12
cut song05.ogg "$music/whole.mp3" 45
head -c 6000 "$music/whole.mp3" > "$folder/truncated.mp3"
: > "$folder/empty.mp3"
head -c 40000 /dev/urandom > "$folder/garbage.mp3"
ln -s .. "$folder/loop"
