#!/usr/bin/env bash
# Plays the first minute of chapter 0 in a real window on a virtual display, from an empty save folder: the script of
# the whole chapter up to the Keeper's letter, in real time, by mouse.
set -euo pipefail
zelph=$1 script=$2
[[ ${3-} == displayed ]] || exec env -u WAYLAND_DISPLAY xvfb-run -a -s '-screen 0 1280x720x24' "$0" "$zelph" "$script" displayed

# The window brings in the desktop's libraries, which keep allocations to the end and trip the leak checker.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
    echo "use mouse"
    sed '/^# The Keeper.s letter/,$d' "$script"
} >"$work/first-minute.txt"
grep -q '^until stage Porch' "$work/first-minute.txt"
cd "$work"
timeout 300 "$zelph" --seed 1 --size 1280x720 --save-dir "$work/saves" --script "$work/first-minute.txt"
