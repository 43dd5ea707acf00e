# Sourced by the journey scripts: a temporary folder, a private Xvfb display, a private HOME and
# configuration, the clean-up of both at exit, and helpers that drive the program's windows.
# Sets work, DISPLAY, ini (the settings file) and app_pid.
work=$(mktemp -d)
journeys=$(cd "$(dirname "$0")" && pwd)
xvfb_pid=""; app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

start_xvfb() {
    # A free display, reported by Xvfb itself.
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$work/display")"
    export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" TMPDIR="$work"
    # The emulators installed on this machine stay out unless a journey asks for them.
    mkdir -p "$work/no-emulators"
    export CARTOBOX_EMULATOR_ROOT="$work/no-emulators"
    unset QT_QPA_PLATFORM
    # The exit status is checked: the D-Bus library's own buffer is not the program's leak.
    export LSAN_OPTIONS="suppressions=$journeys/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
    mkdir -p "$HOME"
    ini="$XDG_CONFIG_HOME/Cartobox/Cartobox.ini"
}

# The folders of a journey that plays through a stand-in emulator: roms (the game folder),
# emulator (its launch files), the saves and the settings file's folder.
stand_in_folders() {
    roms="$work/roms"
    emulator="$work/emu"
    mkdir -p "$roms" "$emulator" "$work/saves" "$(dirname "$ini")"
}

# A settings file whose Snes9X slot plays the launch file in $emulator (saves in $work/saves)
# and whose one game folder is $roms; Snes9X is the default emulator.
write_stand_in_store() {
    mkdir -p "$(dirname "$ini")" "$work/saves"
    cat >"$ini" <<EOF
[Folders]
Snes9X="$emulator/;$work/saves/;"

[Folders%5CGame%20Folders]
00=$roms/

[Settings]
DefaultEmulator=Snes9X
EOF
}

# With JOURNEY_SHOTS set to a folder, the screen is saved there at the steps that take a shot
# (with the script's grab helper).
shot() { [ -n "${JOURNEY_SHOTS:-}" ] && "$grab" screen "$JOURNEY_SHOTS/$1.png"; return 0; }

# Window helpers over xdotool. Titles are patterns; the main window's title carries the version.
main_title='^Cartobox [0-9]'
wait_window() { # title pattern -> window id
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
# A visible window of that title other than the one given.
wait_other() { # title pattern, window id
    for _ in $(seq 300); do
        for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
            [ "$id" != "$2" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}
# A question box: a visible window titled like the program, other than the main window.
wait_box_once() {
    for id in $(xdotool search --onlyvisible --name '^Cartobox$' 2>/dev/null); do
        [ "$id" != "$1" ] && { echo "$id"; return 0; }
    done
    return 1
}
wait_box() {
    for _ in $(seq 300); do
        wait_box_once "$1" && return 0
        sleep 0.1
    done
    return 1
}
# The box with a game's command line before it starts ("Play" and the game's caption).
wait_command_box() { wait_window '^Play '; }
wait_exit() {
    for _ in $(seq 300); do kill -0 "$app_pid" 2>/dev/null || { app_pid=""; return 0; }; sleep 0.1; done
    return 1
}
# Focuses a window (there is no window manager to do it), then sends keys.
press() { # window, keys...
    w=$1; shift
    xdotool windowfocus --sync "$w" 2>/dev/null || true
    sleep 0.3
    xdotool key --clearmodifiers "$@"
}
# Types text into the focused window.
type_text() { xdotool type --delay 15 "$1"; }
# Starts the program and waits for its main window; sets app_pid and main.
start_program() {
    "$program" "$@" >>"$work/program.log" 2>&1 &
    app_pid=$!
    main=$(wait_window "$main_title") || fail "no main window"
    sleep 1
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
exit_program() {
    choose_exit "$main" || fail "the Exit item could not be chosen"
    wait_exit || fail "Exit did not end the program"
}
# In the snapshot wizard that is up: "Use Snapshot" on the first picture, which uses it at once
# (no question, no message); the wizard closes itself when no picture is left, else it is closed
# here. Then the main window must show the picture (200 30 40, as the journeys draw it) over at
# least a snapshot's worth of pixels. Uses the script's own shot and grab.
use_first_snapshot() { # wizard window
    press "$1" alt+u
    sleep 1
    xdotool search --onlyvisible --name '^Confirm$' >/dev/null 2>&1 && { shot use-question; fail "Use Snapshot asked a question"; }
    xdotool search --onlyvisible --name '^Snapshot Wizard$' >/dev/null 2>&1 && press "$1" alt+c
    sleep 0.5
}
expect_snapshot_shown() {
    shown=$("$grab" count 200 30 40)
    [ "$shown" -ge 50000 ] || { shot no-snapshot; fail "the main window does not show the snapshot ($shown pixels)"; }
}
