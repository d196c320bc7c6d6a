# Sourced by the window tests: the processes they start, stopped in reverse order on exit
# (a program before the X server it draws on), polling instead of fixed sleeps, dumps of
# the window under test, and a virtual X server on a free display. The sourcing script defines `fail MESSAGE`.

pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
}
trap cleanup EXIT

# Dumps the window under test into the file $1; the sourcing script sets `wid` to the
# window's id once it has found it.
shot() { xwd -id "$wid" -silent -out "$1"; }

# Runs the command until it succeeds, for at most 20 seconds.
poll() {
  local deadline=$((SECONDS + 20))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.05
  done
}

# Starts Xvfb with a screen of SIZE (WxHxDEPTH) on a free display and points DISPLAY at it.
# The server does not reset when its last client leaves, so a program that reconnects finds it.
start_virtual_screen() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>display.txt 2>xvfb.err &
  pids+=($!)
  poll test -s display.txt || fail "Xvfb did not start: $(cat xvfb.err)"
  export DISPLAY=":$(head -n1 display.txt)"
}
