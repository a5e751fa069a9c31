#!/usr/bin/env python3
"""Whole-program figures of the player beside their floors, in one sitting.

    bench/shell/side_by_side.py [--runs N] [--only FIGURES] [LABEL=]BUILD ...

Each BUILD is a build folder with bramble, its player/ folder and (when the
build has them) its back-end modules. Give several to compare commits in
one sitting: every figure's runs go round the builds and the floors in
turn, so a load that comes and goes touches them alike. Each figure is the
median of N runs (default 5):

  start      exec to the first painted frame, no file
  idle       processor seconds over 10 s, no file
  mp3, wav,  processor seconds over 20 s of a 60 s file playing (a 192 kbit/s
  midi, avi  MP3, 16-bit stereo WAV, a General MIDI song, a 320x240 30 fps
             MPEG-4 AVI with MP3 sound), X server included; its share is
             printed on the next line
  memory     peak resident memory at the end of the MP3 run
  busmemory  the same with a session bus (a private one per run), as on a
             desktop: the media controls then read the track's tags
  idlememory peak resident memory after 10 s without a file
  skincheck  processor time of one `bramble-skin check` of the default player

The floors, measured the same way: a Qt Widgets window that does nothing
(bench/bench_idle_window, from the first build that has it) for start-up,
idle, memory and the tool; `gst-launch-1.0 playbin` into real-time fake
sinks, on the same file, for the playback figures and memory; for the AVI
also playbin showing the picture in an X window (ximagesink) with the
real-time fake sound sink, which is what the player does.

The peers (Audacious and Qmmp, when apt has installed them: they are no
dependency of the project) are measured beside the builds, each playing
into its own null output, in every figure but start-up.

Everything runs on a private Xvfb with a silent real-time audio sink, from a
copy of each program in a temporary folder (the builds' settings stay
untouched). Run it through an isolating wrapper when other X servers are
about; it prints the load average before and after.
"""
import argparse, os, shutil, statistics, struct, subprocess, sys, tempfile, time

CLK = os.sysconf('SC_CLK_TCK')
FIGURES = ['start', 'idle', 'idlememory', 'memory', 'busmemory', 'mp3', 'wav', 'midi', 'avi', 'skincheck']
TARGETS = {'start': '<= 0.07', 'idle': '0.000', 'idlememory': '<= 30', 'memory': '<= 36', 'busmemory': '<= 37',
           'mp3': '<= 0.30', 'wav': '', 'midi': '<= 0.45', 'avi': '<= 1.00', 'skincheck': '<= 0.015'}
TITLES = {'start': 'start to first frame, s', 'idle': 'idle CPU s per 10 s',
          'idlememory': 'peak memory idle, MB', 'memory': 'peak memory playing MP3, MB',
          'busmemory': '  the same with a session bus', 'mp3': 'MP3 CPU s per 20 s',
          'wav': 'WAV CPU s per 20 s', 'midi': 'MIDI CPU s per 20 s',
          'avi': 'AVI CPU s per 20 s', 'skincheck': 'bramble-skin check CPU, s'}
SETTLE_S = 3
PLAY_S = 20
IDLE_S = 10


def cpu_s(pid):
    with open(f'/proc/{pid}/stat') as f:
        fields = f.read().rsplit(')', 1)[1].split()
    return sum(int(v) for v in fields[11:15]) / CLK


def peak_mb(pid):
    with open(f'/proc/{pid}/status') as f:
        for line in f:
            if line.startswith('VmHWM:'):
                return int(line.split()[1]) / 1024
    return float('nan')


def midi_song(seconds):
    """A General MIDI song: piano chords, bass, strings and drums at 120 bpm."""
    ppq, bars = 480, seconds // 2

    def var(n):
        out = [n & 0x7F]
        n >>= 7
        while n:
            out.insert(0, 0x80 | (n & 0x7F))
            n >>= 7
        return bytes(out)

    def track(channel, program, notes):
        events, now = [(0, bytes([0xC0 | channel, program]))], 0
        for start, length, pitch in notes:
            events.append((start, bytes([0x90 | channel, pitch, 90])))
            events.append((start + length, bytes([0x80 | channel, pitch, 0])))
        data = b''
        for at, event in sorted(events, key=lambda e: (e[0], e[1][0] & 0xF0 == 0x90)):
            data += var(at - now) + event
            now = at
        data += var(0) + b'\xff\x2f\x00'
        return b'MTrk' + struct.pack('>I', len(data)) + data

    chords = [(60, 64, 67), (57, 60, 64), (53, 57, 60), (55, 59, 62)]
    bar = 4 * ppq
    piano = [(b * bar + beat * ppq, ppq, p) for b in range(bars) for beat in range(4) for p in chords[b % 4]]
    bass = [(b * bar + half * 2 * ppq, 2 * ppq, chords[b % 4][0] - 24) for b in range(bars) for half in range(2)]
    strings = [(b * bar, bar, p + 12) for b in range(bars) for p in chords[b % 4]]
    drums = [(b * bar + e * ppq // 2, ppq // 4, 42 if e % 2 else (36 if e % 4 == 0 else 38))
             for b in range(bars) for e in range(8)]
    tempo = b'\x00\xff\x51\x03\x07\xa1\x20\x00\xff\x2f\x00'
    tracks = [b'MTrk' + struct.pack('>I', len(tempo)) + tempo, track(0, 0, piano), track(1, 33, bass),
              track(2, 48, strings), track(9, 0, drums)]
    return b'MThd' + struct.pack('>IHHH', 6, 1, len(tracks), ppq) + b''.join(tracks)


def make_media(folder):
    ffmpeg = ['ffmpeg', '-nostdin', '-loglevel', 'error', '-y']
    media = {k: os.path.join(folder, n) for k, n in
             [('mp3', 'tone.mp3'), ('wav', 'tone.wav'), ('midi', 'song.mid'), ('avi', 'movie.avi')]}
    subprocess.run(ffmpeg + ['-f', 'lavfi', '-i', 'sine=frequency=440:duration=60', '-ac', '2',
                             '-c:a', 'libmp3lame', '-b:a', '192k', media['mp3']], check=True)
    subprocess.run(ffmpeg + ['-f', 'lavfi', '-i', 'sine=frequency=440:duration=60', '-ac', '2',
                             '-c:a', 'pcm_s16le', media['wav']], check=True)
    subprocess.run(ffmpeg + ['-f', 'lavfi', '-i', 'testsrc=size=320x240:rate=30:duration=60',
                             '-f', 'lavfi', '-i', 'sine=frequency=330:duration=60', '-c:v', 'mpeg4',
                             '-vtag', 'XVID', '-q:v', '5', '-c:a', 'libmp3lame', '-b:a', '128k',
                             media['avi']], check=True)
    with open(media['midi'], 'wb') as f:
        f.write(midi_song(60))
    return media


class Sitting:
    def __init__(self, work):
        self.work = work
        self.home = os.path.join(work, 'home')
        self.runtime = os.path.join(work, 'runtime')
        os.makedirs(self.home)
        os.makedirs(self.runtime, mode=0o700)
        self.display = self.free_display()
        self.xvfb = subprocess.Popen(['Xvfb', self.display, '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if subprocess.run(['xdpyinfo', '-display', self.display], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0:
                break
            time.sleep(0.05)
        self.env = dict(os.environ, DISPLAY=self.display, HOME=self.home, XDG_RUNTIME_DIR=self.runtime,
                        QT_QPA_PLATFORM='xcb', SDL_AUDIODRIVER='dummy',
                        BRAMBLE_AUDIO_SINK='fakesink sync=true')
        self.env.pop('BRAMBLE_MODULE_DIR', None)

    @staticmethod
    def free_display():
        for n in range(90, 100):
            if not os.path.exists(f'/tmp/.X{n}-lock'):
                return f':{n}'
        sys.exit('side_by_side: no free display among :90 to :99')

    def close(self):
        self.xvfb.terminate()
        self.xvfb.wait()


class Program:
    """One thing to measure: a build's player, or a floor."""

    def __init__(self, sitting, label):
        self.sitting, self.label = sitting, label

    def launch(self, media):
        raise NotImplementedError

    def run(self, media, period, settle=SETTLE_S, bus=False):
        """(start-up seconds, own CPU, X server CPU, peak MB) over period;
        with bus, a private session bus of its own for the run."""
        log = os.path.join(self.sitting.work, 'run.log')
        if os.path.exists(log):
            os.remove(log)
        daemon = None
        saved_env = self.sitting.env
        if bus:
            out = subprocess.run(['dbus-daemon', '--session', '--fork', '--print-address=1', '--print-pid=1'],
                                 capture_output=True, text=True, check=True).stdout.split()
            daemon = int(out[1])
            self.sitting.env = dict(saved_env, DBUS_SESSION_BUS_ADDRESS=out[0])
        began = time.monotonic()
        try:
            process = self.launch(media, log)
        finally:
            self.sitting.env = saved_env
        try:
            painted = self.wait_painted(log, process)
            time.sleep(settle)
            own, x = cpu_s(process.pid), cpu_s(self.sitting.xvfb.pid)
            time.sleep(period)
            if process.poll() is not None:
                raise RuntimeError(f'{self.label} ended early; see {log}')
            own, x = cpu_s(process.pid) - own, cpu_s(self.sitting.xvfb.pid) - x
            return (painted - began if painted else float('nan')), own + x, x, peak_mb(process.pid)
        finally:
            process.kill()
            process.wait()
            if daemon:
                os.kill(daemon, 15)

    def wait_painted(self, log, process):
        for _ in range(200):
            try:
                with open(log) as f:
                    for line in f:
                        if 'first frame painted at monotonic' in line:
                            return float(line.split('monotonic')[1].split()[0])
            except OSError:
                pass
            if process.poll() is not None:
                return None
            time.sleep(0.01)
        return None


class Player(Program):
    """bramble of one build folder, run from a copy beside links to its data."""

    def __init__(self, sitting, label, build):
        super().__init__(sitting, label)
        self.build = build
        self.folder = os.path.join(sitting.work, 'program-' + label)
        os.makedirs(self.folder)
        shutil.copy2(os.path.join(build, 'bramble'), self.folder)
        for name in os.listdir(build):
            if name in ('player', 'skin', 'modules') or name.endswith('.so'):
                os.symlink(os.path.join(build, name), os.path.join(self.folder, name))

    def launch(self, media, log):
        env = dict(self.sitting.env, BRAMBLE_LOG=log)
        return subprocess.Popen([os.path.join(self.folder, 'bramble')] + ([media] if media else []), env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def tool_command(self):
        return [os.path.join(self.build, 'bramble-skin'), 'check', os.path.join(self.build, 'player', 'default')]


class IdleWindow(Program):
    def __init__(self, sitting, program):
        super().__init__(sitting, 'Qt window')
        self.program = program

    def launch(self, media, log):
        return subprocess.Popen([self.program], env=self.sitting.env, stdout=open(log, 'w'),
                                stderr=subprocess.DEVNULL)

    def tool_command(self):
        return [self.program, '--exit']


class Playbin(Program):
    def __init__(self, sitting, video_sink='fakesink sync=true', label='playbin'):
        super().__init__(sitting, label)
        self.video_sink = video_sink

    def launch(self, media, log):
        return subprocess.Popen(['gst-launch-1.0', '-q', 'playbin', 'uri=file://' + media,
                                 'audio-sink=fakesink sync=true', 'video-sink=' + self.video_sink],
                                env=self.sitting.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def wait_painted(self, log, process):
        return None


class Peer(Program):
    """Another player, for the comparison: its output set to a silent one."""

    def __init__(self, sitting, name):
        super().__init__(sitting, name)
        home = sitting.home
        if name == 'qmmp':
            os.makedirs(os.path.join(home, '.qmmp'), exist_ok=True)
            with open(os.path.join(home, '.qmmp', 'qmmprc'), 'a') as f:
                f.write('\n[Output]\ncurrent_plugin=null\n')
        else:  # audacious writes its plug-in list at its first start; then SDL's silent output is chosen
            process = self.launch(None, None)
            time.sleep(3)
            process.terminate()
            process.wait()
            self.choose_silent_audacious_output(os.path.join(home, '.config', 'audacious', 'plugin-registry'))

    @staticmethod
    def choose_silent_audacious_output(registry):
        outputs = ('alsa.so', 'pulse_audio.so', 'filewriter.so', 'oss4.so', 'qtaudio.so', 'jack-ng.so',
                   'sndio-ng.so', 'pipewire.so')
        try:
            with open(registry) as f:
                lines = f.read().split('\n')
        except OSError:
            return
        plugin = None
        for i, line in enumerate(lines):
            fields = line.split(' ', 1)
            if len(fields) == 2 and fields[1].startswith('/'):
                plugin = os.path.basename(fields[1])
            if line.startswith('enabled ') and (plugin in outputs or plugin == 'sdlout.so'):
                lines[i] = 'enabled ' + ('1' if plugin == 'sdlout.so' else '0')
        with open(registry, 'w') as f:
            f.write('\n'.join(lines))

    def launch(self, media, log):
        return subprocess.Popen([self.label] + ([media] if media else []), env=self.sitting.env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def wait_painted(self, log, process):
        time.sleep(1)  # no log line tells when it has drawn
        return None


def tool_cpu(command, env, repeat=10):
    """Median processor seconds of one run of a short command."""
    times = []
    for _ in range(repeat):
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, _, usage = os.wait4(process.pid, 0)
        times.append(usage.ru_utime + usage.ru_stime)
    return statistics.median(times)


def measure(figure, program, media):
    """The figure's value of one run, with the X server's share for playback."""
    if figure == 'skincheck':
        return tool_cpu(program.tool_command(), program.sitting.env), None
    if figure == 'start':
        return program.run(None, 0, settle=0)[0], None
    if figure == 'idle':
        return program.run(None, IDLE_S)[1], None
    if figure in ('memory', 'busmemory'):
        return program.run(media["mp3"], 5, bus=figure == 'busmemory')[3], None
    if figure == 'idlememory':
        return program.run(None, IDLE_S)[3], None
    _, total, x, _ = program.run(media[figure], PLAY_S)
    return total, x


def floors_of(figure, idle_window, playbin, shown_playbin):
    if figure in ('start', 'idle', 'idlememory', 'skincheck'):
        return [idle_window] if idle_window else []
    if figure in ('memory', 'busmemory'):
        return [p for p in (idle_window, playbin) if p]
    if figure == 'avi':
        return [p for p in (playbin, shown_playbin) if p]
    return [playbin] if playbin else []


def format_value(figure, value):
    if value is None or value != value:
        return '-'
    return f'{value:.1f}' if figure.endswith('memory') else f'{value:.3f}'


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('builds', nargs='+', help='[LABEL=]BUILD_FOLDER')
    parser.add_argument('--runs', type=int, default=5)
    parser.add_argument('--only', default=','.join(FIGURES), help='comma-separated figures')
    parser.add_argument('--no-peers', action='store_true', help='leave the peers out (A/B of builds only)')
    args = parser.parse_args()
    figures = [f for f in args.only.split(',') if f]
    unknown = set(figures) - set(FIGURES)
    if unknown:
        sys.exit(f'side_by_side: unknown figures {sorted(unknown)}')

    work = tempfile.mkdtemp(prefix='side-by-side-')
    sitting = Sitting(work)
    try:
        media = make_media(work)
        players = []
        for given in args.builds:
            label, _, folder = given.rpartition('=')
            folder = os.path.abspath(folder)
            players.append(Player(sitting, label or os.path.basename(folder), folder))
        peers = [] if args.no_peers else [Peer(sitting, name) for name in ('audacious', 'qmmp') if shutil.which(name)]
        window_program = next((os.path.join(p.build, 'bench', 'bench_idle_window') for p in players
                               if os.path.exists(os.path.join(p.build, 'bench', 'bench_idle_window'))), None)
        idle_window = IdleWindow(sitting, window_program) if window_program else None
        playbin = Playbin(sitting) if shutil.which('gst-launch-1.0') else None
        shows = playbin and subprocess.run(['gst-inspect-1.0', '--exists', 'ximagesink']).returncode == 0
        shown_playbin = Playbin(sitting, 'ximagesink', 'playbin+X') if shows else None
        if playbin:
            playbin.run(media['mp3'], 0, settle=1)  # builds the plug-in registry in the fresh home
        print(f'load average before: {" ".join(f"{v:.1f}" for v in os.getloadavg())}; {os.cpu_count()} cores;'
              f' medians of {args.runs} runs', flush=True)
        header = f'{"figure":30} {"floor":40} {"target":9}' + ''.join(f' {p.label:>10}' for p in players + peers)
        print(header)
        print('-' * len(header), flush=True)
        for figure in figures:
            floors = floors_of(figure, idle_window, playbin, shown_playbin)
            others = peers if figure not in ('start', 'skincheck') else []
            values = {p.label: ([], []) for p in floors + players + others}
            for _ in range(args.runs):
                for program in floors + players + others:
                    value, x = measure(figure, program, media)
                    values[program.label][0].append(value)
                    values[program.label][1].append(x if x is not None else float('nan'))
            median = {k: statistics.median(v[0]) for k, v in values.items()}
            x_median = {k: statistics.median(v[1]) for k, v in values.items()}
            floor_text = ', '.join(f'{format_value(figure, median[p.label])} {p.label}' for p in floors)
            print(f'{TITLES[figure]:30} {floor_text:40} {TARGETS[figure]:9}' +
                  ''.join(f' {format_value(figure, median[p.label]):>10}' for p in players + others))
            if figure in ('mp3', 'wav', 'midi', 'avi'):
                floor_x = ', '.join(f'{format_value(figure, x_median[p.label])} {p.label}' for p in floors)
                print(f'{"  of which the X server":30} {floor_x:40} {"":9}' +
                      ''.join(f' {format_value(figure, x_median[p.label]):>10}' for p in players + others))
            sys.stdout.flush()
        print(f'load average after: {" ".join(f"{v:.1f}" for v in os.getloadavg())}')
    finally:
        sitting.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
