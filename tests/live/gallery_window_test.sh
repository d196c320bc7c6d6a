#!/usr/bin/env bash
# The gallery in a real window, used as a user would: on a virtual X server it clicks a check
# box, holds a key down in the numeric editor and types a number into it, drags a slider,
# double-clicks a value set and turns the wheel over the list box, then checks the effects
# in the gallery's event log and in dumps of the window, and that the last dump shows
# exactly the pixels the gallery painted.
#
#   gallery_window_test.sh GALLERY SCREENSHOT_PROBE WORK_DIR [PICTURE.png]
#
# PICTURE.png, when given, receives the last dump (the README's screenshot).
set -euo pipefail
here=$(dirname "$(realpath "$0")")
gallery=$(realpath "$1")
probe=$(realpath "$2")
work=$3
picture=${4:+$(realpath -m "$4")}
rm -rf "$work"
mkdir -p "$work"
cd "$work"

source "$here/virtual_screen.sh"

fail() {
  echo "FAIL: $*" >&2
  [ -f log.txt ] && sed 's/^/  log: /' log.txt >&2
  [ -s gallery.err ] && sed 's/^/  gallery: /' gallery.err >&2
  exit 1
}

logged() { grep -qsx -- "$1" log.txt; }

# --- A virtual X server on a free display ------------------------------------------------
start_virtual_screen 1280x1024x24

# --- The gallery, live ---------------------------------------------------------------------
"$gallery" --interactive --event-log --out final.png >log.txt 2>gallery.err &
gallery_pid=$!
pids+=($gallery_pid)
poll logged ready || fail "the gallery did not show its window"
find_window() { wid=$(xdotool search --name '^Quorvel Panes gallery$' 2>/dev/null | head -n1); [ -n "$wid" ]; }
poll find_window || fail "no window named 'Quorvel Panes gallery'"

# The rectangle "L T R B" of a pane in the window, from the log's "pane" lines.
rect() { awk -v n="$1" '$1 == "pane" && $2 == n { print $3, $4, $5, $6; exit }' log.txt; }
# The name of the first pane whose class matches a pattern.
first_pane() { awk -v p="$1" '$1 == "pane" && $2 ~ p { print $2; exit }' log.txt; }
differs() { local a=$1 b=$2; shift 2; "$probe" "$a" --differs "$b" $@; }
# Dumps the window into $1 until the pane's rectangle differs from the dump $2.
shows_change() {
  local out=$1 before=$2 name=$3
  shot "$out" && differs "$out" "$before" $(rect "$name")
}
click_at() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }

for pane in CP3DCheckBox#1 CPNumericEditor#1 CPHorizontalSlider#1 CPHorizontalBarGauge#1; do
  [ -n "$(rect "$pane")" ] || fail "the log gives no place for $pane"
done
shot start.xwd

# --- A click on the check box ("Bold", off) checks it --------------------------------------
read -r l t r b <<<"$(rect CP3DCheckBox#1)"
click_at $((l + 8)) $(((t + b) / 2))
poll logged "event CP3DCheckBox#1 clicked true" || fail "the check box did not say it was checked"
poll shows_change box.xwd start.xwd CP3DCheckBox#1 || fail "the check box looks the same"

# --- Held down, the Up key repeats: the numeric editor counts up from 250 ------------------
read -r l t r b <<<"$(rect CPNumericEditor#1)"
click_at $((l + 10)) $(((t + b) / 2))
xdotool keydown Up
repeated=no
if poll logged "event CPNumericEditor#1 valueChanged 253"; then repeated=yes; fi
xdotool keyup Up
[ $repeated = yes ] || fail "holding Up did not repeat"

# --- A number typed into the numeric editor ------------------------------------------------
xdotool type --delay 30 42
poll logged "event CPNumericEditor#1 valueChanged 42" || fail "the numeric editor did not take 42"
poll shows_change number.xwd start.xwd CPNumericEditor#1 || fail "the numeric editor looks the same"

# --- The slider's thumb dragged from 65 to 40 -----------------------------------------------
# The thumb's left edge stands 2 + value * 175 / 100 pixels into the slider: 115 at 65. Held
# 10 pixels in and let go at 82, it stands at 72, which is 40.
read -r l t r b <<<"$(rect CPHorizontalSlider#1)"
y=$(((t + b) / 2))
xdotool mousemove --window "$wid" $((l + 125)) "$y" mousedown 1 \
        mousemove --window "$wid" $((l + 100)) "$y" \
        mousemove --window "$wid" $((l + 82)) "$y" mouseup 1
poll logged "event CPHorizontalSlider#1 valueChanged 40" || fail "the slider did not go to 40"
poll shows_change gauge.xwd start.xwd CPHorizontalBarGauge#1 || fail "the bar gauge did not follow"

# --- A double click on a value set's cell, by the host's rule of time and distance ---------
read -r l t r b <<<"$(rect CPValueSet#1)"
xdotool mousemove --window "$wid" $((l + 12)) $((t + 12)) click --repeat 2 --delay 80 1
poll logged "event CPValueSet#1 doubleClickSelect 1 @ 1" || fail "no double click on the value set"

# --- The wheel over the list box scrolls it ------------------------------------------------
list=$(first_pane 'ListBox#1$')
if [ -z "$list" ]; then
  echo "SKIP (wheel step): the gallery shows no list box"
else
  read -r l t r b <<<"$(rect "$list")"
  click_at $(((l + r) / 2)) $(((t + b) / 2))
  poll shows_change focused.xwd start.xwd "$list" || fail "the list box did not take the click"
  shot before-wheel.xwd
  xdotool mousemove --window "$wid" $(((l + r) / 2)) $(((t + b) / 2)) click 5 click 5 click 5
  poll shows_change wheel.xwd before-wheel.xwd "$list" || fail "the wheel did not scroll $list"
fi

# --- Quiet, then the last dump against the gallery's own picture ---------------------------
settled() { shot last.xwd && ! differs last.xwd previous.xwd 0 0 100000 100000 || { cp last.xwd previous.xwd; false; }; }
shot previous.xwd
poll settled || fail "the window does not settle"
kill -TERM "$gallery_pid"
wait "$gallery_pid" || fail "the gallery ended with status $?"
"$probe" last.xwd --same final.png || fail "the window does not show what the gallery painted"
[ -z "$picture" ] || "$probe" last.xwd --png "$picture"
echo "PASS: check box, key repeat, typing, slider, double click${list:+, wheel on $list};" \
     "the window shows the painted pixels"
