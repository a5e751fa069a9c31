#!/bin/sh
# Whole-process CPU seconds of playing a 60 s MP3 to its end: bramble-media
# (the player's own media facade, silent real-time sink) next to
# gst-launch-1.0's playbin into fake sinks, in the same run.
#   bench/media/cpu_vs_playbin.sh [BUILD_DIR]
set -eu
build=${1:-build}
tool="$build/bramble-media"
[ -x "$tool" ] || { echo "no $tool: build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mp3="$work/minute.mp3"
ffmpeg -nostdin -v error -y -f lavfi -i "sine=f=440:d=60" -ac 2 -c:a libmp3lame -b:a 192k "$mp3"

# user+sys seconds of one command, from GNU time's output
cpu() {
  /usr/bin/time -f "%U %S %e" -o "$work/time" "$@" >/dev/null 2>&1
  awk '{ printf "cpu %.2f s (user %.2f, sys %.2f), wall %.1f s\n", $1 + $2, $1, $2, $3 }' "$work/time"
}

rounds=${ROUNDS:-3}
echo "60 s MP3, 192 kbit/s stereo, played to the end; $rounds rounds, interleaved"
round=1
while [ "$round" -le "$rounds" ]; do
  printf "round %d bramble-media play (silent sink):   " "$round"
  BRAMBLE_AUDIO_SINK="fakesink sync=true" cpu "$tool" play "$mp3"
  printf "round %d bramble-media play (default sink):  " "$round"
  cpu "$tool" play "$mp3"
  printf "round %d gst-launch-1.0 playbin (fake sinks): " "$round"
  cpu gst-launch-1.0 -q playbin "uri=file://$mp3" audio-sink="fakesink sync=true" video-sink="fakesink sync=true"
  round=$((round + 1))
done
