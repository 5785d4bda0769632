#!/usr/bin/env bash
# Opens the game's window on a virtual display, enlarges it, and clicks with the real pointer on a button that lies
# outside the first size. Also checks the clean quit and the message without a display.
set -euo pipefail
zelph=$1
root=$(cd "$(dirname "$0")/../../.." && pwd)
[[ ${2-} == displayed ]] || exec env -u WAYLAND_DISPLAY xvfb-run -a -s '-screen 0 1024x768x24' "$0" "$zelph" displayed

# The window brings in the desktop's libraries, which keep allocations to the end and trip the leak checker's tracer.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$root/content" "$work/content"
cp "$root/tests/content/Scenes/Corner.json" "$work/content/Scenes"
play=("$zelph" --content "$work/content" --save-dir "$work/saves" --scene Corner --size 640x360)

open_window() {
    "${play[@]}" "$@" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zelph$')
}

await_success() {
    wait "$game"
    game=
}

echo 'until active Lamp within 60' >"$work/script.txt"
open_window --script "$work/script.txt"
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 960 720
while kill -0 "$game" 2>/dev/null; do
    xdotool mousemove 928 688 click 1 sleep 0.5
done
await_success

open_window
kill -TERM "$game"
await_success

if message=$(env -u DISPLAY "${play[@]}" 2>&1); then exit 1; fi
grep -e --headless <<<"$message"
