#!/usr/bin/env bash
# The tutorial's delivery log in a real window, as the tutorial shows it: on a virtual X
# server, the tutorial's own command (examples/tutorial/live.sh) opens the window; a click on
# "Add delivery" must change the list box on the screen, and once the program is asked to
# stop it must print the rows with the one the click added (the slider's 10 crates).
#
#   tutorial_window_test.sh DELIVERIES SCREENSHOT_PROBE LIVE_SH WORK_DIR
set -euo pipefail
here=$(dirname "$(realpath "$0")")
deliveries=$(realpath "$1")
probe=$(realpath "$2")
live=$(realpath "$3")
work=$4
rm -rf "$work"
mkdir -p "$work/build"
cd "$work"
# The command runs from a project's folder whose build/ holds the program.
ln -s "$deliveries" build/deliveries

source "$here/virtual_screen.sh"

fail() {
  echo "FAIL: $*" >&2
  [ -s rows.txt ] && sed 's/^/  printed: /' rows.txt >&2
  [ -s deliveries.err ] && sed 's/^/  deliveries: /' deliveries.err >&2
  exit 1
}

start_virtual_screen 1024x768x24

# The shell runs the command as its child; the program is found by its window.
sh "$live" >rows.txt 2>deliveries.err &
pids+=($!)
find_window() { wid=$(xdotool search --onlyvisible --name '^Deliveries$' 2>/dev/null | head -n1); [ -n "$wid" ]; }
poll find_window || fail "no window named 'Deliveries'"
program=$(xdotool getwindowpid "$wid") || fail "the window names no process"
pids+=($program)

# The list box's rectangle in the window, as deliveries.cpp places it.
list_changed() { shot after.xwd && "$probe" after.xwd --differs before.xwd 16 96 444 236; }
# The window shows the panes once the first paint has reached the screen: the face of the
# button is grey.
painted() { shot before.xwd && [ "$("$probe" before.xwd --colour 24 262)" = C0C0C0 ]; }
poll painted || fail "the window shows nothing"

# The button "Add delivery" lies at 16 250 156 280.
xdotool mousemove --window "$wid" 80 265 click 1
poll list_changed || fail "the click on 'Add delivery' did not change the list box"

kill -TERM "$program"
poll test ! -e "/proc/$program" || fail "the program did not stop when asked"
expected="12/2/2026 Pears 12|12/7/2026 Apples 30|12/9/2026 Plums 8|12/14/2026 Apples 10|"
[ "$(tr '\n' '|' <rows.txt)" = "$expected" ] || fail "the rows printed are not the four expected"
echo "PASS: the delivery log opened its window, took a click and printed the new row"
