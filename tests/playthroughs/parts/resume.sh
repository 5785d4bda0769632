#!/usr/bin/env bash
# Plays a chapter again and again: each time it quits at one of the places that chapter-N.txt marks with a comment,
# starts the game anew from the same save folder, and plays the rest of the chapter.
# The profile is given every chapter before it as played and finished, so that the map leads to this one.
set -euo pipefail
zelph=$1 number=$2 device=${3:-mouse}
here=$(cd "$(dirname "$0")" && pwd)
chapter=$here/chapter-$number.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {  # save folder, script
    "$zelph" --headless --seed 1 --save-dir "$1" --script "$2" >"$work/log" 2>&1 || {
        cat "$work/log"
        echo "failed: $2"
        sed -n "$(grep -o ':[0-9]*:' "$work/log" | head -1 | tr -d :)p" "$2"
        exit 1
    }
}

menu='until scene MainMenu within 60
until free within 10
wait 2'
into_chapter="$menu
tap Slot1
wait 1
tap Play
until scene $number within 60
until free within 60
wait 1"

# The chapters in their order, and the profile's flags: a chapter's finished flag is 1 << its place, its played flag
# 64 << its place.
flags=0 place=0
for earlier in 0 1 2 3 5 6; do
    [ "$earlier" = "$number" ] && break
    flags=$((flags | (1 << place) | (64 << place))) place=$((place + 1))
done
[ "$place" -lt 6 ] || { echo "no chapter $number"; exit 1; }

printf 'use %s\n%s\ntap Slot1\nwait 1\ntap Create\nwait 1\ntap OK\nwait 1\nquit\n' "$device" "$menu" >"$work/new.txt"
play "$work/fresh" "$work/new.txt"
profile=$(echo "$work"/fresh/Profiles/ProfileLists/*/Profile)
body=$(iconv -f UTF-16 -t UTF-8 "$profile" | tail -n +2 | sed "s/\"profileDataFlags\":[0-9]*/\"profileDataFlags\":$flags/")
{ printf '%s\n' "$(printf '%s' "$body" | sha256sum | cut -d' ' -f1)"; printf '%s' "$body"; } | iconv -f UTF-8 -t UTF-16 >"$profile"

mapfile -t marks < <(grep -n '^# ' "$chapter" | tail -n +3 | cut -d: -f1)
for mark in "${marks[@]}"; do
    rm -rf "$work/saves" && cp -r "$work/fresh" "$work/saves"
    {
        echo "use $device"
        printf '%s\n' "$menu" 'tap Slot1' 'wait 1' 'tap Play' 'until scene LoadingToGame within 30' 'wait 1.5' 'double-tap Enter'
        head -n $((mark - 1)) "$chapter"
        echo quit
    } >"$work/before.txt"
    play "$work/saves" "$work/before.txt"
    {
        echo "use $device"
        printf '%s\n' "$into_chapter"
        tail -n +"$mark" "$chapter"
    } >"$work/after.txt"
    play "$work/saves" "$work/after.txt"
    echo "resumed at line $mark: $(sed -n "${mark}p" "$chapter")"
done
