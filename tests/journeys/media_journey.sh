#!/bin/sh
# The real program under Xvfb in a fresh home that holds a scraped cover,
# ~/ES-DE/downloaded_media/snes/covers/<game>.png, of one colour, and no snapshot: the main
# window shows that colour for the game.
#   media_journey.sh PATH_TO_CARTOBOX PATH_TO_GRAB_HELPER FIXTURE_ROMS
set -u
program=$1
grab=$2
fixtures=$3
. "$(dirname "$0")/common.sh"

start_xvfb
roms="$work/roms"
mkdir -p "$roms" "$HOME/ES-DE/downloaded_media/snes/covers" "$(dirname "$ini")"
cp "$fixtures/pvsneslib_hello_world.sfc" "$roms/"
QT_QPA_PLATFORM=offscreen "$grab" solid "$HOME/ES-DE/downloaded_media/snes/covers/pvsneslib_hello_world.png" 30 160 90 || fail "no picture"
cat >"$ini" <<EOF
[Folders]
Snapshot%20Folder=$work/snapshots/

[Folders%5CGame%20Folders]
00=$roms/
EOF
mkdir -p "$work/snapshots"
start_program
press "$main" Home
shown=0
for _ in $(seq 50); do
    shown=$("$grab" count 30 160 90)
    [ "$shown" -ge 50000 ] && break
    sleep 0.2
done
[ "$shown" -ge 50000 ] || { shot no-cover; fail "the cover is not shown ($shown pixels)"; }
exit_program
[ -z "$(ls "$work/snapshots")" ] || fail "a picture was copied into the snapshot folder"
echo "PASS"
