#!/bin/sh
# The real program with Debian's real RetroArch (bsnes-mercury core) and mednafen under Xvfb and a
# session bus (dbus-run-session), as on a desktop:
#   1. RetroArch plays the game: F2 saves slot 0 and F8 takes a screenshot; when it ends, the
#      wizard offers that screenshot (from RetroArch's own folder) and it becomes the snapshot;
#      the save-state window (game menu > Save States > All Emulators...) lists the state, and
#      Enter on it moves it to the trash;
#   2. mednafen plays it: F5 saves a state under mednafen's hashed name, which the save-state
#      window lists and moves to the trash the same way.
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
# Enter on the game, OK in the command-line box; sets child to the emulator's process.
play() { # program name
    press "$main" Home Return
    box=$(wait_box "$main") || { shot no-command-box; fail "$1: no command line shown"; }
    press "$box" Return
    child=""
    for _ in $(seq 100); do
        child=$(pgrep -x "$1" -P "$app_pid" | head -n1)
        [ -n "$child" ] && break
        sleep 0.1
    done
    [ -n "$child" ] || { shot "no-$1"; cat "$work/program.log"; fail "$1 was not started"; }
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
echo "PASS"
