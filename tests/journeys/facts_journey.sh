#!/bin/sh
# Game facts from RetroArch's own database in a fresh home: retroarch.cfg names the database
# folder, and the .rdb there (written here in RetroArch's layout for this journey's own images)
# says what each game is. A field:value search typed into the real window names one game, and
# Enter plays it.
#   facts_journey.sh PATH_TO_CARTOBOX FIXTURE_ROMS
set -u
program=$1
grab=${GRAB:-}
fixtures=$2
. "$(dirname "$0")/common.sh"

start_xvfb
stand_in_folders
cp "$fixtures/accuracysnes-hirom.sfc" "$fixtures/pvsneslib_hello_world.sfc" "$fixtures/tepples_tellinglys.sfc" "$roms/"
cat >"$emulator/snes9x.bat" <<EOF
for game; do :; done
echo "\$game" >"$work/launched"
EOF
write_stand_in_store
mkdir -p "$XDG_CONFIG_HOME/retroarch" "$HOME/ra databases"
echo 'content_database_path = "~/ra databases"' >"$XDG_CONFIG_HOME/retroarch/retroarch.cfg"
python3 "$journeys/write_rdb.py" "$HOME/ra databases/Nintendo - Super Nintendo Entertainment System.rdb" \
    "$roms/accuracysnes-hirom.sfc=Racing,2,1994,Testing Works" "$roms/pvsneslib_hello_world.sfc=Puzzle,4,1993,Hello Games" \
    "$roms/tepples_tellinglys.sfc=Puzzle,1,1995,Tepples"

start_program
# The facts are read off the window's thread, in a moment; a search typed before they are in
# finds nothing and is typed again.
box=""
for attempt in $(seq 10); do
    sleep 1
    press "$main" ctrl+f
    type_text "players:4 genre:puzzle"
    sleep 0.5
    shot facts-search
    xdotool key Return
    for _ in $(seq 20); do
        box=$(xdotool search --onlyvisible --name '^Play ' 2>/dev/null | head -n1)
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] && break
done
[ -n "$box" ] || { cat "$work/program.log"; sqlite3 "$XDG_DATA_HOME/Cartobox/history.sqlite" "SELECT path, facts FROM game_facts" 2>&1; fail "the search by facts found no game to play"; }
found=$box
press "$found" Return
for _ in $(seq 100); do [ -e "$work/launched" ] && break; sleep 0.1; done
[ -e "$work/launched" ] || fail "nothing was played"
played=$(cat "$work/launched")
[ "$(basename "$played")" = "pvsneslib_hello_world.sfc" ] || fail "the search played another game: $played"
# The data set's facts were kept in the history database for the next start.
sqlite3 "$XDG_DATA_HOME/Cartobox/history.sqlite" "SELECT facts FROM game_facts WHERE path LIKE '%pvsneslib_hello_world.sfc'" |
    grep -q '"players":\["4","retroarch"\]' || fail "the facts were not kept"
sleep 1
exit_program
echo PASS
