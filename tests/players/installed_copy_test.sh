#!/usr/bin/env bash
# `cmake --install` into a prefix, run by whoever runs the tests with the
# installed folder writable (root in CI), and, when that is root, by an
# ordinary user too: each sees the default player, and the settings go to
# that user's config folder, never beside the installed program.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/private_display.sh"
source "$here/installed_copy.sh"
build="${BRAMBLE_BUILD_DIR:?}"
chmod 755 "$tmp"

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
program="$tmp/prefix/bin/bramble"
[[ -x "$program" ]] || { echo "no bin/bramble in the installed copy"; exit 1; }
for file in share/applications/bramble.desktop share/icons/hicolor/scalable/apps/bramble.svg \
    share/metainfo/invalid.bramble.Bramble.metainfo.xml share/doc/bramble/README.md \
    share/man/man1/{bramble,bramble-skin,bramble-pack,bramble-vxa,bramble-media}.1.gz \
    bin/{bramble-skin,bramble-pack,bramble-vxa,bramble-media}; do
  [[ -s "$tmp/prefix/$file" ]] || { echo "not installed: $file"; exit 1; }
done

check_installed_back_ends "$tmp/prefix/bin"
start_private_display
mkdir -p "$tmp/home"
check_installed_copy "$program" "$tmp/prefix" "$tmp/home"
if [[ "$(id -u)" == 0 ]]; then
  mkdir -p "$tmp/user"
  chown nobody:nogroup "$tmp/user"
  check_installed_copy "$program" "$tmp/prefix" "$tmp/user" setpriv --reuid=nobody --regid=nogroup --clear-groups
fi
echo "installed copy: ok"
