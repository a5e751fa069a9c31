#!/usr/bin/python3
"""What floods from another process of the user cost the running player.

    bench/shell/hostile_floods.py [--build BUILD] [--only FLOODS]

Starts the player of BUILD (default build/) from a copy, on a private Xvfb
and a private session bus, and floods it the ways a broken or hostile
program could, one flood after the other, each with a player of its own:

  baseline   nothing: the figures at rest
  big        1500 connections to the single-instance socket, each sending
             1 MiB - 1 of a request that never ends
  idle256    300 idle connections while the player may hold 256 descriptors
  idle       19990 idle connections (as many as this machine lets one process
             open)
  uri40      MPRIS OpenUri with a 40 MB URI
  uri70      MPRIS OpenUri with a 70 MB URI

For each: the player's resident memory after the flood and its peak, its
processor seconds over the 3 seconds after the flood's connections were
made (another process makes them), its descriptors, how long a second
start takes to hand a file over (and whether the file arrived: the MPRIS
metadata names it), and from the flood's start the longest wait for an
answer over the bus (an MPRIS property read every 20 ms; behind a huge
call it waits for the bus to carry that first) and from the UI thread with
no bus between (a "show" request through the single-instance socket every
20 ms, during the MPRIS floods).

Needs Debian's Python (python3-gi) for the bus, Xvfb and dbus-daemon.
"""
import argparse
import os
import resource
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

from gi.repository import Gio, GLib

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CLK = os.sysconf('SC_CLK_TCK')
FLOODS = ['baseline', 'big', 'idle256', 'idle', 'uri40', 'uri70']
MPRIS_PATH = '/org/mpris/MediaPlayer2'
PLAYER_IFACE = 'org.mpris.MediaPlayer2.Player'


def proc_status(pid, key):
    with open(f'/proc/{pid}/status') as f:
        for line in f:
            if line.startswith(key + ':'):
                return int(line.split()[1]) / 1024
    return float('nan')


def cpu_s(pid):
    with open(f'/proc/{pid}/stat') as f:
        fields = f.read().rsplit(')', 1)[1].split()
    return sum(int(v) for v in fields[11:13]) / CLK


def descriptors(pid):
    return len(os.listdir(f'/proc/{pid}/fd'))


def tone(path):
    """A two-second 16-bit mono WAVE file."""
    rate, samples = 8000, 16000
    data = bytes(2 * samples)
    fmt = struct.pack('<HHIIHH', 1, 1, rate, rate * 2, 2, 16)
    body = b'WAVE' + b'fmt ' + struct.pack('<I', 16) + fmt + b'data' + struct.pack('<I', len(data)) + data
    with open(path, 'wb') as out:
        out.write(b'RIFF' + struct.pack('<I', len(body)) + body)


class Desk:
    """A private Xvfb and session bus, and a folder for one run."""

    def __init__(self, work):
        self.work = work
        self.runtime = os.path.join(work, 'runtime')
        os.makedirs(self.runtime, mode=0o700)
        self.display = next(f':{n}' for n in range(80, 100) if not os.path.exists(f'/tmp/.X{n}-lock'))
        self.xvfb = subprocess.Popen(['Xvfb', self.display, '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.bus = subprocess.Popen(['dbus-daemon', '--session', '--nofork', '--print-address=1'],
                                    stdout=subprocess.PIPE, text=True)
        self.address = self.bus.stdout.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.display, HOME=os.path.join(work, 'home'),
                        XDG_RUNTIME_DIR=self.runtime, DBUS_SESSION_BUS_ADDRESS=self.address,
                        QT_QPA_PLATFORM='xcb', SDL_AUDIODRIVER='dummy', BRAMBLE_AUDIO_SINK='fakesink sync=true')
        self.env.pop('BRAMBLE_MODULE_DIR', None)
        time.sleep(0.5)

    def close(self):
        for process in (self.bus, self.xvfb):
            process.terminate()
            process.wait()


class Player:
    """The player, run from a copy so the build's settings stay untouched."""

    def __init__(self, desk, build, limit=None):
        self.desk = desk
        self.folder = tempfile.mkdtemp(prefix='program-', dir=desk.work)
        shutil.copy2(os.path.join(build, 'bramble'), self.folder)
        for name in os.listdir(build):
            if name in ('player', 'skin', 'translations', 'modules') or name.endswith('.so'):
                os.symlink(os.path.join(build, name), os.path.join(self.folder, name))
        self.program = os.path.join(self.folder, 'bramble')
        self.log = os.path.join(self.folder, 'log.txt')
        prefix = ['prlimit', f'--nofile={limit}'] if limit else []
        self.process = subprocess.Popen(prefix + [self.program], env=dict(desk.env, BRAMBLE_LOG=self.log),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.pid = self.process.pid
        self.bus = Gio.DBusConnection.new_for_address_sync(
            desk.address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        for _ in range(300):
            if os.path.exists(self.log) and 'first frame painted' in open(self.log).read() and self.name():
                break
            time.sleep(0.02)
        self.socket = self.socket_path()

    def socket_path(self):
        for name in os.listdir(self.desk.runtime):
            if name.startswith('bramble-') and name.endswith('.socket'):
                return os.path.join(self.desk.runtime, name)
        return None

    def name(self):
        names = self.bus.call_sync('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
                                   'ListNames', None, None, 0, 1000, None).unpack()[0]
        return next((n for n in names if n.startswith('org.mpris.MediaPlayer2.bramble')), None)

    def get(self, prop, timeout_ms=5000):
        return self.bus.call_sync(self.name(), MPRIS_PATH, 'org.freedesktop.DBus.Properties', 'Get',
                                  GLib.Variant('(ss)', (PLAYER_IFACE, prop)), None, 0, timeout_ms, None).unpack()[0]

    def hand_over(self, media):
        """Seconds a second start takes, and whether the player then plays the file."""
        began = time.monotonic()
        second = subprocess.run([self.program, media], env=self.desk.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, timeout=60)
        took = time.monotonic() - began
        arrived = False
        for _ in range(100):
            try:
                arrived = os.path.basename(media) in str(self.get('Metadata', 1000).get('xesam:url', ''))
            except GLib.Error:
                pass
            if arrived:
                break
            time.sleep(0.05)
        return took, second.returncode == 0 and arrived

    def close(self):
        self.process.kill()
        self.process.wait()
        if self.socket:  # a killed player leaves its socket: the next player's pinger must not find it
            os.unlink(self.socket)


class Pinger(threading.Thread):
    """Reads a property every 20 ms; the longest wait for an answer."""

    def __init__(self, player):
        super().__init__(daemon=True)
        self.player, self.longest, self.failed, self.running = player, 0.0, 0, True

    def stop(self):
        self.running = False
        self.join()

    def run(self):
        bus = Gio.DBusConnection.new_for_address_sync(
            self.player.desk.address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        name = self.player.name()
        while self.running:
            began = time.monotonic()
            try:
                bus.call_sync(name, MPRIS_PATH, 'org.freedesktop.DBus.Properties', 'Get',
                              GLib.Variant('(ss)', (PLAYER_IFACE, 'PlaybackStatus')), None, 0, 10000, None)
            except GLib.Error:
                self.failed += 1
            self.longest = max(self.longest, time.monotonic() - began)
            time.sleep(0.02)


class SocketPinger(Pinger):
    """Asks the player to show itself through its single-instance socket
    every 20 ms, as a second start without files does: the UI thread answers,
    with no bus between; the longest wait for its answer."""

    def run(self):
        request = b'+show\n\n'
        while self.running:
            began = time.monotonic()
            try:
                with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
                    s.settimeout(10)
                    s.connect(self.player.socket)
                    s.sendall(request)
                    if s.recv(3) != b'ok\n':
                        self.failed += 1
            except OSError:
                self.failed += 1
            self.longest = max(self.longest, time.monotonic() - began)
            time.sleep(0.02)


def flooder(path, count, payload_bytes):
    """A process of its own that opens the connections and keeps them (and
    sends each payload_bytes of a request that never ends), so this one keeps
    its descriptors. Says how many it made on its standard output."""
    return subprocess.Popen([sys.executable, os.path.abspath(__file__), '--flooder', path, str(count),
                             str(payload_bytes)], stdout=subprocess.PIPE, text=True)


def run_flooder(path, count, payload_bytes):
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    payload = b'+' + b'x' * max(0, payload_bytes - 1)
    held = connect_many(path, count, payload[:1] if payload_bytes else b'')
    print(len(held), flush=True)
    if payload_bytes:
        keep_sending(held, payload, 3600)
    time.sleep(3600)


def connect_many(path, count, payload=b''):
    """Nonblocking connections, as many as the backlog takes, each sent what fits of payload."""
    opened = []
    for _ in range(count):
        try:
            s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        except OSError:  # this process has no descriptor left
            break
        s.setblocking(False)
        for _ in range(100):
            try:
                s.connect(path)
                break
            except BlockingIOError:
                time.sleep(0.001)
            except OSError:
                break
        else:
            s.close()
            continue
        if payload:
            try:
                s.send(payload)
            except OSError:
                pass
        opened.append(s)
    return opened


def keep_sending(sockets, payload, seconds):
    """Sends each socket the rest of payload as the player takes it."""
    left = {s: memoryview(payload)[1:] for s in sockets}  # connect_many sent the start
    end = time.monotonic() + seconds
    while left and time.monotonic() < end:
        for s in list(left):
            try:
                left[s] = left[s][s.send(left[s]):]
                if not left[s]:
                    del left[s]
            except BlockingIOError:
                pass
            except OSError:
                del left[s]
        time.sleep(0.001)
    time.sleep(max(0.0, end - time.monotonic()))


def open_uri(player, megabytes):
    """Sends OpenUri with a URI of that size; its reply (or error) in the background."""
    uri = 'file:///' + 'a' * (megabytes * 1000 * 1000)
    result = {}

    def call():
        began = time.monotonic()
        try:
            player.bus.call_sync(player.name(), MPRIS_PATH, PLAYER_IFACE, 'OpenUri', GLib.Variant('(s)', (uri,)),
                                 None, 0, 120000, None)
            result['reply'] = 'ok'
        except GLib.Error as error:
            result['reply'] = error.message[:90]
        result['seconds'] = time.monotonic() - began

    thread = threading.Thread(target=call, daemon=True)
    thread.start()
    return thread, result


def run_flood(desk, build, flood, media):
    player = Player(desk, build, limit=256 if flood == 'idle256' else None)
    rest_mb = proc_status(player.pid, 'VmRSS')
    pinger, socket_pinger = Pinger(player), SocketPinger(player)
    if flood not in ('big', 'idle256', 'idle'):
        socket_pinger.start()  # the floods of the socket take its turn
    pinger.start()
    floods = {'big': (1500, (1 << 20) - 1), 'idle256': (300, 0), 'idle': (19990, 0)}
    made, count = None, 0
    if flood in floods:
        made = flooder(player.socket, *floods[flood])
        count = made.stdout.readline().strip()  # once its connections are made
    cpu_before = cpu_s(player.pid)
    if flood.startswith('uri'):
        thread, reply = open_uri(player, int(flood[3:]))
    time.sleep(3)
    cpu = cpu_s(player.pid) - cpu_before
    pinger.stop()  # the hand-over opens the file on the UI thread: not the flood's wait
    if socket_pinger.is_alive():
        socket_pinger.stop()
    took, arrived = player.hand_over(media)
    note = ''
    if flood.startswith('uri'):
        thread.join(120)
        note = f"reply {reply.get('reply', 'none')} after {reply.get('seconds', float('nan')):.2f} s"
    elif made:
        made.kill()
        note = f'{count} connections made'
    figures = (flood, rest_mb, proc_status(player.pid, 'VmRSS'), proc_status(player.pid, 'VmHWM'), cpu,
               descriptors(player.pid), took, 'yes' if arrived else 'NO', pinger.longest * 1000, pinger.failed,
               socket_pinger.longest * 1000 if socket_pinger.longest else float('nan'), socket_pinger.failed, note)
    if made:
        made.wait()
    alive = player.process.poll() is None
    player.close()
    return figures + ('' if alive else ' (the player died)',)


def main():
    if len(sys.argv) == 5 and sys.argv[1] == '--flooder':
        return run_flooder(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]))
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--build', default=os.path.join(TOP, 'build'))
    parser.add_argument('--only', default=','.join(FLOODS))
    options = parser.parse_args()
    work = tempfile.mkdtemp(prefix='hostile-floods-')
    desk = Desk(work)
    media = os.path.join(work, 'handed.wav')
    tone(media)
    print('flood     rest MB  after MB  peak MB  CPU s  fds  hand-over s  arrived  bus wait ms  failed  '
          'UI wait ms  failed  note')
    try:
        for flood in options.only.split(','):
            f = run_flood(desk, options.build, flood, media)
            print(f'{f[0]:<9} {f[1]:7.1f} {f[2]:9.1f} {f[3]:8.1f} {f[4]:6.2f} {f[5]:4d} {f[6]:12.3f}  {f[7]:<7}'
                  f' {f[8]:12.0f} {f[9]:7d} {f[10]:11.1f} {f[11]:7d}  {f[12]}{f[13]}', flush=True)
    finally:
        desk.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
