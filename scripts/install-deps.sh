#!/bin/sh
# Installs the Debian packages Cartobox needs to build, run and test; only the missing ones.
set -eu
packages="cmake g++ make pkg-config qt6-base-dev libqt6svg6 libzip-dev zip unzip xvfb xauth xdotool libbenchmark-dev hyperfine mednafen retroarch libretro-bsnes-mercury-balanced libsqlite3-dev sqlite3 procps dbus-daemon libarchive-dev 7zip libssl-dev zlib1g-dev dpkg-dev binutils libsdl2-dev python3 qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libmsgpack-cxx-dev librcheevos-dev"
# "fuzz": what make fuzz needs besides (clang with its libFuzzer and sanitizer runtimes).
[ "${1:-}" = "fuzz" ] && packages="clang libclang-rt-14-dev"
missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
echo "Installing:$missing"
$sudo apt-get update -qq || true
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
