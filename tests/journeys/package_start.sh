#!/bin/sh
# Builds the Debian package, unpacks it into a temporary folder and starts the program from
# there under Xvfb: it must find its own libraries and its desktop files must be in place.
#   package_start.sh BUILD_FOLDER
set -u
build=$1
. "$(dirname "$0")/common.sh"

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

# No link for building against our libraries in a runtime package.
ls "$root"/lib*/*.so "$root"/lib/*/*.so 2>/dev/null | grep -q . && fail "unversioned .so links in the package: $(ls "$root"/lib*/*.so "$root"/lib/*/*.so 2>/dev/null)"
# Every library the program and its own libraries link comes with a package the .deb depends on
# (or is in the package itself).
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//; s/|.*//')
for object in "$root/bin/cartobox" $(ls "$root"/lib*/*.so.* "$root"/lib/*/*.so.* 2>/dev/null); do
    for needed in $(objdump -p "$object" | awk '/NEEDED/ {print $2}'); do
        inside=""
        for own in "$root"/lib*/"$needed" "$root"/lib/*/"$needed"; do [ -e "$own" ] && inside=1; done
        [ -n "$inside" ] && continue
        path=$(LD_LIBRARY_PATH="$(dirname "$(ls "$root"/lib*/libVornlib.so.1 "$root"/lib/*/libVornlib.so.1 2>/dev/null | head -n1)")" \
               ldd "$object" | awk -v n="$needed" '$1 == n {print $3}')
        [ -n "$path" ] || fail "$needed, linked by $(basename "$object"), is not found"
        owner=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null | head -n1 | cut -d: -f1)
        [ -n "$owner" ] || owner=$(dpkg -S "$path" 2>/dev/null | head -n1 | cut -d: -f1)
        [ -n "$owner" ] || fail "no package provides $path ($needed)"
        echo "$depends" | grep -qx "$owner" || fail "$needed (package $owner), linked by $(basename "$object"), is not in Depends: $(dpkg-deb -f "$deb" Depends)"
    done
done

start_xvfb
unset LD_LIBRARY_PATH
"$root/bin/cartobox" >"$work/out.txt" 2>&1 &
app_pid=$!
for _ in $(seq 300); do
    id=$(xdotool search --name '^Cartobox [0-9]' 2>/dev/null | head -n1)
    [ -n "$id" ] && break
    kill -0 "$app_pid" 2>/dev/null || { cat "$work/out.txt"; fail "the unpacked program did not start"; }
    sleep 0.1
done
[ -n "$id" ] || fail "no main window"
# The title, the package and the metadata all name the version of the build.
version=$(dpkg-deb -f "$deb" Version)
[ "$(xdotool getwindowname "$id")" = "Cartobox $version" ] || fail "title \"$(xdotool getwindowname "$id")\" is not of version $version"
grep -q "release version=\"$version\"" "$root/share/metainfo/org.cartobox.Cartobox.metainfo.xml" || fail "metadata of another version"
echo "PASS"
