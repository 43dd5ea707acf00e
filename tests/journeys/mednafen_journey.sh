#!/bin/sh
# The real program with Debian's real mednafen under Xvfb. A fresh home with nothing configured:
# the first start's "Add Game Folder..." adds a folder of one game, and gives the default
# emulator's slot to mednafen; Enter
# plays the selected game (mednafen's argument vector holds the game's path); a PNG screenshot
# written into mednafen's screenshot folder during play is offered by the wizard, and "Use
# Snapshot" makes it the snapshot the main window shows.
#   mednafen_journey.sh PATH_TO_CARTOBOX PATH_TO_GRAB_HELPER FIXTURE_ROMS
set -u
program=$1
grab=$2
fixtures=$3
. "$(dirname "$0")/common.sh"

mednafen=/usr/games/mednafen
[ -x "$mednafen" ] || fail "mednafen is not installed (scripts/install-deps.sh installs it)"
start_xvfb
# This journey plays with what is installed.
unset CARTOBOX_EMULATOR_ROOT
roms="$work/My Games"
mkdir -p "$roms"
cp "$fixtures/pvsneslib_hello_world.sfc" "$roms/"
QT_QPA_PLATFORM=offscreen "$grab" solid "$work/shot.png" 200 30 40 || fail "no picture"

# The first start shows "Add Game Folder..." with the focus on it; the folder dialog opens in
# the home folder, the folder's path is typed in.
start_program
press "$main" space
dialog=$(wait_window '^Please choose a folder') || { shot no-folder-dialog; fail "no folder dialog from the first-start button"; }
press "$dialog" ctrl+a
type_text "$roms/"
xdotool key Return
sleep 1.5
press "$main" Return
box=$(wait_command_box) || { shot no-command-box; fail "no command line shown"; }
press "$box" Return
pid=""
for _ in $(seq 100); do
    pid=$(pgrep -x mednafen -P "$app_pid" | head -n1)
    [ -n "$pid" ] && break
    sleep 0.1
done
[ -n "$pid" ] || { shot no-mednafen; cat "$work/program.log"; fail "mednafen was not started"; }
tr '\0' '\n' <"/proc/$pid/cmdline" >"$work/argv"
[ "$(head -n1 "$work/argv")" = "$mednafen" ] || fail "another program runs: $(head -n1 "$work/argv")"
grep -qxF "$roms/pvsneslib_hello_world.sfc" "$work/argv" || fail "mednafen did not get the game: $(cat "$work/argv")"
# A screenshot taken in play (mednafen writes PNG files into ~/.mednafen/snaps).
sleep 2
mkdir -p "$HOME/.mednafen/snaps"
cp "$work/shot.png" "$HOME/.mednafen/snaps/pvsneslib_hello_world-000.png"
kill -TERM "$pid"
wizard=$(wait_window '^Snapshot Wizard$') || { shot no-wizard; fail "no snapshot wizard"; }
shot wizard
use_first_snapshot "$wizard"
cmp -s "$XDG_DATA_HOME/Cartobox/snapshots/pvsneslib_hello_world.png" "$work/shot.png" || fail "the screenshot is not the snapshot"
expect_snapshot_shown
exit_program
grep -qxF "ZSnes%20Program=$mednafen" "$ini" || fail "the slot's program was not stored"
grep -qxF "00=$roms/" "$ini" || fail "the game folder was not stored"
echo "PASS"
