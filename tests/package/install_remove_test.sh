#!/usr/bin/env bash
# The Debian package, end to end, leaving this system as it was: cpack
# builds it from the build folder, apt finds its dependencies, dpkg
# installs it into a throwaway root, where the installed program runs, its
# players and corner pictures draw as the build folder's do and its
# settings go to the user's config folder; removing it leaves nothing.
set -euo pipefail
players_tests="$(dirname "${BASH_SOURCE[0]}")/../players"
source "$players_tests/private_display.sh"
source "$players_tests/installed_copy.sh"
build="${BRAMBLE_BUILD_DIR:?}"
fail() { echo "$1"; [[ -z "${2:-}" ]] || cat "$2"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 || fail "cpack failed:" "$tmp/cpack.log"
debs=("$tmp"/out/bramble_*.deb)
deb="${debs[0]}"
[[ -s "$deb" ]] || fail "cpack made no bramble_VERSION_ARCH.deb"

# Every dependency is a package this system has or can install.
apt-get install --simulate --no-install-recommends "$deb" >"$tmp/apt.log" 2>&1 ||
  fail "apt cannot satisfy the package's dependencies:" "$tmp/apt.log"

# A root of its own with an empty package database; dpkg needs to be root
# to set the files' owners, which fakeroot pretends for anybody else.
root="$tmp/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg_in_root() {
  local as=()
  [[ "$(id -u)" == 0 ]] || as=(fakeroot)
  "${as[@]}" dpkg --root="$root" --log=/dev/null --force-not-root --force-depends --force-script-chrootless "$@" \
    >"$tmp/dpkg.log" 2>&1 || fail "dpkg $* failed:" "$tmp/dpkg.log"
}
dpkg_in_root --install "$deb"

version="$(dpkg-deb --field "$deb" Version)"
[[ "$("$root/usr/bin/bramble" --version)" == "bramble $version" ]] || fail "the installed bramble is not version $version"

# The installed players are the build folder's (in the folders' order,
# which the file system decides), and each draws as there, with each
# corner picture.
players_of() { "$1/bramble-skin" list "$2" | grep -o '{[^}]*}' | sort; }
players="$(players_of "$root/usr/bin" "$root/usr/lib/bramble")"
[[ "$players" == "$(players_of "$build" "$build")" ]] ||
  fail "the installed players differ from the build folder's: $players"
mapfile -t folders < <(grep -o '"folder":"[^"]*"' <<<"$players" | cut -d'"' -f4)
(( ${#folders[@]} == 3 )) || fail "not the three shipped players: $players"
for folder in "${folders[@]}"; do
  # Nothing is made at load in a folder where users cannot write: every
  # picture the layout names is in the folder or in its archive.
  player="$root/usr/lib/bramble/player/$folder"
  layout="$("$root/usr/bin/bramble-skin" check "$player")" || fail "the installed $folder does not read: $layout"
  for image in $(grep -o '"images":\[[^]]*\]' <<<"$layout" | grep -o '"[^"]*"' | tr -d '"' | grep -v '^images$'); do
    [[ -e "$player/$image" ]] ||
      { [[ -e "$player.dat" ]] && "$root/usr/bin/bramble-pack" list "$player.dat" | grep -qi "\"name\":\"$image\""; } ||
      fail "the installed $folder lacks $image"
  done
  for corner in berry.bmp leaf.vxa; do
    "$root/usr/bin/bramble-skin" render "$root/usr/lib/bramble/player/$folder" "$tmp/installed.bmp" \
      --skin-image "$root/usr/lib/bramble/skin/$corner"
    "$build/bramble-skin" render "$build/player/$folder" "$tmp/built.bmp" --skin-image "$build/skin/$corner"
    cmp -s "$tmp/installed.bmp" "$tmp/built.bmp" || fail "the installed $folder with $corner draws otherwise"
  done
done

check_installed_back_ends "$root/usr/bin"
start_private_display
mkdir -p "$tmp/home"
check_installed_copy "$root/usr/bin/bramble" "$root" "$tmp/home"

# Removal takes every installed file and folder; the settings stay home.
dpkg_in_root --remove bramble
left="$(find "$root" -mindepth 1 -not -path "$root/var" -not -path "$root/var/lib" -not -path "$root/var/lib/dpkg*")"
[[ -z "$left" ]] || fail "left behind after removal: $left"
[[ -s "$tmp/home/config/bramble/setting.ini" ]] || fail "the removal took the user's settings"
echo "package install and remove: ok"
