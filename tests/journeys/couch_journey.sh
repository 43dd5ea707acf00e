#!/bin/sh
# Couch mode with the real program under Xvfb: started with --fullscreen, the couch window shows
# the games full screen; Right then Return plays the second game through a stand-in emulator;
# when it has ended, couch mode is back with that game chosen; Escape asks, and "Leave Couch
# Mode" returns to the main window, which keeps the same game chosen at the end of the session.
#   couch_journey.sh PATH_TO_CARTOBOX FIXTURE_ROMS
set -u
program=$1
fixtures=$2
. "$(dirname "$0")/common.sh"

start_xvfb
stand_in_folders
cp "$fixtures/accuracysnes-hirom.sfc" "$fixtures/pvsneslib_hello_world.sfc" "$fixtures/pino_lorom-template.sfc" "$roms/"
cat >"$emulator/snes9x.bat" <<EOF
for game; do :; done
echo "\$game" >"$work/launched"
sleep 2
EOF
write_stand_in_store

start_program --fullscreen
couch=$(wait_window '^Cartobox Couch Mode$') || { shot no-couch; fail "no couch mode window"; }
shot couch-mode
# The second game (by caption: Accuracysnes-Hi, Hello_World, Pino's...).
press "$couch" Right
sleep 0.3
xdotool key Return
box=$(wait_command_box) || { shot no-command-box; fail "no command line shown"; }
press "$box" Return
for _ in $(seq 100); do [ -e "$work/launched" ] && break; sleep 0.1; done
[ -e "$work/launched" ] || { shot nothing-played; fail "nothing was played"; }
grep -qxF "$roms/pvsneslib_hello_world.sfc" "$work/launched" || fail "another game was played: $(cat "$work/launched")"
sleep 3
xdotool search --onlyvisible --name '^Cartobox Couch Mode$' >/dev/null 2>&1 || { shot couch-gone; fail "couch mode is not back after play"; }
shot couch-after-play
# Escape: the question; Return on its first button leaves couch mode.
press "$couch" Escape
box=$(wait_box "$main") || { shot no-question; fail "no question on Escape"; }
press "$box" Return
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Cartobox Couch Mode$' >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name '^Cartobox Couch Mode$' >/dev/null 2>&1 && fail "couch mode was not left"
exit_program
grep -qxF "Selected%20Game=$roms/pvsneslib_hello_world.sfc" "$ini" || { grep Selected "$ini"; fail "the game chosen in couch mode is not the window's"; }
echo "PASS"
