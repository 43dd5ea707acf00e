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
INI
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
# Select the game that has a snapshot.
DISPLAY=$display xdotool key --window "$window" Down
sleep 0.5
DISPLAY=$display "$grab" screen "$top/docs/screenshots/main.png"
echo "wrote docs/screenshots/main.png"
# The game menu on a right click, then its information window.
DISPLAY=$display xdotool mousemove --window "$window" 80 76 click 3
sleep 0.7
DISPLAY=$display "$grab" screen "$top/docs/screenshots/game-menu.png"
DISPLAY=$display xdotool key i
sleep 0.8
DISPLAY=$display "$grab" screen "$top/docs/screenshots/game-info.png"
DISPLAY=$display xdotool key Escape
echo "wrote docs/screenshots/game-menu.png and game-info.png"
QT_QPA_PLATFORM=offscreen "$grab" editor "$top/docs/screenshots/profile-editor.png"
mkdir -p "$work/shots"
QT_QPA_PLATFORM=offscreen "$grab" wizard "$top/docs/screenshots/snapshot-wizard.png" "$work/shots"
echo "wrote docs/screenshots/snapshot-wizard.png"
QT_QPA_PLATFORM=offscreen "$grab" export "$top/docs/screenshots/export.png"
QT_QPA_PLATFORM=offscreen "$grab" settings "$top/docs/screenshots/settings-emulators.png" 0
QT_QPA_PLATFORM=offscreen "$grab" settings "$top/docs/screenshots/settings-snapshots.png" 3
echo "wrote docs/screenshots/export.png, settings-emulators.png and settings-snapshots.png"
echo "wrote docs/screenshots/profile-editor.png"
