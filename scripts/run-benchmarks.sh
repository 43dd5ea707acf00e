#!/bin/sh
# Runs every benchmark of a build folder; each prints its ratio against its reference.
set -u
build=${1:-build}
status=0
for program in "$build"/bench/bench_*; do
    [ -f "$program" ] && [ -x "$program" ] || continue
    "$program" || status=1
done
exit $status
