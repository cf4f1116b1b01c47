#!/bin/sh
# run_under_xvfb.sh COMMAND...
#
# Runs COMMAND on an Xvfb display of its own and ends the server after it.
# Xvfb chooses the display number itself (-displayfd), taking the first one
# it can listen on: two runs side by side never meet on one display, even
# from roots with /tmp folders of their own, which share the abstract sockets
# that name the displays. The exit status is the command's.
set -u
dir=$(mktemp -d) || exit 2
server=""
finish() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$dir"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 129' HUP
trap 'exit 130' INT
mkfifo "$dir/display" || exit 2
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$dir/display" >"$dir/log" 2>&1 &
server=$!
display=""
read -r display <"$dir/display"
if [ -z "$display" ]; then
    echo "run_under_xvfb.sh: Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 2
fi
status=0
DISPLAY=":$display" "$@" || status=$?
exit "$status"
