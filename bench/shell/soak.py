#!/usr/bin/env python3
"""Memory over a long repeat-playlist run: does the player grow per track?

    bench/shell/soak.py [--minutes M] [--files N] [--wrap heaptrack] BUILD

Makes N short mixed files (MP3, WAV, Ogg Vorbis, FLAC, M4A, MPEG-4 AVI with
MP3 sound, half a second each, MP3s and FLACs tagged), starts BUILD's
bramble from a copy with the playlist option "repeat" on, on a private
Xvfb and a private session bus (so the media controls read every track's
tags, as on a desktop), silent real-time sound. After every pass of the
list it prints the resident memory; at the end the growth per track change
and per hour after the first pass, which should be about nothing.

--wrap heaptrack runs the player under heaptrack (Debian's heaptrack) and
leaves its recording in the current folder; `heaptrack_print -l` of it
lists what was never freed, by call stack.
"""
import argparse, os, shutil, subprocess, sys, tempfile, time


def rss_kb(pid):
    with open(f'/proc/{pid}/status') as f:
        for line in f:
            if line.startswith('VmRSS:'):
                return int(line.split()[1])
    return 0


def print_largest_mappings(pid, count=12):
    """Resident kB by mapped file (anonymous mappings by kind), largest first."""
    sizes, name = {}, None
    with open(f'/proc/{pid}/smaps') as f:
        for line in f:
            fields = line.split()
            if fields[0].endswith(':'):
                if fields[0] == 'Rss:':
                    sizes[name] = sizes.get(name, 0) + int(fields[1])
            else:
                name = fields[5] if len(fields) > 5 else '[anonymous]'
    for name, kb in sorted(sizes.items(), key=lambda item: -item[1])[:count]:
        print(f'  {kb:8d} kB  {name}')


def make_files(folder, count):
    ffmpeg = ['ffmpeg', '-nostdin', '-loglevel', 'error', '-y']
    kinds = [('mp3', ['-metadata', 'title=Tone {i}', '-metadata', 'artist=Soak']), ('wav', []),
             ('ogg', ['-c:a', 'libvorbis']), ('flac', ['-metadata', 'title=Flac {i}']), ('m4a', ['-c:a', 'aac']),
             ('avi', None)]
    files = []
    for i in range(count):
        kind, options = kinds[i % len(kinds)]
        path = os.path.join(folder, f'track{i:02}.{kind}')
        tone = ['-f', 'lavfi', '-i', f'sine=frequency={300 + 10 * i}:duration=0.5']
        if options is None:
            command = ffmpeg + ['-f', 'lavfi', '-i', 'testsrc=size=160x120:rate=25:duration=0.5'] + tone + [
                '-c:v', 'mpeg4', '-c:a', 'libmp3lame', path]
        else:
            command = ffmpeg + tone + [o.format(i=i) for o in options] + [path]
        subprocess.run(command, check=True)
        files.append(path)
    return files


def free_display():
    for n in range(80, 90):
        if not os.path.exists(f'/tmp/.X{n}-lock'):
            return f':{n}'
    sys.exit('soak: no free display among :80 to :89')


def program_copy(build, folder):
    os.makedirs(folder)
    shutil.copy2(os.path.join(build, 'bramble'), folder)
    for name in os.listdir(build):
        if name in ('player', 'skin', 'translations', 'modules') or name.endswith('.so'):
            os.symlink(os.path.join(build, name), os.path.join(folder, name))
    with open(os.path.join(folder, 'setting.ini'), 'wb') as f:
        f.write(b'[option]\r\nrepeat=1\r\n')
    return os.path.join(folder, 'bramble')


def opens(log):
    try:
        with open(log, errors='replace') as f:
            return sum('player: opened' in line for line in f)
    except OSError:
        return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('build')
    parser.add_argument('--minutes', type=float, default=5)
    parser.add_argument('--files', type=int, default=50)
    parser.add_argument('--wrap', choices=['heaptrack'])
    parser.add_argument('--smaps', action='store_true', help='print the largest mappings at the end')
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix='soak-')
    display = free_display()
    xvfb = subprocess.Popen(['Xvfb', display, '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    bus = subprocess.run(['dbus-daemon', '--session', '--fork', '--print-address=1', '--print-pid=1'],
                         capture_output=True, text=True, check=True).stdout.split()
    bus_address, bus_pid = bus[0], int(bus[1])
    player = None
    try:
        files = make_files(work, args.files)
        program = program_copy(os.path.abspath(args.build), os.path.join(work, 'program'))
        log = os.path.join(work, 'log.txt')
        home = os.path.join(work, 'home')
        os.makedirs(home)
        env = dict(os.environ, DISPLAY=display, HOME=home, DBUS_SESSION_BUS_ADDRESS=bus_address,
                   QT_QPA_PLATFORM='xcb', SDL_AUDIODRIVER='dummy', BRAMBLE_AUDIO_SINK='fakesink sync=true',
                   BRAMBLE_LOG=log)
        env.pop('BRAMBLE_MODULE_DIR', None)
        command = [program] + files
        if args.wrap == 'heaptrack':
            command = ['heaptrack', '-o', os.path.abspath('soak-heaptrack')] + command
        player = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        pid = player.pid
        if args.wrap:  # the player is heaptrack's child
            for _ in range(100):
                children = subprocess.run(['ps', '-o', 'pid=,comm=', '--ppid', str(player.pid)],
                                          capture_output=True, text=True).stdout.split()
                if 'bramble' in children:
                    pid = int(children[children.index('bramble') - 1])
                    break
                time.sleep(0.1)
        print(f'{args.files} files, {args.minutes:g} min; resident memory after each pass:', flush=True)
        passes, first, end = [], None, time.monotonic() + args.minutes * 60
        while time.monotonic() < end and player.poll() is None:
            time.sleep(0.5)
            done = opens(log) // args.files
            if done > len(passes):
                passes.append((opens(log), rss_kb(pid)))
                print(f'  pass {len(passes):3}: {passes[-1][0]:5} tracks, {passes[-1][1] / 1024:.1f} MB', flush=True)
                if first is None:
                    first = (time.monotonic(), passes[-1][0], passes[-1][1])
        if player.poll() is not None:
            sys.exit(f'soak: the player ended early; its log is {log}')
        if first and len(passes) > 1:
            hours = (time.monotonic() - first[0]) / 3600
            tracks = passes[-1][0] - first[1]
            grown = passes[-1][1] - first[2]
            print(f'after the first pass: {grown:+d} KB over {tracks} track changes: '
                  f'{grown / tracks:+.2f} KB per track, {grown / 1024 / hours:+.1f} MB per hour')
        if args.smaps:
            print_largest_mappings(pid)
        os.kill(pid, 15)
        player.wait(timeout=300)
    finally:
        if player and player.poll() is None:
            player.kill()
        os.kill(bus_pid, 15)
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
