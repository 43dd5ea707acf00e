#!/bin/sh
# The real program under Xvfb, driven with real key presses: a first start on an empty store and
# its Exit (every setting written), then a debug start whose exit is first cancelled (nothing
# saved) and then answered No (everything saved).
#   exit_journeys.sh PATH_TO_CARTOBOX
set -u
program=$1
work=$(mktemp -d)
xvfb_pid=""; app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A free display, reported by Xvfb itself.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" TMPDIR="$work"
unset QT_QPA_PLATFORM
mkdir -p "$HOME"
ini="$XDG_CONFIG_HOME/Cartobox/Cartobox.ini"

wait_window() { # title pattern -> window id
    for _ in $(seq 300); do
        id=$(xdotool search --name "$1" 2>/dev/null | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
# The question box: a window of the program's title that is not the main window.
wait_box() {
    for _ in $(seq 300); do
        for id in $(xdotool search --onlyvisible --name '^Cartobox$' 2>/dev/null); do
            [ "$id" != "$1" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}
wait_exit() {
    for _ in $(seq 300); do kill -0 "$app_pid" 2>/dev/null || { app_pid=""; return 0; }; sleep 0.1; done
    return 1
}
press() { # window, keys...
    w=$1; shift
    xdotool windowfocus --sync "$w" 2>/dev/null || true
    sleep 0.3
    xdotool key --clearmodifiers "$@"
}

# 1. First start, Exit from the Options menu.
"$program" >/dev/null 2>&1 &
app_pid=$!
main=$(wait_window '^Cartobox$') || fail "no main window"
sleep 1
press "$main" alt+o
sleep 0.5
xdotool key x
wait_exit || fail "Exit did not end the program"
[ -f "$ini" ] || fail "no settings file after Exit"
for key in MainForm DefaultEmulator DefaultGroup Snapshots_Show UseBaseFilenames; do
    grep -q "^$key=" "$ini" || fail "setting $key not written"
done
grep -q '^Snes9X=' "$ini" || fail "emulator folders not written"
rm -f "$ini"

# 6. Debug start: Cancel at the exit question saves nothing, No saves.
"$program" /debug >/dev/null 2>&1 &
app_pid=$!
main=$(wait_window '^Cartobox$') || fail "no main window in debug mode"
wait_window '^Event Log$' >/dev/null || fail "no event log window"
sleep 1
press "$main" alt+o
sleep 0.5
xdotool key x
box=$(wait_box "$main") || fail "no question"
press "$box" Escape
sleep 1.5
[ -f "$ini" ] && fail "Cancel saved the settings"
kill -0 "$app_pid" 2>/dev/null || fail "Cancel ended the program"
main=$(wait_window '^Cartobox$') || fail "main window not back"
press "$main" alt+o
sleep 0.5
xdotool key x
box=$(wait_box "$main") || fail "no question the second time"
press "$box" alt+n
wait_exit || fail "No did not end the program"
[ -f "$ini" ] || fail "No did not save the settings"
echo "PASS"
