#!/usr/bin/env bash
# Plays a script from an empty save folder without a window, with the device given: mouse or finger.
# The copy that runs has one more line at its top, so a failure's line number is one more than in the original.
set -euo pipefail
zelph=$1 script=$2 device=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy=$work/$(basename "$script")
{
    echo "use $device"
    cat "$script"
} >"$copy"
cd "$work"
"$zelph" --headless --seed 1 --save-dir "$work/saves" --script "$copy"
