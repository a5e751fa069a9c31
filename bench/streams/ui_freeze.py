#!/usr/bin/python3
"""How long the player's window stops answering while streams connect,
buffer, fail and come back.

    bench/streams/ui_freeze.py [BUILD]

BUILD is a build folder with bramble, its players and modules (default:
build/ beside this script's tree). The player runs from a copy of it on a
private Xvfb with a private session bus and a silent real-time sink,
against the stations and broken servers of tests/support/stream_server.py
on loopback. Everything the window does happens on its one UI thread,
which also answers the media controls on the bus: a probe asks it for its
playback status every 20 ms, and the time each answer takes is how long
the window was frozen then. Each case drives the player through the media
controls (OpenUri, Pause, Play, Seek) and prints the longest answer and
the 99th percentile while it ran; none may take 100 ms.
"""
import os, shutil, subprocess, sys, tempfile, threading, time

import gi

gi.require_version('Gio', '2.0')
from gi.repository import Gio, GLib  # noqa: E402

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PROBE_S = 0.02
LIMIT_MS = 100
NAME, PATH = 'org.mpris.MediaPlayer2.bramble', '/org/mpris/MediaPlayer2'
PLAYER = 'org.mpris.MediaPlayer2.Player'


class Bus:
    def __init__(self, address):
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        self.connection = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)

    def call(self, method, args=None, interface=PLAYER, timeout_ms=10000):
        return self.connection.call_sync(NAME, PATH, interface, method, args, None, Gio.DBusCallFlags.NONE,
                                         timeout_ms, None)

    def status(self):
        args = GLib.Variant('(ss)', (PLAYER, 'PlaybackStatus'))
        return self.call('Get', args, 'org.freedesktop.DBus.Properties').unpack()[0]

    def has_player(self):
        names = self.connection.call_sync('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
                                          'ListNames', None, None, Gio.DBusCallFlags.NONE, 2000, None)
        return NAME in names.unpack()[0]


class Probe(threading.Thread):
    """Asks the player every PROBE_S and keeps how long each answer took."""

    def __init__(self, address):
        super().__init__(daemon=True)
        self.bus = Bus(address)
        self.samples = []  # (monotonic start, seconds taken)
        self.lock = threading.Lock()
        self.running = True

    def run(self):
        while self.running:
            began = time.monotonic()
            try:
                self.bus.status()
            except GLib.Error:
                pass
            with self.lock:
                self.samples.append((began, time.monotonic() - began))
            time.sleep(PROBE_S)

    def between(self, start, end):
        with self.lock:
            return [taken for at, taken in self.samples if start <= at <= end]


def start_display(work):
    reading, writing = os.pipe()
    xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(writing), '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
                            pass_fds=[writing], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(writing)
    with os.fdopen(reading) as f:
        display = ':' + f.readline().strip()
    return xvfb, display


def start_bus():
    out = subprocess.run(['dbus-daemon', '--session', '--fork', '--print-address=1', '--print-pid=1'],
                         capture_output=True, text=True, check=True).stdout.split()
    return out[0], int(out[1])


def start_server(tls=False):
    server = subprocess.Popen([sys.executable, os.path.join(TOP, 'tests', 'support', 'stream_server.py')] +
                              (['--tls'] if tls else []), stdout=subprocess.PIPE, text=True)
    port = int(server.stdout.readline().split()[0])
    return server, port


def run_case(probe, title, steps, seconds):
    """Runs the steps spread over that many seconds and prints the probe's
    longest and 99th-percentile answer meanwhile; the longest, in ms."""
    start = time.monotonic()
    for step in steps:
        step()
        time.sleep(seconds / len(steps))
    taken = sorted(probe.between(start, time.monotonic()))
    longest = taken[-1] * 1000 if taken else float('nan')
    p99 = taken[max(0, int(len(taken) * 0.99) - 1)] * 1000 if taken else float('nan')
    print(f'{title:45} {longest:10.1f} {p99:7.1f}')
    return longest


def copy_program(build, work):
    folder = os.path.join(work, 'program')
    os.makedirs(folder)
    shutil.copy2(os.path.join(build, 'bramble'), folder)
    for name in ('player', 'skin', 'modules'):
        if os.path.exists(os.path.join(build, name)):
            os.symlink(os.path.join(build, name), os.path.join(folder, name))
    return os.path.join(folder, 'bramble')


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(TOP, 'build'))
    work = tempfile.mkdtemp(prefix='bramble-ui-freeze-')
    runtime = os.path.join(work, 'runtime')
    os.makedirs(runtime, mode=0o700)
    xvfb, display = start_display(work)
    address, daemon = start_bus()
    server, port = start_server()
    tls, tls_port = start_server(tls=True)
    web = f'http://127.0.0.1:{port}'
    env = dict(os.environ, DISPLAY=display, HOME=work, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM='xcb',
               DBUS_SESSION_BUS_ADDRESS=address, BRAMBLE_AUDIO_SINK='fakesink sync=true', SDL_AUDIODRIVER='dummy',
               BRAMBLE_NETWORK_TIMEOUT='2', BRAMBLE_LOG=os.path.join(work, 'log.txt'), LANGUAGE='en')
    env.pop('BRAMBLE_MODULE_DIR', None)
    # GStreamer's plugin registry, as a desktop has it from earlier runs.
    subprocess.run(['gst-inspect-1.0', 'playbin'], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    player = subprocess.Popen([copy_program(build, work)], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    try:
        bus = Bus(address)
        for _ in range(100):
            if bus.has_player():
                break
            time.sleep(0.1)
        else:
            sys.exit('ui_freeze: the player did not come onto the bus')
        probe = Probe(address)
        probe.start()

        def open_uri(url):
            return lambda: bus.call('OpenUri', GLib.Variant('(s)', (url,)))

        def call(method, *args):
            return lambda: bus.call(method, GLib.Variant('(x)', args) if args else None)

        cases = [
            ('a station connects, buffers and plays', [open_uri(web + '/live.mp3')], 6),
            ('it pauses (the connection closes)', [call('Pause')], 1),
            ('it plays again on air (a new connection)', [call('Play')], 4),
            ('an Ogg station', [open_uri(web + '/live.ogg')], 6),
            ('a station drops and is reconnected', [open_uri(web + '/drop.mp3?after=2')], 8),
            ('a station stalls (time-out, reconnect)', [open_uri(web + '/stall.mp3?after=2')], 9),
            ('a server that never answers', [open_uri(web + '/silent')], 4),
            ('nothing listens at the port', [open_uri('http://127.0.0.1:1/live')], 2),
            ('an untrusted certificate', [open_uri(f'https://127.0.0.1:{tls_port}/live.mp3')], 3),
            ('a missing stream (404)', [open_uri(web + '/missing')], 2),
            ('endless redirects', [open_uri(web + '/endless')], 2),
            ('a podcast opens and plays', [open_uri(web + '/podcast.mp3')], 3),
            ('it seeks on by range requests', [call('Seek', 8_000_000), call('Seek', 5_000_000)], 3),
        ]
        # The probe's own check: a local movie opens on the UI thread, as
        # files always have (the graph waits for its first frame there).
        movie = os.path.join(work, 'clip.mkv')
        subprocess.run(['ffmpeg', '-nostdin', '-v', 'error', '-y', '-f', 'lavfi', '-i', 'testsrc=d=4:s=1280x720:r=25',
                        '-c:v', 'mpeg4', movie], check=True)
        comparison = ('for comparison: a local movie opens', [open_uri('file://' + movie)], 3)
        print(f'{"case":45} {"longest ms":>10} {"p99 ms":>7}')
        worst = max(run_case(probe, *case) for case in cases)
        run_case(probe, *comparison)
        probe.running = False
        print(f'longest of all: {worst:.1f} ms ({"within" if worst < LIMIT_MS else "over"} {LIMIT_MS} ms)')
        return 0 if worst < LIMIT_MS else 1
    finally:
        player.kill()
        player.wait()
        for process in (server, tls):
            process.terminate()
            process.wait()
        os.kill(daemon, 15)
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
