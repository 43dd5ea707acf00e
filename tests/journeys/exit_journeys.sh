#!/bin/sh
# The real program under Xvfb, driven with real key presses: a first start on an empty store and
# its Exit (every setting written), then a debug start whose exit is first cancelled (nothing
# saved) and then answered No (everything saved).
#   exit_journeys.sh PATH_TO_CARTOBOX
set -u
program=$1
. "$(dirname "$0")/common.sh"

start_xvfb

# 1. First start, Exit from the Options menu.
"$program" >/dev/null 2>&1 &
app_pid=$!
main=$(wait_window "$main_title") || fail "no main window"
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
main=$(wait_window "$main_title") || fail "no main window in debug mode"
wait_window '^Event Log$' >/dev/null || fail "no event log window"
sleep 1
choose_exit "$main" || fail "the Exit item could not be chosen"
box=$(wait_box "$main") || fail "no question"
press "$box" Escape
sleep 1.5
[ -f "$ini" ] && fail "Cancel saved the settings"
kill -0 "$app_pid" 2>/dev/null || fail "Cancel ended the program"
main=$(wait_window "$main_title") || fail "main window not back"
choose_exit "$main" || fail "the Exit item could not be chosen again"
box=$(wait_box "$main") || fail "no question the second time"
press "$box" alt+n
wait_exit || fail "No did not end the program"
[ -f "$ini" ] || fail "No did not save the settings"
echo "PASS"
