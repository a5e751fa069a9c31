#!/usr/bin/env python3
"""How closely Bramble draws the classic skins of Debian's
audacious-plugins-data, beside a peer that draws them whole.

    bench/classic/peer_agreement.py reference OUT [--skins DIR]
    bench/classic/peer_agreement.py compare REFERENCE BUILD [--keep DIR]

reference  runs the peer (Debian's audacious, in its classic skinned
           interface) on a private Xvfb with each skin of DIR (default
           /usr/share/audacious/Skins) in two states, and screenshots its
           three windows into OUT/SKIN/STATE-WINDOW.png:
             stopped  nothing open
             playing  a generated 10-minute MP3 ("Bramble - Reference
                      Tone", 128 kbit/s, 44.1 kHz stereo) at second 200
           The peer is installed by hand for this (apt-get install audacious
           audacious-plugins-data); the project does not depend on it.
compare    imports each skin of REFERENCE with BUILD's `bramble-skin import`,
           runs the player itself on a private Xvfb in the same states (the
           same file at the same second), its playlist window and its
           equalizer window shown as the peer's are, screenshots its windows
           and prints, per skin and window, how many
           of the compared pixels agree exactly. The moving parts are left
           out of the comparison: the song title, the time and, while
           playing, the visualiser. A window Bramble does not draw agrees
           nowhere. --keep keeps Bramble's pictures for a look.

Each PNG holds the window as the X server shows it; both programs draw the
skin at its own size (no double size).
"""
import argparse, os, shutil, subprocess, sys, tempfile, time

SKINS = '/usr/share/audacious/Skins'
STATES = ['stopped', 'playing']
WINDOWS = ['main', 'playlist', 'equalizer']
SEEK_S = 200
# Where the moving parts of the main window lie in a skin without hints:
# the title text, the time (minus sign and four digits) and the visualiser.
DEFAULT_PLACES = {'text': (111, 27, 154, 6), 'time': (36, 26, 63, 13), 'vis': (24, 43, 76, 16)}
HINTED = {'text': ('mainwinTextX', 'mainwinTextY', 'mainwinTextWidth', None),
          'time': ('mainwinNumber0X', 'mainwinNumber0Y', None, None),
          'vis': ('mainwinVisX', 'mainwinVisY', None, None)}


def run(command, **kwargs):
    return subprocess.run(command, check=True, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, **kwargs)


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shell'))
import side_by_side  # noqa: E402  (its private display)


class Sitting(side_by_side.Sitting):
    """The shell bench's private display, with a session bus of its own (the
    peer and the player are driven through it) and the desktop's folders in
    its home."""

    def __init__(self, work):
        super().__init__(work)
        bus = run(['dbus-daemon', '--session', '--fork', '--print-address=1', '--print-pid=1']).stdout.split()
        self.bus_pid = int(bus[1])
        self.env.update(XDG_CONFIG_HOME=self.home + '/.config', XDG_DATA_HOME=self.home + '/.local/share',
                        XDG_CACHE_HOME=self.home + '/.cache', DBUS_SESSION_BUS_ADDRESS=bus[0])

    def x(self, *command):
        return subprocess.run(list(command), env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              text=True).stdout

    def windows(self):
        """(id, name, x, y, width, height) of every mapped window larger than 10 x 10."""
        found = []
        for wid in self.x('xdotool', 'search', '--onlyvisible', '--name', '.').split():
            name = self.x('xdotool', 'getwindowname', wid).strip()
            geometry = dict(line.strip().split(': ') for line in
                            self.x('xdotool', 'getwindowgeometry', '--shell', wid).replace('=', ': ').splitlines()
                            if ': ' in line)
            w, h = int(geometry.get('WIDTH', 0)), int(geometry.get('HEIGHT', 0))
            if w > 10 and h > 10:
                found.append((wid, name, int(geometry['X']), int(geometry['Y']), w, h))
        return found

    def shoot(self, wid, out):
        self.x('import', '-window', wid, out)

    def close(self):
        os.kill(self.bus_pid, 15)
        super().close()


def make_tone(folder):
    tone = os.path.join(folder, 'tone.mp3')
    if not os.path.exists(tone):
        run(['ffmpeg', '-nostdin', '-loglevel', 'error', '-y', '-f', 'lavfi', '-i',
             'sine=frequency=440:sample_rate=44100:duration=600', '-ac', '2', '-c:a', 'libmp3lame', '-b:a', '128k',
             '-metadata', 'artist=Bramble', '-metadata', 'title=Reference Tone', '-metadata', 'album=Peers', tone])
    return tone


def wait_for(predicate, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    return None


def stop(process):
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


# --- the peer ---------------------------------------------------------------

def peer_registry(sitting):
    """The peer's plugin registry, made by one start, set to the skinned
    interface and a silent SDL output."""
    config = os.path.join(sitting.home, '.config', 'audacious')
    registry = os.path.join(config, 'plugin-registry')
    if not os.path.exists(registry):
        first = subprocess.Popen(['audacious', '-G'], env=sitting.env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        wait_for(lambda: os.path.exists(registry), 15)
        time.sleep(1)
        stop(first)
    lines, kind, path = open(registry).read().split('\n'), None, ''
    for i, line in enumerate(lines):
        word = line.split(' ', 1)
        if word[0] in ('iface', 'output', 'general', 'input', 'effect', 'container', 'transport', 'playlist', 'vis'):
            kind, path = word[0], word[1] if len(word) > 1 else ''
        elif word[0] == 'enabled' and kind == 'iface':
            lines[i] = 'enabled 1' if path.endswith('/skins.so') else 'enabled 0'
        elif word[0] == 'enabled' and kind == 'output':
            lines[i] = 'enabled 1' if path.endswith('/sdlout.so') else 'enabled 0'
    open(registry, 'w').write('\n'.join(lines))
    return config


def peer_windows(sitting):
    """The peer's main, playlist and equalizer windows, once all three show."""
    def three():
        found = {}
        for wid, name, *_ in sitting.windows():
            if name.endswith('Playlist Editor'):
                found['playlist'] = wid
            elif name.endswith('Equalizer'):
                found['equalizer'] = wid
            elif name.endswith('Audacious'):
                found['main'] = wid
        return found if len(found) == 3 else None
    return wait_for(three, 15)


def shoot_peer(sitting, skin, state, tone, out):
    config = peer_registry(sitting)
    for stale in ('playlists', 'playlist-state'):
        shutil.rmtree(os.path.join(config, stale), ignore_errors=True)
        if os.path.exists(os.path.join(config, stale)):
            os.remove(os.path.join(config, stale))
    with open(os.path.join(config, 'config'), 'w') as f:
        f.write(f'[skins]\nequalizer_visible=TRUE\nplaylist_visible=TRUE\nskin={skin}\n')
    peer = subprocess.Popen(['audacious', '-G'] + ([tone] if state == 'playing' else []), env=sitting.env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        windows = peer_windows(sitting)
        if not windows:
            raise RuntimeError(f'the peer showed no windows for {skin}')
        if state == 'playing':
            sitting.x('audtool', 'playback-play')
            wait_for(lambda: sitting.x('audtool', 'playback-status').strip() == 'playing')
            sitting.x('audtool', 'playback-seek', str(SEEK_S))
            wait_for(lambda: int(sitting.x('audtool', 'current-song-output-length-seconds') or 0) >= SEEK_S)
        place_apart(sitting, windows)
        time.sleep(0.7)
        for window, wid in windows.items():
            sitting.shoot(wid, os.path.join(out, f'{state}-{window}.png'))
    finally:
        stop(peer)


def place_apart(sitting, windows):
    """Main window top left, the playlist to its right, the equalizer below,
    none over another; the pointer far away."""
    sitting.x('xdotool', 'windowmove', windows['main'], '0', '0')
    if 'playlist' in windows:
        sitting.x('xdotool', 'windowmove', windows['playlist'], '600', '0')
    if 'equalizer' in windows:
        sitting.x('xdotool', 'windowmove', windows['equalizer'], '0', '400')
    sitting.x('xdotool', 'mousemove', '1010', '760')


def reference(args):
    os.makedirs(args.out, exist_ok=True)
    work = tempfile.mkdtemp(prefix='peer-reference-')
    sitting = Sitting(work)
    try:
        tone = make_tone(work)
        for skin in sorted(os.listdir(args.skins)):
            out = os.path.join(args.out, skin)
            os.makedirs(out, exist_ok=True)
            for state in STATES:
                shoot_peer(sitting, os.path.join(args.skins, skin), state, tone, out)
            print(skin, flush=True)
    finally:
        sitting.close()
        shutil.rmtree(work, ignore_errors=True)


# --- Bramble ----------------------------------------------------------------

def rgb(picture):
    """(width, height, bytes) of a picture file, 3 bytes a pixel."""
    size = run(['convert', picture, '-format', '%w %h', 'info:']).stdout.split()
    data = subprocess.run(['convert', picture, '-depth', '8', 'rgb:-'], check=True, stdout=subprocess.PIPE).stdout
    return int(size[0]), int(size[1]), data


def hints_of(skin):
    """skin.hints as a dict (keys as written), empty without one."""
    for name in os.listdir(skin):
        if name.lower() == 'skin.hints':
            pairs = (line.split('=', 1) for line in open(os.path.join(skin, name), errors='replace'))
            return {k.strip(): v.strip() for k, v in (p for p in pairs if len(p) == 2)}
    return {}


def moving_parts(skin, state):
    hints, parts = hints_of(skin), []
    for part in ['text', 'time'] + (['vis'] if state == 'playing' else []):
        x, y, w, h = DEFAULT_PLACES[part]
        keys = HINTED[part]
        x = int(hints.get(keys[0], x))
        y = int(hints.get(keys[1], y))
        if keys[2]:
            w = int(hints.get(keys[2], w))
        if part == 'time' and keys[0] in hints:
            x -= 12  # the minus sign stands left of the first digit
            w = int(hints.get('mainwinNumber4X', x + 12 + 54)) + 9 - x
        parts.append((x, y, w, h))
    return parts


def agreement(peer_png, ours, excluded):
    """(agreeing, compared) pixels over the peer's window; pixels Bramble
    does not draw there disagree."""
    pw, ph, peer = rgb(peer_png)
    ow, oh, mine = rgb(ours) if ours else (0, 0, b'')
    agree = compared = 0
    for y in range(ph):
        skip = [(x, x + w) for x, yy, w, h in excluded if yy <= y < yy + h]
        for x in range(pw):
            if any(a <= x < b for a, b in skip):
                continue
            compared += 1
            if x < ow and y < oh:
                p, o = (y * pw + x) * 3, (y * ow + x) * 3
                agree += peer[p:p + 3] == mine[o:o + 3]
    return agree, compared


class BramblePlayer:
    """BUILD's player, run from a copy of the program beside links to its
    modules, with one imported player."""

    def __init__(self, sitting, build):
        self.sitting, self.build = sitting, build
        self.folder = os.path.join(sitting.work, 'program')
        os.makedirs(os.path.join(self.folder, 'player'), exist_ok=True)
        shutil.copy2(os.path.join(build, 'bramble'), self.folder)
        for name in os.listdir(build):
            if name.endswith('.so') or name == 'modules':
                os.symlink(os.path.join(build, name), os.path.join(self.folder, name))

    def seek_to(self, microseconds):
        mpris = ['dbus-send', '--session', '--print-reply', '--dest=org.mpris.MediaPlayer2.bramble',
                 '/org/mpris/MediaPlayer2']
        reply = self.sitting.x(*mpris, 'org.freedesktop.DBus.Properties.Get', 'string:org.mpris.MediaPlayer2.Player',
                               'string:Position').split()
        now = int(reply[-1]) if reply and reply[-1].isdigit() else 0
        self.sitting.x(*mpris, 'org.mpris.MediaPlayer2.Player.Seek', f'int64:{microseconds - now}')

    def shoot(self, player, tone, out):
        """The main window, the playlist editor and the equalizer window
        (OUT-WINDOW.png), stopped with nothing open (no tone) or playing the
        tone at SEEK_S (a player without a playlist editor shows its
        playlist window, moved out of the way, as the peer's editor is
        open); the pictures taken, by window."""
        target = os.path.join(self.folder, 'player', 'classic')
        shutil.rmtree(target, ignore_errors=True)
        shutil.copytree(player, target)
        with open(os.path.join(self.folder, 'setting.ini'), 'w') as f:
            f.write('[skin]\r\nplayer=classic\r\n[position]\r\nx=0\r\ny=0\r\n'
                    '[windows]\r\nequalizer=1\r\nequalizer_x=0\r\nequalizer_y=400\r\n'
                    'playlist=1\r\nplaylist_x=600\r\nplaylist_y=0\r\n')
        kept = os.path.join(self.folder, 'kept-playlist.m3u')  # the last run's list would come back
        if os.path.exists(kept):
            os.remove(kept)
        process = subprocess.Popen([os.path.join(self.folder, 'bramble')] + ([tone] if tone else []),
                                   env=self.sitting.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            window = wait_for(lambda: next((w for w in self.sitting.windows() if w[1] == 'Bramble'
                                            or w[1].endswith(' - Bramble')), None), 15)
            if not window:
                return {}
            time.sleep(1.5)
            if tone:
                self.seek_to(SEEK_S * 1000000)
            self.sitting.x('xdotool', 'windowmove', window[0], '0', '0')
            self.sitting.x('xdotool', 'windowfocus', '--sync', window[0])
            playlist = wait_for(lambda: next((w for w in self.sitting.windows() if w[1] == 'Bramble Playlist'), None), 2)
            if not playlist:  # no playlist editor: the playlist window
                self.sitting.x('xdotool', 'key', '--window', window[0], 'ctrl+l')
                playlist = wait_for(lambda: next((w for w in self.sitting.windows() if w[1] == 'Playlist'), None), 5)
            if playlist:
                self.sitting.x('xdotool', 'windowmove', playlist[0], '600', '0')
            equalizer = next((w for w in self.sitting.windows() if w[1] == 'Bramble Equalizer'), None)
            if equalizer:
                self.sitting.x('xdotool', 'windowmove', equalizer[0], '0', '400')
            self.sitting.x('xdotool', 'mousemove', '1010', '760')
            time.sleep(0.7)
            shots = {}
            editor = playlist if playlist and playlist[1] == 'Bramble Playlist' else None
            for name, shown in (('main', window), ('playlist', editor), ('equalizer', equalizer)):
                if shown:
                    shots[name] = f'{out}-{name}.png'
                    self.sitting.shoot(shown[0], shots[name])
            return shots
        finally:
            stop(process)


def compare(args):
    args.build = os.path.abspath(args.build)
    tool = os.path.join(args.build, 'bramble-skin')
    work = tempfile.mkdtemp(prefix='peer-compare-')
    keep = args.keep or work
    os.makedirs(keep, exist_ok=True)
    sitting = Sitting(work)
    try:
        tone = make_tone(work)
        player = BramblePlayer(sitting, args.build)
        print('| Skin | ' + ' | '.join(f'{w} {s}' for s in STATES for w in WINDOWS) + ' |')
        print('|---' * (1 + len(STATES) * len(WINDOWS)) + '|')
        for skin in sorted(os.listdir(args.reference)):
            source = os.path.join(args.skins, skin)
            folder = os.path.join(work, 'players', skin) + '/'
            run([tool, 'import', source, folder], env=sitting.env)
            cells = []
            for state in STATES:
                ours = player.shoot(folder, tone if state == 'playing' else None,
                                    os.path.join(keep, f'{skin}-{state}'))
                for window in WINDOWS:
                    peer = os.path.join(args.reference, skin, f'{state}-{window}.png')
                    if not os.path.exists(peer):
                        cells.append('no picture')
                        continue
                    excluded = moving_parts(source, state) if window == 'main' else []
                    agree, total = agreement(peer, ours.get(window), excluded)
                    cells.append(f'{100.0 * agree / total:.1f} % ({agree}/{total})')
            print(f'| {skin} | ' + ' | '.join(cells) + ' |', flush=True)
    finally:
        sitting.close()
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest='command', required=True)
    ref = commands.add_parser('reference')
    ref.add_argument('out')
    ref.add_argument('--skins', default=SKINS)
    cmp = commands.add_parser('compare')
    cmp.add_argument('reference')
    cmp.add_argument('build')
    cmp.add_argument('--skins', default=SKINS)
    cmp.add_argument('--keep')
    args = parser.parse_args()
    reference(args) if args.command == 'reference' else compare(args)


if __name__ == '__main__':
    main()
