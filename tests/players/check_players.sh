#!/usr/bin/env bash
# The shipped players as bramble-skin sees them: each layout reads with
# result 0 (Moss from player/moss.dat alone), the catalogue lists all
# three, and the default player's preview renders with its cut-out corners.
set -euo pipefail
build="${BRAMBLE_BUILD_DIR:?}"
skin="$build/bramble-skin"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "$*"; exit 1; }

check() {  # folder, then text the JSON must hold
  local json
  json="$("$skin" check "$1")" || fail "bramble-skin check $1 failed: $json"
  shift
  for want in "$@"; do grep -qF "$want" <<<"$json" || fail "check: no $want in $json"; done
}
check "$build/player/default" '"result":0' '"name":"Bramble"' '"window":[420,324]' '"movie":[50,60,320,180]'
check "$build/player/compact" '"result":0' '"name":"Compact"' '"window":[300,60]' '"movie":[0,0,0,0]'

list="$("$skin" list "$build")" || fail "bramble-skin list failed"
for folder in default compact; do
  grep -qF "\"folder\":\"$folder\"" <<<"$list" || fail "the catalogue lacks $folder: $list"
done

"$skin" render "$build/player/default" "$tmp/default.bmp" --mouse 200,150 || fail "render failed"
[[ "$(identify -format '%w %h' "$tmp/default.bmp")" == "420 324" ]] || fail "the preview is not 420x324"
# The cut-out corner is pure black; the body is not.
[[ "$(convert "$tmp/default.bmp" -alpha off -format '%[hex:p{0,0}]' info:-)" == 000000* ]] || fail "corner not black"
[[ "$(convert "$tmp/default.bmp" -alpha off -format '%[hex:p{20,200}]' info:-)" != 000000* ]] || fail "body is black"

check "$build/player/moss" '"result":0' '"name":"Moss"' '"window":[320,236]'
grep -qF '"folder":"moss"' <<<"$list" || fail "the catalogue lacks moss: $list"
# (Making Moss's knob.vxa from the archive is test_player_reading's.)
echo "shipped players: ok"
