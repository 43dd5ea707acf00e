#!/bin/sh
# Couch mode with the real program under Xvfb: started with --fullscreen, the couch window shows
# the games full screen; Right then Return plays the second game through a stand-in emulator
# (its command line asked inside the couch window); when it has ended, couch mode is back with
# that game chosen; Escape asks there, and "Leave Couch Mode" returns to the main window, which keeps the same game chosen at the end of the session.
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
# The command line is asked inside the couch window (no desktop box); Return plays.
sleep 1
shot command-in-couch
xdotool search --onlyvisible --name '^Play ' >/dev/null 2>&1 && fail "the command line came in a desktop box"
press "$couch" Return
for _ in $(seq 100); do [ -e "$work/launched" ] && break; sleep 0.1; done
[ -e "$work/launched" ] || { shot nothing-played; fail "nothing was played"; }
grep -qxF "$roms/pvsneslib_hello_world.sfc" "$work/launched" || fail "another game was played: $(cat "$work/launched")"
sleep 3
xdotool search --onlyvisible --name '^Cartobox Couch Mode$' >/dev/null 2>&1 || { shot couch-gone; fail "couch mode is not back after play"; }
shot couch-after-play
# Escape: the question, drawn in the couch window; Return on its first answer leaves couch mode.
press "$couch" Escape
sleep 0.5
shot question-in-couch
press "$couch" Return
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Cartobox Couch Mode$' >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name '^Cartobox Couch Mode$' >/dev/null 2>&1 && fail "couch mode was not left"
exit_program
grep -qxF "Selected%20Game=$roms/pvsneslib_hello_world.sfc" "$ini" || { grep Selected "$ini"; fail "the game chosen in couch mode is not the window's"; }
echo "PASS"
