# Sourced by the end-to-end scripts: starts Xvfb on the first display no
# other server holds, which the server picks and reports itself
# (-displayfd), so parallel runs never share or wait for a display. The
# server does not reset when its last client leaves (-noreset): a program
# started in the moment of a reset could not connect. Sets `display` and
# `xvfb_pid`; extra arguments go to Xvfb.
start_private_display() {
  local answer number _
  answer="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset "$@" 3>"$answer" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    # A whole line: the server has its display and takes connections.
    if read -r number <"$answer"; then
      rm -f "$answer"
      display=":$number"
      return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$answer"
  echo "Xvfb did not start"
  return 1
}

# Ends a process the script started, by its id ("" is nothing to end). A
# killed process makes `wait` fail; that must not cut a clean-up short.
stop_process() {
  [[ -n "$1" ]] || return 0
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Prints the player's window once it has settled (the window system may
# replace the first one while the player takes its shape): the same window
# must answer twice with a real size. Fails when the player `$1` ends or
# no window settles within 15 seconds.
settled_window() {
  local window="" found geometry settled=0 _
  for _ in $(seq 150); do
    kill -0 "$1" 2>/dev/null || { echo "the program ended before its window appeared" >&2; return 1; }
    found="$(DISPLAY=$display xdotool search --onlyvisible --name '^(.* - )?Bramble$' 2>/dev/null | head -n 1 || true)"
    geometry="$(DISPLAY=$display xdotool getwindowgeometry --shell "$found" 2>/dev/null || true)"
    if [[ -n "$found" && "$found" == "$window" && "$geometry" == *WIDTH=* && "$geometry" != *WIDTH=1$'\n'* ]]; then
      settled=$((settled + 1))
      if (( settled >= 2 )); then echo "$window"; return 0; fi
    else
      settled=0
    fi
    window="$found"
    sleep 0.1
  done
  echo "no window settled within 15 seconds" >&2
  return 1
}
