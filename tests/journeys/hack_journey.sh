#!/bin/sh
# A ROM hack with Debian's real mednafen under Xvfb: a BPS patch beside the game it was made for
# (a copier-headered HiROM image with battery-backed SRAM) is listed as a game of its own; Enter
# plays it: mednafen gets the patched image from the unzip folder under the hack's name, and the
# battery save it writes at exit is named after the hack (and the patched image's MD5). The save-
# state window lists that save and Enter moves it to the trash. After play the patched image is
# gone and the original is untouched.
#   hack_journey.sh PATH_TO_CARTOBOX PATH_TO_GRAB_HELPER FIXTURE_ROMS
set -u
program=$1
grab=$2
fixtures=$3
. "$(dirname "$0")/common.sh"

mednafen=/usr/games/mednafen
[ -x "$mednafen" ] || fail "mednafen is not installed (scripts/install-deps.sh installs it)"
start_xvfb
unset CARTOBOX_EMULATOR_ROOT
roms="$work/My Games"
base=accuracysnes-hirom+copier512.smc
mkdir -p "$roms" "$(dirname "$ini")"
cp "$fixtures/$base" "$roms/"
# The hack: a new title in the HiROM header (at 0xFFC0 of the image without its copier header).
QT_QPA_PLATFORM=offscreen "$grab" bps "$roms/$base" "$roms/Accuracy Hack.bps" 0xFFC0 "ACCURACY HACK" || fail "no patch made"
cat >"$ini" <<EOF
[Emulator%20Programs]
Snes9X%20Program=$mednafen
Snes9X%20Kind=mednafen
Snes9X%20Label=Mednafen

[Folders%5CGame%20Folders]
00=$roms/

[Settings]
DefaultEmulator=Snes9X
StateClickDeletes=1
EOF

start_program
# The list holds the hack and its base; the hack's caption comes first.
press "$main" Home Return
box=$(wait_command_box) || { shot no-command-box; cat "$work/program.log"; fail "no command line shown"; }
press "$box" Return
pid=""
for _ in $(seq 100); do
    pid=$(pgrep -x mednafen -P "$app_pid" | head -n1)
    [ -n "$pid" ] && break
    sleep 0.1
done
[ -n "$pid" ] || { shot no-mednafen; cat "$work/program.log"; fail "mednafen was not started"; }
tr '\0' '\n' <"/proc/$pid/cmdline" >"$work/argv"
played=$(tail -n1 "$work/argv")
[ "$(basename "$played")" = "Accuracy Hack.sfc" ] || fail "mednafen did not get the hack under its name: $(cat "$work/argv")"
case "$played" in "$roms"/*) fail "the patched image was written into the game folder: $played" ;; esac
# What mednafen plays: the base's image without its copier header, with the hack's title.
[ "$(dd if="$played" bs=1 skip=$((0xFFC0)) count=13 2>/dev/null)" = "ACCURACY HACK" ] || fail "the image handed over is not patched"
md5=$(md5sum "$played" | cut -d' ' -f1)
sleep 3
kill -TERM "$pid"
save="$HOME/.mednafen/sav/Accuracy Hack.$md5.srm"
for _ in $(seq 100); do [ -e "$save" ] && break; sleep 0.1; done
[ -e "$save" ] || { ls -la "$HOME/.mednafen/sav" 2>&1; fail "mednafen wrote no battery save named after the hack"; }
ls "$HOME/.mednafen/sav" | grep -q '^accuracysnes' && fail "a battery save was named after the original"
for _ in $(seq 50); do [ -e "$played" ] || break; sleep 0.1; done
[ -e "$played" ] && fail "the patched image was left after play"
cmp -s "$roms/$base" "$fixtures/$base" || fail "the original was written"
[ "$(ls "$roms" | wc -l)" -eq 2 ] || fail "something was left in the game folder: $(ls "$roms")"

# The save-state window of the hack lists its battery save (mednafen's MD5 is the patched image's).
sleep 1
press "$main" Home Menu
sleep 0.5
xdotool key v
sleep 0.5
xdotool key a
window=$(wait_window '^Save States: ') || { shot no-save-state-window; fail "no save-state window"; }
shot hack-save-state-window
press "$window" Return
trashed="$XDG_DATA_HOME/Trash/files/Accuracy Hack.$md5.srm"
for _ in $(seq 50); do [ -e "$trashed" ] && break; sleep 0.1; done
[ -e "$trashed" ] || { shot save-not-trashed; fail "the save-state window did not list the hack's battery save"; }
press "$window" Escape
sleep 0.5
exit_program
echo "PASS"
