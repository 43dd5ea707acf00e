#!/bin/sh
# The real program with Debian's real RetroArch (bsnes-mercury core) and mednafen under Xvfb and a
# session bus (dbus-run-session), as on a desktop:
#   1. RetroArch plays the game: F2 saves slot 0 and F8 takes a screenshot; when it ends, the
#      wizard offers that screenshot (from RetroArch's own folder) and it becomes the snapshot;
#      the save-state window (game menu > Save States > All Emulators...) lists the state, and
#      Enter on it moves it to the trash;
#   2. mednafen plays it: F5 saves a state under mednafen's hashed name, which the save-state
#      window lists and moves to the trash the same way;
#   3. mednafen plays a zipped game (its automatic state on): the state is named after the zip,
#      a name of the game's own, not after the game file inside; a DAT rename (cartobox --verify
#      ... --rename) takes it to the zip's new name, and mednafen reads it at the next play;
#   4. RetroArch plays a game with battery RAM and an IPS hack named like it: the hack's battery
#      save is its own ("Zeta.ips.srm"), and the original's stays as it was.
#   emulator_journeys.sh PATH_TO_CARTOBOX PATH_TO_GRAB_HELPER FIXTURE_ROMS
set -u
program=$1
grab=$2
fixtures=$3
. "$(dirname "$0")/common.sh"

retroarch=/usr/bin/retroarch
core=/usr/lib/x86_64-linux-gnu/libretro/bsnes_mercury_balanced_libretro.so
mednafen=/usr/games/mednafen
for file in "$retroarch" "$core" "$mednafen"; do
    [ -e "$file" ] || fail "$file is not installed (scripts/install-deps.sh installs it)"
done
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run this journey under dbus-run-session"
start_xvfb
unset CARTOBOX_EMULATOR_ROOT
roms="$work/My Games"
game=pvsneslib_hello_world
mkdir -p "$roms" "$(dirname "$ini")"
cp "$fixtures/$game.sfc" "$roms/"
md5=$(md5sum "$roms/$game.sfc" | cut -d' ' -f1)
cat >"$ini" <<EOF
[Emulator%20Programs]
Snes9X%20Program=$mednafen
Snes9X%20Kind=mednafen
Snes9X%20Label=Mednafen
ZSnes%20Program=$retroarch
ZSnes%20Kind=retroarch
ZSnes%20Label=RetroArch: bsnes mercury balanced
ZSnes%20Argument%201=-L
ZSnes%20Argument%202=$core

[Folders%5CGame%20Folders]
00=$roms/

[Settings]
DefaultEmulator=ZSnes
StateClickDeletes=1
EOF
set_key() { # key value (in [Settings])
    sed -i "s|^$1=.*|$1=$2|" "$ini"
}
# Enter on the game at Key (Home: the first), OK in the command-line box; sets child to the
# emulator's process.
play_at() { # key, program name
    press "$main" "$1" Return
    box=$(wait_command_box) || { shot no-command-box; fail "$2: no command line shown"; }
    press "$box" Return
    child=""
    for _ in $(seq 100); do
        child=$(pgrep -x "$2" -P "$app_pid" | head -n1)
        [ -n "$child" ] && break
        sleep 0.1
    done
    [ -n "$child" ] || { shot "no-$2"; cat "$work/program.log"; fail "$2 was not started"; }
}
# The first game, played a while.
play() { # program name
    play_at Home "$1"
    sleep 5
}
# A key to the emulator's window until what it makes is there (a starting emulator may miss the
# first presses); false when it never came.
press_until() { # window title pattern, key, file pattern
    w=""
    for _ in $(seq 100); do
        # By its title, else by its process (mednafen's window has no title).
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
        [ -n "$w" ] || w=$(xdotool search --pid "$child" 2>/dev/null | head -n1)
        [ -n "$w" ] && break
        sleep 0.1
    done
    [ -n "$w" ] || { shot no-emulator-window; fail "no window of the emulator"; }
    for _ in $(seq 10); do
        xdotool windowfocus --sync "$w" 2>/dev/null || true
        sleep 0.3
        xdotool key "$2"
        for _ in $(seq 20); do
            # shellcheck disable=SC2086
            ls $3 >/dev/null 2>&1 && return 0
            sleep 0.1
        done
    done
    return 1
}
wait_file() { # path
    for _ in $(seq 100); do [ -e "$1" ] && return 0; sleep 0.1; done
    return 1
}
# The save-state window from the game menu; Enter on its first file (the one the emulator saved).
trash_first_state() { # the state's file name
    press "$main" Home Menu
    sleep 0.5
    xdotool key v
    sleep 0.5
    xdotool key a
    window=$(wait_window '^Save States: ') || { shot no-save-state-window; fail "no save-state window"; }
    shot save-state-window
    press "$window" Return
    for _ in $(seq 50); do [ -e "$XDG_DATA_HOME/Trash/files/$1" ] && break; sleep 0.1; done
    [ -e "$XDG_DATA_HOME/Trash/files/$1" ] || { shot state-not-trashed; fail "the save-state window did not list $1 (or did not trash it)"; }
    press "$window" Escape
    sleep 0.5
}

# 1. RetroArch.
QT_QPA_PLATFORM=offscreen "$grab" solid "$work/unused.png" 1 2 3 >/dev/null 2>&1
start_program
play retroarch
press_until RetroArch F2 "$XDG_CONFIG_HOME/retroarch/states/$game.state" || { shot no-state; fail "RetroArch saved no state"; }
press_until RetroArch F8 "$XDG_CONFIG_HOME/retroarch/screenshots/$game-*.png" || { shot no-shot; fail "RetroArch took no screenshot"; }
kill -TERM "$child"
wizard=$(wait_window '^Snapshot Wizard$') || { shot no-wizard; cat "$work/program.log"; fail "no snapshot wizard for RetroArch's screenshot"; }
use_first_snapshot "$wizard"
[ -s "$XDG_DATA_HOME/Cartobox/snapshots/$game.png" ] || fail "RetroArch's screenshot is not the snapshot"
trash_first_state "$game.state"
exit_program
echo "journey 1 done"

# 2. mednafen: F5 saves slot 0 under its hashed name.
set_key DefaultEmulator Snes9X
start_program
play mednafen
state="$HOME/.mednafen/mcs/$game.$md5.mc0"
press_until Mednafen F5 "$state" || { shot no-mednafen-state; ls -R "$HOME/.mednafen" | head -20; fail "mednafen saved no state"; }
kill -TERM "$child"
sleep 2
trash_first_state "$game.$md5.mc0"
exit_program
echo "journey 2 done"

# 3. mednafen with a zipped game.
zipped="$work/Zipped"
mkdir -p "$zipped" "$work/member"
cp "$fixtures/$game.sfc" "$work/member/Inner Game.sfc"
(cd "$work/member" && zip -q "$zipped/Pack.zip" "Inner Game.sfc") || fail "zip could not make the game"
cat >"$ini" <<EOF
[Emulator%20Programs]
Snes9X%20Program=$mednafen
Snes9X%20Kind=mednafen
Snes9X%20Label=Mednafen
Snes9X%20Argument%201=-autosave
Snes9X%20Argument%202=1

[Folders%5CGame%20Folders]
00=$zipped/

[Settings]
DefaultEmulator=Snes9X
EOF
mcs="$HOME/.mednafen/mcs"
start_program
play mednafen
kill -TERM "$child"
wait_file "$mcs/Pack.$md5.mca" || { ls "$mcs"; fail "mednafen's state of the zipped game is not named after the zip"; }
[ -e "$mcs/Inner Game.$md5.mca" ] && fail "the zipped game was handed under its member's name"
sleep 2
exit_program
crc=$(gzip -c "$fixtures/$game.sfc" | tail -c8 | head -c4 | od -An -tx4 | tr -d ' \n')
sha1=$(sha1sum "$fixtures/$game.sfc" | cut -d' ' -f1)
size=$(stat -c %s "$fixtures/$game.sfc")
cat >"$work/snes.dat" <<EOF
<?xml version="1.0"?>
<datafile>
  <header><name>Nintendo - Super Nintendo Entertainment System</name></header>
  <game name="Hello World (World)"><description>Hello World (World)</description>
    <rom name="Hello World (World).sfc" size="$size" crc="$crc" md5="$md5" sha1="$sha1"/></game>
</datafile>
EOF
"$program" --verify "$work/snes.dat" --rename >"$work/rename.out" 2>&1 || { cat "$work/rename.out"; fail "the DAT rename failed"; }
[ -e "$zipped/Hello World (World).zip" ] || { cat "$work/rename.out"; fail "the zip was not renamed"; }
[ -e "$mcs/Hello World (World).$md5.mca" ] || { ls "$mcs"; cat "$work/rename.out"; fail "the state did not follow the zip's new name"; }
[ -e "$mcs/Pack.$md5.mca" ] && fail "the state stayed under the old name"
# What mednafen opens to read in its state folder while it plays.
: >"$work/opened"
python3 "$journeys/watch_reads.py" "$mcs" "$work/opened" &
watcher=$!
sleep 0.5
start_program
play mednafen
kill "$watcher"
grep -qxF "Hello World (World).$md5.mca" "$work/opened" || { cat "$work/opened"; fail "mednafen did not read the state under the new name"; }
kill -TERM "$child"
sleep 2
exit_program
echo "journey 3 done"

# 4. RetroArch with an IPS hack named like its game: battery saves apart.
hacks="$work/Hacks"
mkdir -p "$hacks"
cp "$fixtures/accuracysnes-hirom.sfc" "$hacks/Zeta.sfc"
# One byte of the header's title changed: the same memory map, another game to RetroArch.
printf 'PATCH\000\377\300\000\001ZEOF' >"$hacks/Zeta.ips"
cat >"$ini" <<EOF
[Emulator%20Programs]
ZSnes%20Program=$retroarch
ZSnes%20Kind=retroarch
ZSnes%20Label=RetroArch: bsnes mercury balanced
ZSnes%20Argument%201=-L
ZSnes%20Argument%202=$core

[Folders%5CGame%20Folders]
00=$hacks/

[Settings]
DefaultEmulator=ZSnes
EOF
srm="$XDG_CONFIG_HOME/retroarch/saves"
# RetroArch writes the battery save when it ends.
start_program
# The list shows "*Zeta.ips" first and the original last.
play_at End retroarch
sleep 5
kill -TERM "$child"
wait_file "$srm/Zeta.srm" || { ls -R "$XDG_CONFIG_HOME/retroarch" | head -30; fail "RetroArch wrote no battery save for the original"; }
sleep 2
before=$(md5sum "$srm/Zeta.srm" | cut -d' ' -f1)
play_at Home retroarch
sleep 5
kill -TERM "$child"
wait_file "$srm/Zeta.ips.srm" || { ls "$srm"; fail "the hack has no battery save of its own"; }
sleep 2
[ "$(md5sum "$srm/Zeta.srm" | cut -d' ' -f1)" = "$before" ] || fail "the hack's play changed the original's battery save"
exit_program
echo "journey 4 done"
echo "PASS"
