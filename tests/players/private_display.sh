# Sourced by the end-to-end scripts: starts Xvfb on the first free one of
# the displays :96 and :97, waiting for one to come free (other checkouts
# may be running these tests at the same time). Sets `display` and
# `xvfb_pid`; extra arguments go to Xvfb.
start_private_display() {
  local attempt number
  for attempt in $(seq 600); do
    for number in 96 97; do
      [[ -e "/tmp/.X$number-lock" ]] && continue
      Xvfb ":$number" -screen 0 640x480x24 -nolisten tcp "$@" >/dev/null 2>&1 &
      xvfb_pid=$!
      if wait_for_display ":$number"; then
        display=":$number"
        return 0
      fi
      kill "$xvfb_pid" 2>/dev/null || true
      wait "$xvfb_pid" 2>/dev/null || true
      xvfb_pid=""
    done
    sleep 0.1
  done
  echo "no free display among :96 and :97"
  return 1
}

# True once our Xvfb answers on the display; false when it gave up (another
# server won the display first).
wait_for_display() {
  local _
  for _ in $(seq 100); do
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    if [[ -S "/tmp/.X11-unix/X${1#:}" ]] && DISPLAY="$1" xdotool getdisplaygeometry >/dev/null 2>&1; then
      sleep 0.2
      kill -0 "$xvfb_pid" 2>/dev/null
      return
    fi
    sleep 0.1
  done
  return 1
}

# Prints the player's window once it has settled (the window system may
# replace the first one while the player takes its shape): the same window
# must answer twice with a real size. Fails when the player `$1` ends or
# no window settles within 15 seconds.
settled_window() {
  local window="" found geometry settled=0 _
  for _ in $(seq 150); do
    kill -0 "$1" 2>/dev/null || { echo "the program ended before its window appeared" >&2; return 1; }
    found="$(DISPLAY=$display xdotool search --onlyvisible --name '^Bramble$' 2>/dev/null | head -n 1 || true)"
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
