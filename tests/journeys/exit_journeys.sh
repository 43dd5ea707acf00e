#!/bin/sh
# The real program under Xvfb, driven with real key presses: a first start on an empty store and
# its Exit (every setting written), then a debug start whose exit is first cancelled (nothing
# saved) and then answered No (everything saved).
#   exit_journeys.sh PATH_TO_CARTOBOX
set -u
program=$1
. "$(dirname "$0")/xvfb.sh"

start_xvfb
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
wait_box_once() {
    for id in $(xdotool search --onlyvisible --name '^Cartobox$' 2>/dev/null); do
        [ "$id" != "$1" ] && { echo "$id"; return 0; }
    done
    return 1
}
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

# "E&xit" from the Options menu; tried again when a slow start let the keys go astray. Done when
# the program has ended or a question box is up.
choose_exit() {
    for _ in 1 2 3; do
        press "$1" alt+o
        sleep 1
        xdotool key x
        for _ in $(seq 50); do
            kill -0 "$app_pid" 2>/dev/null || return 0
            [ -n "$(wait_box_once "$1")" ] && return 0
            sleep 0.1
        done
        xdotool key Escape
    done
    return 1
}

# 1. First start, Exit from the Options menu.
"$program" >/dev/null 2>&1 &
app_pid=$!
main=$(wait_window '^Cartobox [0-9]') || fail "no main window"
sleep 1
choose_exit "$main" || fail "the Exit item could not be chosen"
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
main=$(wait_window '^Cartobox [0-9]') || fail "no main window in debug mode"
wait_window '^Event Log$' >/dev/null || fail "no event log window"
sleep 1
choose_exit "$main" || fail "the Exit item could not be chosen"
box=$(wait_box "$main") || fail "no question"
press "$box" Escape
sleep 1.5
[ -f "$ini" ] && fail "Cancel saved the settings"
kill -0 "$app_pid" 2>/dev/null || fail "Cancel ended the program"
main=$(wait_window '^Cartobox [0-9]') || fail "main window not back"
choose_exit "$main" || fail "the Exit item could not be chosen again"
box=$(wait_box "$main") || fail "no question the second time"
press "$box" alt+n
wait_exit || fail "No did not end the program"
[ -f "$ini" ] || fail "No did not save the settings"
echo "PASS"
