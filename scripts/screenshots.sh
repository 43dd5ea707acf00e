#!/bin/sh
# Makes the README's screenshots under Xvfb with a library of sample games.
#   scripts/screenshots.sh [build folder]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
cmake --build "$build" -j2 --target cartobox cartobox_grab >/dev/null
work=$(mktemp -d)
trap 'kill $app $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Cartobox" "$work/roms/homebrew" "$work/roms/tests" "$work/snaps"
roms="$top/tests/rominfo/fixtures/roms"
cp "$roms/pvsneslib_hello_world.sfc" "$roms/pino_lorom-template.sfc" "$roms/opensnes_superfx_mandelbrot.sfc" \
   "$roms/undisbeliever_textbuffer-hello-world.sfc" "$work/roms/homebrew/"
cp "$roms/accuracysnes-hirom.sfc" "$roms/accuracysnes-pal.sfc" "$roms/gilyon_cputest-basic.sfc" \
   "$roms/absindx_SA1RamProtectionTest.sfc" "$work/roms/tests/"
grab="$build/scripts/cartobox_grab"
QT_QPA_PLATFORM=offscreen "$grab" picture "$work/snaps/pino_lorom-template.bmp" "Pino's LoROM Template"
# Covers another frontend scraped, for the games without a snapshot.
covers="$HOME/ES-DE/downloaded_media/snes/covers"
mkdir -p "$covers"
QT_QPA_PLATFORM=offscreen "$grab" cover "$covers/pvsneslib_hello_world.png" "Hello World" 40 110 190
QT_QPA_PLATFORM=offscreen "$grab" cover "$covers/accuracysnes-hirom.png" "Accuracy HiROM" 170 120 40
QT_QPA_PLATFORM=offscreen "$grab" cover "$covers/pino_lorom-template.png" "LoROM Template" 60 150 90
QT_QPA_PLATFORM=offscreen "$grab" cover "$covers/opensnes_superfx_mandelbrot.png" "Mandelbrot FX" 120 60 160
QT_QPA_PLATFORM=offscreen "$grab" cover "$covers/gilyon_cputest-basic.png" "65C816 Test" 200 170 60
QT_QPA_PLATFORM=offscreen "$grab" cover "$covers/accuracysnes-pal.png" "Accuracy PAL" 90 90 200
cat > "$XDG_CONFIG_HOME/Cartobox/Cartobox.ini" <<INI
[Folders]
Snapshot%20Folder=$work/snaps/

[Folders%5CGame%20Folders]
00=$work/roms/homebrew/
01=$work/roms/tests/

[Group%20List]
00=Demos
01=Test Cartridges

[Settings]
DefaultGroup=Ungrouped
MainForm="0;0;10500;6300;0"

[Emulator%20Programs]
Nlke%20Program=
Snes9X%20Program=/usr/bin/retroarch
Snes9X%20Kind=retroarch
Snes9X%20Label=RetroArch: bsnes mercury balanced
ZSnes%20Program=/usr/games/mednafen
ZSnes%20Kind=mednafen
ZSnes%20Label=Mednafen
INI
# What RetroArch's own database says of the games (in its default folder), for their facts.
mkdir -p "$XDG_CONFIG_HOME/retroarch/database/rdb"
python3 "$top/tests/journeys/write_rdb.py" "$XDG_CONFIG_HOME/retroarch/database/rdb/Nintendo - Super Nintendo Entertainment System.rdb" \
    "$work/roms/homebrew/pvsneslib_hello_world.sfc=Puzzle,4,1993,PVSnesLib" "$work/roms/homebrew/pino_lorom-template.sfc=Platform,2,1992,Pino" \
    "$work/roms/homebrew/opensnes_superfx_mandelbrot.sfc=Demo,1,1995,OpenSNES" "$work/roms/tests/accuracysnes-hirom.sfc=Racing,2,1994,AccuracySNES" \
    "$work/roms/tests/gilyon_cputest-basic.sfc=Educational,1,1991,Gilyon" "$work/roms/tests/accuracysnes-pal.sfc=Sports,4,1996,AccuracySNES"
# Saves of every game, as mednafen and RetroArch name them.
mkdir -p "$HOME/.mednafen/mcs" "$HOME/.mednafen/sav" "$XDG_CONFIG_HOME/retroarch/states"
for game in "$work"/roms/*/*.sfc; do
    base=$(basename "$game" .sfc)
    md5=$(md5sum "$game" | cut -d' ' -f1)
    for file in "$HOME/.mednafen/mcs/$base.$md5.mc0" "$HOME/.mednafen/mcs/$base.$md5.mc3" "$HOME/.mednafen/sav/$base.$md5.srm" \
                "$XDG_CONFIG_HOME/retroarch/states/$base.state" "$XDG_CONFIG_HOME/retroarch/states/$base.state.auto"; do
        printf 'save' >"$file"
    done
    QT_QPA_PLATFORM=offscreen "$grab" solid "$XDG_CONFIG_HOME/retroarch/states/$base.state.png" 60 120 200
done
# A play history: two favourites and a few plays, as the program records them.
mkdir -p "$XDG_DATA_HOME/Cartobox"
n=0
for game in "$work/roms/homebrew/pvsneslib_hello_world.sfc" "$work/roms/homebrew/pino_lorom-template.sfc" \
            "$work/roms/tests/accuracysnes-hirom.sfc"; do
    n=$((n + 1))
    sqlite3 "$XDG_DATA_HOME/Cartobox/history.sqlite" "CREATE TABLE IF NOT EXISTS games(id INTEGER PRIMARY KEY, sha1 TEXT NOT NULL UNIQUE,
        size INTEGER NOT NULL, folder TEXT NOT NULL, file TEXT NOT NULL, favourite INTEGER NOT NULL DEFAULT 0,
        plays INTEGER NOT NULL DEFAULT 0, played_ms INTEGER NOT NULL DEFAULT 0, unknown_plays INTEGER NOT NULL DEFAULT 0, last_played_ms INTEGER);
        INSERT INTO games(sha1, size, folder, file, favourite, plays, played_ms, last_played_ms)
        VALUES('$(sha1sum "$game" | cut -d' ' -f1)', $(stat -c %s "$game"), '$(dirname "$game")/', '$(basename "$game")',
               $((n % 2)), $n, $((n * 600000)), $(date +%s)000 - $n * 3600000);"
done
# A DAT made from some of the sample games (their real hashes; one marked a bad dump) and a game
# the collection lacks.
dat="$work/snes.dat"
{
    echo '<?xml version="1.0"?>'
    echo '<datafile><header><name>Nintendo - Super Nintendo Entertainment System</name></header>'
    for game in "$work/roms/homebrew/pvsneslib_hello_world.sfc" "$work/roms/homebrew/pino_lorom-template.sfc" \
                "$work/roms/tests/accuracysnes-hirom.sfc" "$work/roms/tests/gilyon_cputest-basic.sfc"; do
        name=$(basename "$game" .sfc | sed 's/_/ /g')
        status=""
        [ "$(basename "$game")" = gilyon_cputest-basic.sfc ] && status=' status="baddump"'
        echo "<game name=\"$name (World)\"><rom name=\"$name (World).sfc\" size=\"$(stat -c %s "$game")\" sha1=\"$(sha1sum "$game" | cut -d' ' -f1)\"$status/></game>"
    done
    echo '<game name="Some Game (USA)"><rom name="Some Game (USA).sfc" size="524288" sha1="0123456789abcdef0123456789abcdef01234567"/></game>'
    echo '</datafile>'
} >"$dat"
printf '\n[DAT%%20Files]\nDAT%%201=%s\n' "$dat" >>"$XDG_CONFIG_HOME/Cartobox/Cartobox.ini"
display=:97
Xvfb $display -screen 0 720x440x24 -noreset >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display "$build/cartobox" &
app=$!
for _ in $(seq 50); do
    DISPLAY=$display xdotool search --name '^Cartobox [0-9]' >/dev/null 2>&1 && break
    sleep 0.2
done
sleep 1
window=$(DISPLAY=$display xdotool search --name '^Cartobox [0-9]' | head -1)
DISPLAY=$display xdotool windowfocus --sync "$window"
# Select the game that has a snapshot (the sixth in the sorted list).
DISPLAY=$display xdotool key --window "$window" Down Down Down Down Down
sleep 0.5
DISPLAY=$display "$grab" screen "$top/docs/screenshots/main.png"
echo "wrote docs/screenshots/main.png"
# A game without a snapshot shows its scraped cover (the first in the sorted list).
DISPLAY=$display xdotool key --window "$window" Home
sleep 1
DISPLAY=$display "$grab" screen "$top/docs/screenshots/covers.png"
echo "wrote docs/screenshots/covers.png"
# The same games as a cover grid (View > Grid), then the list again.
DISPLAY=$display xdotool key --window "$window" ctrl+2
sleep 2
DISPLAY=$display "$grab" screen "$top/docs/screenshots/grid.png"
echo "wrote docs/screenshots/grid.png"
DISPLAY=$display xdotool key --window "$window" ctrl+1
sleep 0.5
DISPLAY=$display xdotool key --window "$window" Down Down Down Down Down
sleep 0.5
# The game menu on a right click, then its information window.
DISPLAY=$display xdotool mousemove --window "$window" 80 110 click 3
sleep 0.7
DISPLAY=$display "$grab" screen "$top/docs/screenshots/game-menu.png"
DISPLAY=$display xdotool key i
sleep 0.8
DISPLAY=$display "$grab" screen "$top/docs/screenshots/game-facts.png"
DISPLAY=$display xdotool key alt+h
sleep 0.5
DISPLAY=$display "$grab" screen "$top/docs/screenshots/game-info.png"
DISPLAY=$display xdotool key Escape
echo "wrote docs/screenshots/game-menu.png, game-facts.png and game-info.png"
# The group manager and the about box, each as its own window.
x() { DISPLAY=$display xdotool "$@"; }
shoot_window() { # title pattern, file
    for _ in $(seq 50); do
        id=$(x search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$id" ] && break
        sleep 0.1
    done
    sleep 0.5
    DISPLAY=$display "$grab" window "$top/docs/screenshots/$2" "$id"
    echo "wrote docs/screenshots/$2"
}
# The save-state window of that game: Save States > All Emulators... in its menu.
x mousemove --window "$window" 80 110 click 3; sleep 0.7
x key v; sleep 0.4; x key a
shoot_window '^Save States: ' save-states.png
x key Escape; sleep 0.5
x windowfocus --sync "$window"; x key alt+o; sleep 0.4; x key g
shoot_window '^Group Manager$' group-manager.png
x key alt+c; sleep 0.5
x windowfocus --sync "$window"; x key alt+h; sleep 0.4; x key a
shoot_window '^About Cartobox$' about.png
x key Return; sleep 0.5
# The group selector with the play-history lists above the groups.
x windowfocus --sync "$window"; x mousemove --window "$window" 100 39 click 1; sleep 0.7
DISPLAY=$display "$grab" screen "$top/docs/screenshots/history-lists.png"
echo "wrote docs/screenshots/history-lists.png"
x key Escape; sleep 0.4
# The search field in use.
x windowfocus --sync "$window"; x key ctrl+f; sleep 0.3
x type --delay 80 "hello"; sleep 0.6
DISPLAY=$display "$grab" screen "$top/docs/screenshots/search.png"
echo "wrote docs/screenshots/search.png"
x key Escape; sleep 0.4
# A game removed from the list, and the window that brings it back.
x windowfocus --sync "$window"
x mousemove --window "$window" 80 110 click 1 click 3; sleep 0.7
# Remove is the third entry from the bottom of the game menu.
x key Up Up Up Return; sleep 0.5
x key alt+o; sleep 0.4; x key r
shoot_window '^Removed Games$' removed-games.png
x key Escape; sleep 0.5
# The verification against the DAT, and its report; then the list with its marks.
x windowfocus --sync "$window"; x key alt+o; sleep 0.4; x key v
for _ in $(seq 50); do
    id=$(x search --onlyvisible --name '^Verify with DAT Files$' 2>/dev/null | head -1)
    [ -n "$id" ] && break
    sleep 0.1
done
x key alt+v; sleep 2
shoot_window '^Verify with DAT Files$' verify-report.png
x key Escape; sleep 0.5
DISPLAY=$display "$grab" screen "$top/docs/screenshots/verify-marks.png"
echo "wrote docs/screenshots/verify-marks.png"
kill $app; wait $app 2>/dev/null
# The first start: no game folder yet.
mv "$XDG_CONFIG_HOME/Cartobox/Cartobox.ini" "$work/Cartobox.ini.kept"
# Starts Cartobox, waits for its window, shoots the screen, ends it.
# Starts Cartobox (with variables for it: QT_FONT_DPI=...) and waits for its main window.
start_app() {
    env "$@" DISPLAY=$display "$build/cartobox" &
    app=$!
    for _ in $(seq 50); do
        x search --onlyvisible --name '^Cartobox [0-9]' >/dev/null 2>&1 && break
        sleep 0.2
    done
    sleep 1
}
shoot_start() { # picture, then variables for the program (QT_FONT_DPI=...)
    picture=$1
    shift
    start_app "$@"
    DISPLAY=$display "$grab" screen "$top/docs/screenshots/$picture"
    echo "wrote docs/screenshots/$picture"
    kill $app; wait $app 2>/dev/null
}
shoot_start first-start.png
# And with fonts one step larger.
shoot_start large-font-first-start.png QT_FONT_DPI=110
mv "$work/Cartobox.ini.kept" "$XDG_CONFIG_HOME/Cartobox/Cartobox.ini"
# In debug mode the event log shows what the start did.
DISPLAY=$display "$build/cartobox" /debug &
app=$!
sleep 2
x windowraise "$(x search --onlyvisible --name '^Event Log$' | head -1)"
shoot_window '^Event Log$' event-log.png
kill $app; wait $app 2>/dev/null
# Couch mode on a screen of a television's shape: cartobox --fullscreen, the second game chosen.
Xvfb :98 -screen 0 1280x720x24 -noreset >/dev/null 2>&1 &
tv=$!
sleep 1
DISPLAY=:98 "$build/cartobox" --fullscreen &
app=$!
sleep 3
DISPLAY=:98 xdotool key Right
sleep 1.5
DISPLAY=:98 "$grab" screen "$top/docs/screenshots/couch.png"
echo "wrote docs/screenshots/couch.png"
kill $app; wait $app 2>/dev/null
kill $tv
# The main window and the settings window in German.
start_app LANGUAGE=de
x windowfocus --sync "$(x search --onlyvisible --name '^Cartobox [0-9]' | head -1)"
x key Down Down Down Down Down; sleep 0.5
DISPLAY=$display "$grab" screen "$top/docs/screenshots/main-de.png"
echo "wrote docs/screenshots/main-de.png"
kill $app; wait $app 2>/dev/null
LANGUAGE=de QT_QPA_PLATFORM=offscreen "$grab" settings "$top/docs/screenshots/settings-general-de.png" 1
echo "wrote docs/screenshots/settings-general-de.png"
# A translation beside the game it patches: both listed, the patch's information window open.
mkdir -p "$work/roms/hacks"
cp "$roms/pino_lorom-template.sfc" "$work/roms/hacks/"
QT_QPA_PLATFORM=offscreen "$grab" bps "$work/roms/hacks/pino_lorom-template.sfc" \
    "$work/roms/hacks/Pino's LoROM Template (Translation).bps" 0x7FC0 "PINO'S TRANSLATION  "
cat >"$XDG_CONFIG_HOME/Cartobox/Cartobox.ini" <<INI
[Folders%5CGame%20Folders]
00=$work/roms/hacks/

[Settings]
MainForm="0;0;10500;6300;0"
INI
start_app
window=$(x search --onlyvisible --name '^Cartobox [0-9]' | head -1)
# The translation sorts before its base.
x windowfocus --sync "$window"; x key Home; sleep 0.8
DISPLAY=$display "$grab" screen "$top/docs/screenshots/hack.png"
echo "wrote docs/screenshots/hack.png"
x key Menu; sleep 0.7; x key i
shoot_window '^Game Information$' hack-info.png
x key Escape; sleep 0.3
kill $app; wait $app 2>/dev/null
QT_QPA_PLATFORM=offscreen "$grab" loading "$top/docs/screenshots/loading.png"
QT_QPA_PLATFORM=offscreen "$grab" editor "$top/docs/screenshots/profile-editor.png"
mkdir -p "$work/shots"
QT_QPA_PLATFORM=offscreen "$grab" wizard "$top/docs/screenshots/snapshot-wizard.png" "$work/shots"
QT_QPA_PLATFORM=offscreen "$grab" export "$top/docs/screenshots/export.png"
page=0
for name in emulators general folders snapshots spc media; do
    QT_QPA_PLATFORM=offscreen "$grab" settings "$top/docs/screenshots/settings-$name.png" $page
    page=$((page + 1))
done
echo "wrote docs/screenshots/loading.png, profile-editor.png, snapshot-wizard.png, export.png and settings-*.png"
# The same windows with fonts one step larger: each must still show its whole content.
mkdir -p "$work/shots-large"
QT_FONT_DPI=110 QT_QPA_PLATFORM=offscreen "$grab" wizard "$top/docs/screenshots/large-font-snapshot-wizard.png" "$work/shots-large"
QT_FONT_DPI=110 QT_QPA_PLATFORM=offscreen "$grab" settings "$top/docs/screenshots/large-font-settings-emulators.png" 0
echo "wrote docs/screenshots/large-font-*.png"
