# Sourced by the tests of installed copies, after private_display.sh and
# with the display started. check_installed_copy PROGRAM FOLDER HOME
# [RUNNER...] runs the installed PROGRAM, whose files lie in FOLDER, with
# HOME as its home (through RUNNER, e.g. setpriv, when given): it must show
# the default player and end with its Exit button, and its settings must
# land in HOME/config/bramble/ and nowhere in FOLDER. See below for
# check_installed_back_ends.
#
# It also makes the test's folder `tmp` and sets the EXIT trap that stops
# the program and the display and removes that folder.
player_pid=""
xvfb_pid=""
tmp="$(mktemp -d)"
end_installed_copy_test() {
  stop_process "$player_pid"
  stop_process "$xvfb_pid"
  rm -rf "$tmp"
}
trap end_installed_copy_test EXIT

check_installed_copy() {
  local program=$1 folder=$2 home=$3
  shift 3
  env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    DISPLAY="$display" SDL_AUDIODRIVER=dummy BRAMBLE_LOG=stderr "$@" "$program" &
  player_pid=$!

  local window
  window="$(settled_window "$player_pid")" || return 1
  eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$window")"
  [[ "$WIDTH" == 420 && "$HEIGHT" == 324 ]] || {
    echo "the window is ${WIDTH}x$HEIGHT, not the default player's 420x324"; return 1; }

  # The default player's Exit button lies at (379, 22), 22 pixels square.
  DISPLAY=$display xdotool mousemove --sync $((X + 390)) $((Y + 33))
  sleep 0.4
  DISPLAY=$display xdotool mousedown 1
  sleep 0.2
  DISPLAY=$display xdotool mouseup 1
  local _
  for _ in $(seq 100); do kill -0 "$player_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$player_pid" 2>/dev/null; then echo "the Exit button did not end the installed copy"; return 1; fi
  wait "$player_pid" || true
  player_pid=""

  [[ -s "$home/config/bramble/setting.ini" ]] || { echo "no settings in the user's config folder"; return 1; }
  if find "$folder" -name setting.ini | grep -q .; then echo "settings written into the installed folder"; return 1; fi
}

# check_installed_back_ends BINDIR: the installed bramble-media finds every
# back-end module beside the installed program: an MP3 and a MIDI file
# through the graph (with FluidSynth's), a WAV through the stream sound
# (libsndfile's and SDL's), and a VP9 AVI, which the graph cannot decode,
# through FFmpeg's AVI reader.
check_installed_back_ends() {
  local bin=$1 media="$tmp/media" run file environment line
  mkdir -p "$media"
  ffmpeg -nostdin -loglevel error -y -f lavfi -i sine=d=1 -c:a libmp3lame "$media/tone.mp3"
  ffmpeg -nostdin -loglevel error -y -f lavfi -i sine=d=1 "$media/tone.wav"
  ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc=d=1:s=160x120:r=25 -c:v libvpx-vp9 -deadline realtime \
    -cpu-used 8 "$media/vp9.avi"
  # One note of a quarter second at 120 bpm.
  printf 'MThd\0\0\0\6\0\0\0\1\1\340MTrk\0\0\0\r\0\220<@\203\140\200<\0\0\377/\0' >"$media/note.mid"
  for run in "tone.mp3 graph" "note.mid graph" "tone.wav stream BRAMBLE_NO_GRAPH=1" "vp9.avi avi"; do
    read -r file backend environment <<<"$run"
    line="$(env -i PATH="$PATH" HOME="$tmp" SDL_AUDIODRIVER=dummy BRAMBLE_AUDIO_SINK=fakesink $environment \
      "$bin/bramble-media" info "$media/$file" 2>&1)" || true
    [[ "$line" == "{\"result\":0,\"backend\":\"$backend\","* ]] ||
      { echo "the installed bramble-media does not open $file through its $backend back end: $line"; return 1; }
  done
}
