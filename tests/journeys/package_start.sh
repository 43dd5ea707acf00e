#!/bin/sh
# Builds the Debian package, unpacks it into a temporary folder and starts the program from
# there under Xvfb: it must find its own libraries and its desktop files must be in place.
#   package_start.sh BUILD_FOLDER
set -u
build=$1
work=$(mktemp -d)
xvfb_pid=""; app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/pkg" >/dev/null 2>&1) || fail "cpack failed"
deb=$(ls "$work"/pkg/*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || fail "no package built"
dpkg-deb -x "$deb" "$work/root" || fail "the package does not unpack"
root="$work/root/usr"
for file in bin/cartobox share/applications/org.cartobox.Cartobox.desktop \
            share/icons/hicolor/scalable/apps/org.cartobox.Cartobox.svg \
            share/metainfo/org.cartobox.Cartobox.metainfo.xml; do
    [ -e "$root/$file" ] || fail "missing $file"
done

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" TMPDIR="$work"
unset QT_QPA_PLATFORM LD_LIBRARY_PATH
mkdir -p "$HOME"
"$root/bin/cartobox" >"$work/out.txt" 2>&1 &
app_pid=$!
for _ in $(seq 300); do
    id=$(xdotool search --name '^Cartobox$' 2>/dev/null | head -n1)
    [ -n "$id" ] && break
    kill -0 "$app_pid" 2>/dev/null || { cat "$work/out.txt"; fail "the unpacked program did not start"; }
    sleep 0.1
done
[ -n "$id" ] || fail "no main window"
echo "PASS"
