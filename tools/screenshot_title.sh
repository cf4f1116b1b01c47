#!/bin/sh
# Screenshots of the game as it starts, on a virtual X display of its own:
# opening.png (the opening picture), title.png (the title frame once the
# opening has ended) and about.png (the about box, opened from the menu). Usage: tools/screenshot_title.sh [output folder]
# (default build/screenshots). Needs the built game (build/vg95, build/run),
# Xvfb, xdotool and ImageMagick.
#
# The game runs in a temporary folder (the data files linked in), so no
# settings file is written into build/run and a game already running
# elsewhere is not in the way. Until the sound device exists the game shows
# its DirectSound box at every start; the script answers it with Return.
#
# Screens are read with ImageMagick's import: xwd -root shows any window of
# ours lying over another as black (it reads each window through its own
# colormap and gets that wrong), which looks like a picture that isn't drawn.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
out=${1:-build/screenshots}
mkdir -p "$out"
out=$(cd "$out" && pwd)
[ -x build/vg95 ] && [ -d build/run/res ] || { echo "build the game first (./dev.sh test)" >&2; exit 1; }

display=57
while [ -e /tmp/.X$display-lock ]; do display=$((display + 1)); done
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

Xvfb :$display -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=:$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

ln -s "$root/build/run/res" "$work/res"
[ -d build/run/help ] && ln -s "$root/build/run/help" "$work/help"
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
(cd "$work" && XDG_RUNTIME_DIR="$work/runtime" exec "$root/build/vg95" >"$work/game.log" 2>&1) &
game_pid=$!

# The first window of the game is the DirectSound box.
timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" >/dev/null
sleep 0.5
xdotool key Return
sleep 1.5
import -window root "$out/opening.png"
sleep 6.5
import -window root "$out/title.png"
# The help menu, the fourth of the menu bar, and its about item; there is no
# window manager to give the keyboard focus, so the mouse opens them.
xdotool mousemove 196 8 click 1
sleep 0.5
xdotool mousemove 230 30 click 1
sleep 1
import -window root "$out/about.png"
echo "$out/opening.png $out/title.png $out/about.png"
