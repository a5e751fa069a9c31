#!/usr/bin/env bash
# scripts/run on a machine without a display: it must say so, leave a
# screenshot of the player and stop the virtual display it started.
set -euo pipefail
source="${BRAMBLE_SOURCE_DIR:?}"
build="${BRAMBLE_BUILD_DIR:?}"
rm -f "$build/screenshot.png"
locks_before="$(ls /tmp/.X96-lock /tmp/.X97-lock 2>/dev/null || true)"

output="$(env -u DISPLAY -u WAYLAND_DISPLAY BRAMBLE_BUILD_DIR="$build" "$source/scripts/run" 2>&1)" || {
  echo "scripts/run failed:"; echo "$output"; exit 1; }
echo "$output"

grep -q "no display" <<<"$output" || { echo "it does not say that there is no display"; exit 1; }
grep -q "$build/screenshot.png" <<<"$output" || { echo "it does not say where the screenshot is"; exit 1; }
picture="$(identify -format '%m %w %h' "$build/screenshot.png")"
read -r format width height <<<"$picture"
[[ "$format" == PNG ]] && (( width >= 300 && height >= 60 )) || { echo "no PNG of the player: $format $width $height"; exit 1; }
# The player's plum body is in the picture (the virtual display alone is grey).
colours="$(convert "$build/screenshot.png" -format %c histogram:info:- | wc -l)"
(( colours > 50 )) || { echo "the screenshot shows no player ($colours colours)"; exit 1; }
# The virtual display it started is gone again.
[[ "$(ls /tmp/.X96-lock /tmp/.X97-lock 2>/dev/null || true)" == "$locks_before" ]] || { echo "Xvfb is still running"; exit 1; }
echo "first run without a display: ok"
