#!/usr/bin/env bash
# Whole-process figures of the player on a private virtual display (Xvfb
# :93, silent audio sink), one line per figure:
#   start to first painted frame, processor seconds over 10 s idle, over
#   20 s playing a 192 kbit/s MP3 and a 320x240 MPEG-4 AVI (with the X
#   server's share on separate lines), peak resident memory while playing
#   the MP3.
# Usage: bench/shell/shell_bench.sh [build folder]
# The program runs from a copy in a temporary folder, so the build's own
# setting.ini is never touched.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(cd "${1:-${BRAMBLE_BUILD_DIR:-$top/build}}" && pwd)"
display=":93"
[[ -x "$build/bramble" ]] || { echo "shell_bench: $build/bramble is not built" >&2; exit 1; }

if [[ -e "/tmp/.X${display#:}-lock" ]]; then
  echo "shell_bench: display $display is in use (see /tmp/.X${display#:}-lock)" >&2
  exit 1
fi

work="$(mktemp -d)"
xvfb_pid=""
player_pid=""
stop_all() {
  [[ -n "$player_pid" ]] && kill "$player_pid" 2>/dev/null && wait "$player_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
  return 0
}
trap stop_all EXIT

cp "$build/bramble" "$work/bramble"
ln -s "$build/player" "$work/player"
[[ -d "$build/skin" ]] && ln -s "$build/skin" "$work/skin"
ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=440:duration=40" -c:a libmp3lame -b:a 192k "$work/tone.mp3"
ffmpeg -loglevel error -y -f lavfi -i "testsrc=size=320x240:rate=25:duration=40" \
  -f lavfi -i "sine=frequency=330:duration=40" -c:v mpeg4 -q:v 5 -c:a libmp3lame -b:a 128k "$work/movie.avi"

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -retro >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done

ticks="$(getconf CLK_TCK)"
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
seconds() { awk -v t="$1" -v hz="$ticks" 'BEGIN { printf "%.3f", t / hz }'; }

# Starts the player (the arguments are its files); sets player_pid and
# start_s, the monotonic time just before the program's own start.
launch() {
  rm -f "$work/run.log"
  local stamp="$work/start.stamp"
  DISPLAY="$display" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy BRAMBLE_AUDIO_SINK="fakesink sync=true" \
    BRAMBLE_LOG="$work/run.log" \
    python3 -c 'import os, sys, time
open(sys.argv[1], "w").write("%.6f" % time.monotonic())
os.execv(sys.argv[2], sys.argv[2:])' "$stamp" "$work/bramble" "$@" &
  player_pid=$!
  for _ in $(seq 100); do
    grep -q "first frame painted" "$work/run.log" 2>/dev/null && break
    sleep 0.05
  done
  start_s="$(cat "$stamp")"
}

finish() {
  kill "$player_pid" 2>/dev/null && wait "$player_pid" 2>/dev/null || true
  player_pid=""
}

# Processor seconds of the player and of the X server over a period.
measure() {
  local period="$1" p0 x0
  p0="$(cpu_ticks "$player_pid")"
  x0="$(cpu_ticks "$xvfb_pid")"
  sleep "$period"
  if [[ ! -e "/proc/$player_pid/stat" ]]; then
    echo "shell_bench: the player ended early; its log:" >&2
    tail -n 5 "$work/run.log" >&2
    exit 1
  fi
  player_cpu="$(seconds $(( $(cpu_ticks "$player_pid") - p0 )))"
  x_cpu="$(seconds $(( $(cpu_ticks "$xvfb_pid") - x0 )))"
}

launch
painted="$(sed -n 's/.*first frame painted at monotonic \([0-9.]*\) s.*/\1/p' "$work/run.log" | head -n 1)"
if [[ -n "$painted" ]]; then
  awk -v a="$start_s" -v b="$painted" 'BEGIN { printf "start to first painted frame: %.3f s\n", b - a }'
else
  echo "start to first painted frame: not seen (see the log)"
fi
sleep 1
measure 10
echo "idle, 10 s: player $player_cpu CPU s"
echo "idle, 10 s: X server $x_cpu CPU s"
finish

launch "$work/tone.mp3"
sleep 1
measure 20
echo "MP3 192 kbit/s, 20 s: player $player_cpu CPU s"
echo "MP3 192 kbit/s, 20 s: X server $x_cpu CPU s"
echo "MP3 playing: peak resident memory $(awk '/VmHWM/ {printf "%.1f MB", $2 / 1024}' "/proc/$player_pid/status")"
finish

launch "$work/movie.avi"
sleep 1
measure 20
echo "AVI 320x240 MPEG-4, 20 s: player $player_cpu CPU s"
echo "AVI 320x240 MPEG-4, 20 s: X server $x_cpu CPU s"
echo "AVI playing: peak resident memory $(awk '/VmHWM/ {printf "%.1f MB", $2 / 1024}' "/proc/$player_pid/status")"
finish
