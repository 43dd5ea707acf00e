#!/bin/sh
# The real program under Xvfb keeps a play history: a game played through a stand-in emulator
# for 3 s and marked favourite with Ctrl+D is, after a restart, the game of "Favourites" and of
# "Recently Played" (the first entries of the group selector), and the history database holds
# one play of about 3 s.
#   history_journey.sh PATH_TO_CARTOBOX FIXTURE_ROMS
set -u
program=$1
fixtures=$2
. "$(dirname "$0")/common.sh"

start_xvfb
history="$XDG_DATA_HOME/Cartobox/history.sqlite"
stand_in_folders
cp "$fixtures/accuracysnes-hirom.sfc" "$fixtures/pvsneslib_hello_world.sfc" "$roms/"
cat >"$emulator/snes9x.bat" <<EOF
for game; do :; done
echo "\$game" >"$work/launched"
sleep 3
EOF
write_stand_in_store
# Enter on the selected game, OK in its command-line box; waits for the stand-in's end.
play_selected() {
    rm -f "$work/launched"
    xdotool key Return
    box=$(wait_command_box) || { shot no-command-box; fail "no command line shown"; }
    press "$box" Return
    for _ in $(seq 100); do [ -e "$work/launched" ] && break; sleep 0.1; done
    [ -e "$work/launched" ] || fail "nothing was played"
    sleep 3.5
}
# The selector's entry at position (from the top), then the list's first game.
choose_entry() { # downs
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    xdotool mousemove --window "$main" 100 39 click 1
    sleep 0.5
    xdotool key Escape
    sleep 0.3
    xdotool key Home
    for _ in $(seq "$1"); do xdotool key Down; done
    sleep 0.5
    xdotool mousemove --window "$main" 60 92 click 1
    sleep 0.3
    xdotool key Home
    sleep 0.3
}

# Hello_World is the second game of "Ungrouped": played for 3 s, then marked favourite.
start_program
press "$main" Home Down
sleep 0.3
play_selected
grep -qF "$roms/pvsneslib_hello_world.sfc" "$work/launched" || fail "another game was played: $(cat "$work/launched")"
press "$main" ctrl+d
sleep 0.5
exit_program

start_program
shot history-lists
choose_entry 0
play_selected
grep -qF "$roms/pvsneslib_hello_world.sfc" "$work/launched" || fail "\"Favourites\" does not list the game: $(cat "$work/launched")"
choose_entry 1
play_selected
grep -qF "$roms/pvsneslib_hello_world.sfc" "$work/launched" || fail "\"Recently Played\" does not list the game: $(cat "$work/launched")"
exit_program

# The database, as sqlite3 reads it: three plays of about 3 s each, the favourite mark.
row=$(sqlite3 "$history" "SELECT file, favourite, plays, played_ms FROM games") || fail "the history cannot be read with sqlite3"
file=$(echo "$row" | cut -d'|' -f1); favourite=$(echo "$row" | cut -d'|' -f2)
plays=$(echo "$row" | cut -d'|' -f3); ms=$(echo "$row" | cut -d'|' -f4)
[ "$file" = pvsneslib_hello_world.sfc ] && [ "$favourite" = 1 ] && [ "$plays" = 3 ] || fail "history: $row"
[ "$ms" -ge 8500 ] && [ "$ms" -le 15000 ] || fail "three plays of about 3 s took $ms ms"
first=$(sqlite3 "$history" "SELECT length_ms FROM sessions ORDER BY id LIMIT 1")
[ "$first" -ge 2800 ] && [ "$first" -le 5000 ] || fail "the first play took $first ms"
echo "PASS"
