#!/bin/sh
# The real program under Xvfb, driven with real key presses and mouse clicks over one store:
#   2. a game folder (three images and a zip) added in the settings window, kept over a restart;
#   3. a group made from the game menu with a game sent to it, another game renamed, a third
#      removed, all kept over a restart;
#   4. a launch through an emulator stand-in that writes two screenshots and a save state: the
#      wizard offers them, the first becomes the snapshot the main window shows, and the
#      save-state menu holds the state (a click moves it to the trash);
#   5. the list exported as text and as HTML.
#   library_journeys.sh PATH_TO_CARTOBOX PATH_TO_GRAB_HELPER FIXTURE_ROMS
set -u
program=$1
grab=$2
fixtures=$3
. "$(dirname "$0")/common.sh"


start_xvfb
roms="$work/My Games"
mkdir -p "$roms" "$work/zip"
cp "$fixtures/pvsneslib_hello_world.sfc" "$fixtures/pino_lorom-template.sfc" \
   "$fixtures/accuracysnes-hirom.sfc" "$roms/"
cp "$fixtures/undisbeliever_textbuffer-hello-world.sfc" "$work/zip/"
(cd "$work/zip" && zip -q packed.zip undisbeliever_textbuffer-hello-world.sfc) || fail "zip failed"
mv "$work/zip/packed.zip" "$roms/"

# The stored value of one game: the text after 'file name="' up to the closing quote.
stored() { grep -F "$1=" "$ini" | head -n1 | sed 's/^[^=]*="\{0,1\}//; s/"$//'; }
# Sets one key of the settings file (the program is not running).
set_key() { # section key value
    if grep -q "^$2=" "$ini"; then
        sed -i "s|^$2=.*|$2=$3|" "$ini"
    else
        printf '\n[%s]\n%s=%s\n' "$1" "$2" "$3" >>"$ini"
    fi
}
# Clicks the first game of the list and selects it with Home.
first_game() {
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    xdotool mousemove --window "$main" 60 92 click 1
    sleep 0.3
    xdotool key Home
    sleep 0.3
}
# Answers the input box that is up with a text.
answer_input() { # title text
    box=$(wait_window "^$1\$") || fail "no input box \"$1\""
    press "$box" ctrl+a
    type_text "$2"
    xdotool key Return
    sleep 0.8
}
# The settings file without the window geometry, which follows the window.
lists() { grep -v '^MainForm=' "$ini"; }

# 2. Add the game folder in the settings window; the games get their internal titles.
start_program
press "$main" alt+o
sleep 0.5
xdotool key f
settings=$(wait_window '^Settings$') || fail "no settings window"
press "$settings" ctrl+Tab ctrl+Tab
sleep 0.3
xdotool key alt+a
dialog=$(wait_window '^Please choose a folder') || fail "no folder dialog"
press "$dialog" ctrl+a
type_text "$roms/"
xdotool key Return
sleep 1.5
press "$settings" alt+c
sleep 1
exit_program
[ "$(stored pvsneslib_hello_world.sfc)" = "Hello_World;Ungrouped;Default;Default" ] || fail "hello world: $(stored pvsneslib_hello_world.sfc)"
[ "$(stored pino_lorom-template.sfc)" = "Pino's Lorom Template;Ungrouped;Default;Default" ] || fail "template: $(stored pino_lorom-template.sfc)"
[ "$(stored accuracysnes-hirom.sfc)" = "Accuracysnes-Hi;Ungrouped;Default;Default" ] || fail "hirom: $(stored accuracysnes-hirom.sfc)"
[ "$(stored packed.zip)" = "*packed.zip;Ungrouped;Default;Default" ] || fail "zip: $(stored packed.zip)"
grep -qxF "00=$roms/" "$ini" || fail "the game folder was not stored"
lists >"$work/after-add"
start_program
exit_program
lists | diff "$work/after-add" - >&2 || fail "a restart changed the stored lists"
echo "journey 2 done"

# 3. A new group from the game menu, a rename and a removal. Games stay in the group shown.
set_key Settings AutoSwitchGroup 0
start_program
first_game                 # *packed.zip (the list is sorted by caption)
xdotool key Down           # Accuracysnes-Hi
sleep 0.3
xdotool key Menu
sleep 0.5
xdotool key g
sleep 0.3
xdotool key n
answer_input "Create Group" "Favourites"
first_game                 # *packed.zip
xdotool key Menu
sleep 0.5
xdotool key n
answer_input "Rename" "Renamed Game"
first_game                 # Hello_World
xdotool key Down           # Pino's Lorom Template
sleep 0.3
xdotool key Menu
sleep 0.5
# "Sa&ve States" shares the letter with "Remo&ve" and comes first: three up from the bottom.
xdotool key Up Up Up
sleep 0.3
shot remove
xdotool key Return
sleep 0.8
exit_program
check_journey3() {
    grep -qxF "00=Favourites" "$ini" || fail "group not stored ($1)"
    [ "$(stored accuracysnes-hirom.sfc)" = "Accuracysnes-Hi;Favourites;Default;Default" ] || fail "not sent to the group ($1): $(stored accuracysnes-hirom.sfc)"
    [ "$(stored packed.zip)" = "Renamed Game;Ungrouped;Default;Default" ] || fail "not renamed ($1): $(stored packed.zip)"
    [ "$(stored pino_lorom-template.sfc)" = "/invisible;Ungrouped;Default;Default" ] || fail "not removed ($1): $(stored pino_lorom-template.sfc)"
    [ "$(stored pvsneslib_hello_world.sfc)" = "Hello_World;Ungrouped;Default;Default" ] || fail "an untouched game changed ($1)"
}
check_journey3 "at Exit"
start_program
exit_program
check_journey3 "after a restart"
echo "journey 3 done"

# 4. A launch through a stand-in for Snes9X: a shell script (no executable bit, so /bin/sh runs
# it) that writes two screenshots and a save state into the emulator's save folder.
emulator="$work/emulator"; saves="$work/saves"; snaps="$work/snaps"
mkdir -p "$emulator" "$saves" "$snaps"
QT_QPA_PLATFORM=offscreen "$grab" solid "$work/red.bmp" 200 30 40 || fail "no picture"
QT_QPA_PLATFORM=offscreen "$grab" solid "$work/blue.bmp" 30 40 200 || fail "no picture"
cat >"$emulator/snes9x.bat" <<EOF
for game; do :; done
base=\$(basename "\$game"); base=\${base%.*}
cp "$work/red.bmp" "$saves/\${base}000.bmp"
cp "$work/blue.bmp" "$saves/\${base}001.bmp"
printf 'state' >"$saves/\$base.000"
echo "\$@" >"$work/launched"
EOF
set_key Folders Snes9X "\"$emulator/;$saves/;\""
set_key Folders 'Snapshot%20Folder' "$snaps/"
set_key Settings DefaultEmulator Snes9X
set_key Settings StateClickDeletes 1
start_program
first_game                 # Hello_World, then Renamed Game
sleep 0.3
[ "$("$grab" count 200 30 40)" -eq 0 ] || fail "the picture is on screen before the launch"
xdotool key Return
# The launch shows its command line before it waits for the emulator.
box=$(wait_command_box) || { shot no-command-box; fail "no command line shown"; }
press "$box" Return
wizard=$(wait_window '^Snapshot Wizard$') || { shot no-wizard; fail "no snapshot wizard"; }
grep -qF "$roms/pvsneslib_hello_world.sfc" "$work/launched" || fail "the stand-in did not get the game"
shot wizard
use_first_snapshot "$wizard"
cmp -s "$snaps/pvsneslib_hello_world.bmp" "$work/red.bmp" || fail "the first screenshot is not the snapshot"
expect_snapshot_shown
first_game                 # Hello_World
xdotool key Menu
sleep 0.5
xdotool key v              # "Sa&ve States" opens with its first emulator
sleep 0.5
xdotool key s              # "&Snes9X": its first entry is slot 0
sleep 0.5
shot save-states
xdotool key Return
sleep 1
[ -e "$saves/pvsneslib_hello_world.000" ] && fail "the save-state menu did not offer the state"
[ -e "$XDG_DATA_HOME/Trash/files/pvsneslib_hello_world.000" ] || fail "the state is not in the trash"
exit_program
echo "journey 4 done"

# 5. Export as text, then (the format kept from the last time) as HTML.
exports="$work/exports"
mkdir -p "$exports"
set_key Folders 'Export%20Folder' "$exports/"
export_list() { # file name
    press "$main" alt+o
    sleep 0.5
    xdotool key e
    sleep 0.3
    xdotool key l
    window=$(wait_window '^Export Game List$') || fail "no export window"
    press "$window" alt+e
    dialog=$(wait_other '^Export Game List$' "$window") || fail "no save dialog"
    press "$dialog" ctrl+a
    type_text "$exports/$1"
    xdotool key Return
    box=$(wait_box "$main") || fail "no export message"
    press "$box" Return
    sleep 0.5
    press "$window" alt+c
    sleep 0.5
}
start_program
export_list list.txt
exit_program
set_key 'Export%20Prefs' optFileFormat 1
start_program
export_list list.html
exit_program
for caption in "Hello_World" "Renamed Game" "Accuracysnes-Hi"; do
    grep -qF "$caption" "$exports/list.txt" || fail "$caption not in the text export"
    grep -qF "$caption" "$exports/list.html" || fail "$caption not in the HTML export"
done
head -n1 "$exports/list.html" | grep -q '^<html><head>' || fail "the HTML export is not a page"
grep -qF '<td>Hello_World</td>' "$exports/list.html" || fail "no table cell for a game in the HTML export"
grep -q '^File Count: ' "$exports/list.txt" || fail "no file count in the text export"
echo "journey 5 done"
echo "PASS"
