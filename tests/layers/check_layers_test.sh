#!/usr/bin/env bash
# scripts/check-layers against planted breaches: a copy of src/ and of the
# link graph gets one breach at a time (a file of src/, or a library's line
# of the graph); the check must fail and name it. The copy as it is must
# pass.
#
#   check_layers_test.sh SOURCE LAYERS
set -euo pipefail
source_dir="${1:?}"
layers="${2:?}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/scripts"
cp "$source_dir/scripts/check-layers" "$tmp/scripts/"
cp -R "$source_dir/src" "$tmp/src"
check() { bash "$tmp/scripts/check-layers" "$tmp/layers.txt"; }
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

cp "$layers" "$tmp/layers.txt"
if ! output="$(check 2>&1)"; then fail "the tree as it is: $output"; fi

# NAME | file: src/WHERE gets TEXT, or link: the graph gets the line TEXT |
# WHERE | TEXT (printf %b: \t is a tab) | what the check must say.
cases="
upward          | file | kit/base/planted.cpp | #include \"ui/playlist_file.h\"       | src/kit/base/planted.cpp includes ui/playlist_file.h: kit may not use ui
dot_dot         | file | media/planted.cpp    | #include \"../../ui/playlist_file.h\" | src/media/planted.cpp includes \"../../ui/playlist_file.h\": name a header from src/, without .. segments
dot_dot_inside  | file | skin/planted.cpp     | #include \"skin/../ui/player_wnd.h\"  | src/skin/planted.cpp includes \"skin/../ui/player_wnd.h\": name a header from src/
spaced          | file | kit/base/planted.h   | # include \"ui/playlist_file.h\"      | src/kit/base/planted.h includes ui/playlist_file.h: kit may not use ui
tabbed          | file | formats/planted.h    | \t#\tinclude\t\"kit/file/file.h\"     | src/formats/planted.h includes kit/file/file.h: formats may not use kit
platform        | file | skin/planted.cpp     | #include <gst/gst.h>                 | src/skin/planted.cpp includes <gst/gst.h>: GStreamer belongs in kit/graph
platform_spaced | file | media/planted.cpp    | \t #  include  <QWidget>             | src/media/planted.cpp includes <QWidget>: Qt belongs in
system          | file | ui/planted.cpp       | #include <dlfcn.h>                   | src/ui/planted.cpp includes <dlfcn.h>: above the kit only the C++ library's headers
system_settings | file | app/settings/planted.cpp | #include <sys/mman.h>            | src/app/settings/planted.cpp includes <sys/mman.h>: above the kit only
unreadable      | file | app/planted.cpp      | #include PLANTED_HEADER              | src/app/planted.cpp: an include this check cannot read
plain_name      | link |                      | bramble_planted\tsrc/kit/zip\tbramble_kit_base zip\t                        | bramble_planted links zip by its plain name
plain_path      | link |                      | bramble_planted\tsrc/kit/avi\t/usr/lib/libavformat.so\t                     | bramble_planted links /usr/lib/libavformat.so by its plain name
plain_flag      | link |                      | bramble_planted\tsrc/ui\t-lSDL2\t                                           | bramble_planted links -lSDL2 by its plain name
upward_link     | link |                      | bramble_planted\tsrc/kit/base\tbramble_ui\t                                 | bramble_planted (src/kit/base) links bramble_ui (src/ui)
platform_link   | link |                      | bramble_planted\tsrc/skin\tQt6::Widgets\t                                   | bramble_planted (src/skin) links Qt6::Widgets
module_platform | link |                      | bramble_planted\tsrc/kit/zip\tPkgConfig::LIBZIP\t                           | bramble_planted links PkgConfig::LIBZIP: only a back-end module (bramble_module) may
passed_on       | link |                      | bramble_planted\tsrc/kit/qtwindow\tQt6::Gui\tQt6::Gui                       | bramble_planted passes Qt6::Gui on (link it PRIVATE)
"
trim() { local text="$1"; text="${text#"${text%%[! ]*}"}"; REPLY="${text%"${text##*[! ]}"}"; }
while IFS='|' read -r name kind where text expected; do
  trim "$name"; name="$REPLY"
  [[ -n "$name" ]] || continue
  trim "$kind"; kind="$REPLY"
  trim "$where"; where="$REPLY"
  trim "$text"; text="$REPLY"
  trim "$expected"; expected="$REPLY"
  cp "$layers" "$tmp/layers.txt"
  planted=""
  if [[ "$kind" == file ]]; then
    planted="$tmp/src/$where"
    printf '%b\n' "$text" >"$planted"
  else
    printf '%b\n' "$text" >>"$tmp/layers.txt"
  fi
  if output="$(check 2>&1)"; then
    fail "$name: the check passed"
  elif ! grep -qF -- "check-layers: $expected" <<<"$output"; then
    fail "$name: expected \"$expected\", got: $output"
  fi
  [[ -z "$planted" ]] || rm "$planted"
done <<<"$cases"

if ((failures > 0)); then exit 1; fi
echo "check-layers self-test: every planted breach is caught, the tree passes"
