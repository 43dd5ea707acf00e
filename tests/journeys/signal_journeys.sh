#!/bin/sh
# The real program under Xvfb told to end (SIGTERM, as a logout does) at the moments a user cannot
# answer for it, and an owner lock that is not a lock:
#   1. during a waiting launch, started with Enter and with a double click: the session is saved at
#      once, and when the emulator ends the program ends cleanly (status 0, no owner lock left);
#   2. while a start-up notice (a settings file that could not be read) is open: saved and ended;
#   3. a FIFO where the owner lock goes: a question at once (no hang); No ends, Yes starts with the
#      FIFO moved aside;
#   4. during a waiting launch whose emulator is then killed: no box about it holds the program;
#   5. while a launch's message about a damaged archive is open: saved and ended at once.
#   signal_journeys.sh PATH_TO_CARTOBOX FIXTURE_ROMS
set -u
program=$1
fixtures=$2
. "$(dirname "$0")/common.sh"

start_xvfb
stand_in_folders
cp "$fixtures/pvsneslib_hello_world.sfc" "$roms/"
# The emulator stand-in plays until the journey lets it end.
cat >"$emulator/snes9x.bat" <<EOF
echo "\$@" >"$work/launched"
while [ ! -e "$work/release" ]; do sleep 0.1; done
EOF
# Waits for the program's end (at most 30 s) and sets status to its exit status.
await_end() {
    for _ in $(seq 300); do
        if ! kill -0 "$1" 2>/dev/null || grep -q '^State:.*zombie' "/proc/$1/status" 2>/dev/null; then
            wait "$1"
            status=$?
            app_pid=""
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# 1. SIGTERM during play, the game started with Enter, then with a double click.
for how in enter double-click; do
    write_stand_in_store
    rm -f "$work/launched" "$work/release"
    start_program
    pid=$app_pid
    if [ "$how" = enter ]; then
        press "$main" Home Return
    else
        xdotool windowfocus --sync "$main" 2>/dev/null || true
        xdotool mousemove --window "$main" 60 92 click --repeat 2 --delay 80 1
    fi
    box=$(wait_command_box) || { shot no-command-box; fail "$how: no command line shown"; }
    press "$box" Return
    for _ in $(seq 100); do [ -e "$work/launched" ] && break; sleep 0.1; done
    [ -e "$work/launched" ] || fail "$how: the emulator was not started"
    kill -TERM "$pid"
    # Saved at once, while the emulator still plays.
    for _ in $(seq 100); do grep -q 'pvsneslib_hello_world.sfc="Hello_World' "$ini" && break; sleep 0.1; done
    grep -q 'pvsneslib_hello_world.sfc="Hello_World' "$ini" || { cat "$ini" "$work/program.log"; fail "$how: the session was not saved during play"; }
    kill -0 "$pid" 2>/dev/null || fail "$how: the program ended before its emulator"
    touch "$work/release"
    await_end "$pid" || fail "$how: the program did not end after its emulator"
    [ "$status" = 0 ] || { cat "$work/program.log"; fail "$how: the program ended with status $status"; }
    [ -e "$ini.owner" ] && fail "$how: the owner lock was left behind"
done
echo "journey 1 done"

# 2. SIGTERM while the notice of an unreadable settings file is open.
rm -f "$ini"
mkdir -p "$ini"
"$program" >>"$work/program.log" 2>&1 &
app_pid=$!
pid=$app_pid
main=$(wait_window "$main_title") || fail "no main window before the notice"
box=$(wait_box "$main") || { shot no-notice; fail "no notice of the unreadable settings file"; }
kill -TERM "$pid"
await_end "$pid" || { shot notice-held; fail "SIGTERM was held by the start-up notice"; }
[ "$status" = 0 ] || fail "the program ended with status $status"
[ -f "$ini" ] || fail "nothing was saved"
ls "$ini".unreadable-* >/dev/null 2>&1 || fail "the unreadable settings were not kept aside"
[ -e "$ini.owner" ] && fail "the owner lock was left behind"
echo "journey 2 done"

# 4. SIGTERM during play, then the emulator is killed (as at a logout): no box about the emulator
#    holds the program; it ends, saved.
write_stand_in_store
rm -f "$work/launched" "$work/release"
start_program
pid=$app_pid
press "$main" Home Return
box=$(wait_command_box) || { shot no-command-box-4; fail "journey 4: no command line shown"; }
press "$box" Return
for _ in $(seq 100); do [ -e "$work/launched" ] && break; sleep 0.1; done
[ -e "$work/launched" ] || fail "journey 4: the emulator was not started"
kill -TERM "$pid"
for _ in $(seq 100); do grep -q 'pvsneslib_hello_world.sfc="Hello_World' "$ini" && break; sleep 0.1; done
pkill -KILL -f "$emulator/snes9x.bat"
await_end "$pid" || { shot failure-box-held; fail "journey 4: a box about the killed emulator held the program"; }
[ "$status" = 0 ] || fail "journey 4: the program ended with status $status"
[ -e "$ini.owner" ] && fail "journey 4: the owner lock was left behind"
echo "journey 4 done"

# 5. SIGTERM while a launch's archive message is open (a damaged zip): saved and ended at once.
roms="$work/roms-zip"
mkdir -p "$roms"
printf 'PK\003\004 this is no zip' >"$roms/Damaged Game.zip"
write_stand_in_store
start_program
pid=$app_pid
press "$main" Home Return
box=$(wait_box "$main") || { shot no-archive-message; fail "journey 5: no message about the damaged zip"; }
kill -TERM "$pid"
await_end "$pid" || { shot archive-message-held; fail "journey 5: the program stayed up after SIGTERM with the archive message open"; }
[ "$status" = 0 ] || fail "journey 5: the program ended with status $status"
[ -e "$ini.owner" ] && fail "journey 5: the owner lock was left behind"
echo "journey 5 done"
roms="$work/roms"

# 3. A FIFO in the owner lock's place: asked at once; No ends with status 1, Yes starts.
mkfifo "$ini.owner"
"$program" >>"$work/program.log" 2>&1 &
app_pid=$!
pid=$app_pid
box=$(wait_box none) || { shot no-lock-question; fail "no question about the lock (a hang?)"; }
press "$box" alt+n
await_end "$pid" || fail "No did not end the program"
[ "$status" = 1 ] || fail "No ended with status $status"
[ -p "$ini.owner" ] || fail "the FIFO was touched after No"
"$program" >>"$work/program.log" 2>&1 &
app_pid=$!
box=$(wait_box none) || fail "no question about the lock the second time"
press "$box" alt+y
main=$(wait_window "$main_title") || { shot no-main-after-takeover; fail "no main window after taking the lock over"; }
ls -d "$ini".owner.aside-* >/dev/null 2>&1 || fail "the FIFO was not moved aside"
[ -f "$ini.owner" ] || fail "the lock was not taken"
exit_program
echo "journey 3 done"
echo "PASS"
