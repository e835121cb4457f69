#!/usr/bin/env bash
# One user's session with the installed program, inside an X display (xvfb-run):
#   user-session.sh <desktop entry> [product buyer courier tracking]...
# Starts the program as the menu entry does, stores each parcel with real keys (and the
# clipboard for Chinese texts), takes a screenshot of the main window when TALLYPORT_SCREENSHOT
# names a file, and quits through the menu. Fails when the main window does not show or the program does not end by itself.
set -euo pipefail
entry=$1
shift

# The Exec line without its field codes, as a launcher runs it.
command=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[a-zA-Z]//g')
$command &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT

if ! window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tallyport v'); then
    echo "the main window did not show; windows open: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' ' ')" >&2
    exit 1
fi
xdotool windowfocus --sync "$window"

# Puts a field's new text over its old one: typed with the keyboard, or, holding characters
# the keyboard lacks (Chinese ones, which a seller enters through an input method or pastes),
# pasted from the clipboard with ctrl+v. xdotool types such a character by lending it a spare
# key, and under Xvfb some of those characters never arrive.
retype() {
    xdotool key ctrl+a
    if [[ $1 == *[![:ascii:]]* ]]; then
        printf '%s' "$1" | xclip -selection clipboard
        xdotool key ctrl+v
    else
        xdotool type --delay 20 "$1"
    fi
}

# The focus starts in the product name; the tab order runs product, buyer, date, courier,
# tracking number, "录入".
while [ $# -ge 4 ]; do
    retype "$1"
    xdotool key Tab
    retype "$2"
    xdotool key Tab Tab
    retype "$3"
    xdotool key Tab
    retype "$4"
    xdotool key Tab space
    if ! box=$(timeout 20 xdotool search --sync --onlyvisible --name '^提示$' | head -n 1); then
        echo "no message after 录入 for $4" >&2
        exit 1
    fi
    xdotool windowfocus --sync "$box"
    xdotool key Return
    # The focus stays on "录入"; back to the product name.
    xdotool windowfocus --sync "$window"
    xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
    shift 4
done
sleep 1

if [ -n "${TALLYPORT_SCREENSHOT:-}" ]; then
    eval "$(xdotool getwindowgeometry --shell "$window")"
    scrot --overwrite --autoselect "$X,$Y,$WIDTH,$HEIGHT" "$TALLYPORT_SCREENSHOT"
fi

# "功能", the first menu, then its last item, "退出".
xdotool mousemove --window "$window" 20 9 click 1
sleep 0.5
xdotool key Up Return
for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program" 2>/dev/null; then
    echo "the program did not end after 退出" >&2
    exit 1
fi
trap - EXIT
wait "$program"
