#!/usr/bin/env bash
# An installed copy, run by a user who cannot write to its folder: it
# shows the default player, and its settings go to the user's config folder.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/private_display.sh"
build="${BRAMBLE_BUILD_DIR:?}"
tmp="$(mktemp -d)"
xvfb_pid=""
player_pid=""
cleanup() {
  stop_process "$player_pid"
  stop_process "$xvfb_pid"
  rm -rf "$tmp"
}
trap cleanup EXIT
chmod 755 "$tmp"

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
program="$tmp/prefix/bin/bramble"
[[ -x "$program" ]] || { echo "no bin/bramble in the installed copy"; exit 1; }
for file in share/applications/bramble.desktop share/icons/hicolor/scalable/apps/bramble.svg share/man/man1/bramble.1; do
  [[ -s "$tmp/prefix/$file" ]] || { echo "not installed: $file"; exit 1; }
done

mkdir -p "$tmp/home"
runner=()
if [[ "$(id -u)" == 0 ]]; then
  # root writes anywhere; an ordinary user is what this is about.
  chown nobody:nogroup "$tmp/home"
  runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
  chmod -R a-w "$tmp/prefix"
fi

start_private_display

env -i PATH="$PATH" HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/config" XDG_DATA_HOME="$tmp/home/data" \
  DISPLAY=$display SDL_AUDIODRIVER=dummy BRAMBLE_LOG=stderr "${runner[@]}" "$program" &
player_pid=$!

window="$(settled_window "$player_pid")" || exit 1
eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$window")"
[[ "$WIDTH" == 420 && "$HEIGHT" == 324 ]] || { echo "the window is ${WIDTH}x$HEIGHT, not the default player's 420x324"; exit 1; }

# The default player's Exit button lies at (379, 22), 22 pixels square.
DISPLAY=$display xdotool mousemove --sync $((X + 390)) $((Y + 33))
sleep 0.4
DISPLAY=$display xdotool mousedown 1
sleep 0.2
DISPLAY=$display xdotool mouseup 1
for _ in $(seq 100); do kill -0 "$player_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$player_pid" 2>/dev/null; then echo "the Exit button did not end the installed copy"; exit 1; fi
wait "$player_pid" || true
player_pid=""

[[ -s "$tmp/home/config/bramble/setting.ini" ]] || { echo "no settings in the user's config folder"; exit 1; }
if find "$tmp/prefix" -name setting.ini | grep -q .; then echo "settings written into the installed folder"; exit 1; fi
echo "installed copy for a user who cannot write to it: ok"
