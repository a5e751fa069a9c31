#!/usr/bin/env bash
# Every shipped player in the real program: a fresh installed copy is
# started once per player (chosen in its setting.ini, as the player menu
# leaves it), with a corner picture, and its window must take that
# player's size; then one run switches through all three from the popup
# menu's "Change player". Moss, shipped as an archive, makes its knob.vxa
# on the way (the installed copy's own is taken away for that).
# Screenshots are left in build/player-screenshots/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/private_display.sh"
build="${BRAMBLE_BUILD_DIR:?}"
tmp="$(mktemp -d)"
shots="$build/player-screenshots"
xvfb_pid=""
player_pid=""
stop_player() {
  stop_process "$player_pid"
  player_pid=""
}
cleanup() {
  stop_player
  stop_process "$xvfb_pid"
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "$*"; exit 1; }

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
program="$tmp/prefix/bin/bramble"
app="$(dirname "$(readlink -f "$program")")"
settings="$tmp/config/bramble/setting.ini"  # an installed copy's, for every user
mkdir -p "$(dirname "$settings")"
mkdir -p "$shots"

start_private_display -retro

run_player() {  # folder width height corner-picture
  printf '[skin]\r\nskin=%s\r\nplayer=%s\r\n' "$app/skin/$4" "$1" >"$settings"
  DISPLAY=$display SDL_AUDIODRIVER=dummy HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" "$program" &
  player_pid=$!
  local window
  window="$(settled_window "$player_pid")" || fail "$1: no window"
  DISPLAY=$display xdotool windowmove "$window" 16 16  # room for the desktop around it
  sleep 0.5
  eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$window")"
  local left=$(( X > 16 ? X - 16 : 0 )) top=$(( Y > 16 ? Y - 16 : 0 ))
  DISPLAY=$display import -window root -crop "$((WIDTH + 32))x$((HEIGHT + 32))+$left+$top" +repage "$shots/$1.png"
  echo "$1: ${WIDTH}x$HEIGHT at $X,$Y"
  [[ "$WIDTH" == "$2" && "$HEIGHT" == "$3" ]] || fail "$1: the window is ${WIDTH}x$HEIGHT, not $2x$3"
  stop_player
}

# Opens the popup menu at (x, y) of the window and picks entry `index` of
# "Change player", the eighth item, by keyboard.
choose_player() {  # window x y index
  eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$1")"
  DISPLAY=$display xdotool mousemove --sync $((X + $2)) $((Y + $3)) click 3
  sleep 0.5
  local keys=(Down Down Down Down Down Down Down Down Right)
  for _ in $(seq "$4"); do keys+=(Down); done
  for key in "${keys[@]}" Return; do DISPLAY=$display xdotool key "$key"; sleep 0.15; done
  sleep 0.7
}

run_player default 420 324 leaf.vxa
run_player compact 300 60 berry.bmp
rm "$app/player/moss/knob.vxa"
run_player moss 320 236 berry.bmp
moss_vxa_made=no
[[ -s "$app/player/moss/knob.vxa" ]] && moss_vxa_made=yes
# The same three from the menu, in the catalogue's order.
catalogue="$("$build/bramble-skin" list "$app")"
index_of() { python3 -c "import json,sys; print([p['folder'] for p in json.load(sys.stdin)].index('$1'))" <<<"$catalogue"; }
printf '[skin]\r\nplayer=default\r\n' >"$settings"
DISPLAY=$display SDL_AUDIODRIVER=dummy HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" "$program" &
player_pid=$!
window="$(settled_window "$player_pid")" || fail "no window"
DISPLAY=$display xdotool windowmove "$window" 16 16
sleep 0.5
from_x=20 from_y=200  # a spot of the current player's background
for target in "compact 300 60 10 30" "moss 320 236 10 120" "default 420 324 20 200"; do
  read -r folder width height next_x next_y <<<"$target"
  choose_player "$window" "$from_x" "$from_y" "$(index_of "$folder")"
  eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$window")"
  [[ "$WIDTH" == "$width" && "$HEIGHT" == "$height" ]] || fail "menu to $folder: the window is ${WIDTH}x$HEIGHT"
  echo "menu to $folder: ${WIDTH}x$HEIGHT"
  from_x=$next_x from_y=$next_y
done
stop_player
[[ "$moss_vxa_made" == yes ]] || fail "moss: knob.vxa was not made from the pair in moss.dat"
echo "every shipped player starts and switches from the menu: ok (screenshots in $shots)"
