#!/usr/bin/env bash
# The processor time the live gallery takes while nobody touches it: on a virtual X server,
# once the gallery says it is ready, its user and system time (from /proc/PID/stat) over
# SECONDS seconds of wall time (default 5).
#
#   bench/gallery_idle_cpu.sh build-release/examples/gallery/gallery [SECONDS]
set -euo pipefail
gallery=$(realpath "$1")
seconds=${2:-5}
work=$(mktemp -d)
pids=()
# The gallery goes before the X server it draws on.
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; wait "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
until [ -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"

"$gallery" --interactive --event-log >"$work/log" &
pid=$!
pids+=($pid)
until grep -qsx ready "$work/log"; do sleep 0.05; done

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
echo "idle gallery: $(( (after - before) * 1000 / hz )) ms of processor time in ${seconds} s" \
     "(clock ticks of $((1000 / hz)) ms)"
