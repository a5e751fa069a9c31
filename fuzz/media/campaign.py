#!/usr/bin/env python3
"""The whole open path against damaged media files.

Makes small good files of every format the player takes (ffmpeg's test
sources, a MIDI song written here), damages copies of them (cuts, flipped
bytes, header fields set to values at the edges of their range) and runs
each through the media tool as the player would open it: `bramble-media
info` and a short paced play on a silent sink that keeps real time. Every
run ends one of four ways: it opened (and played), it was refused, it was
stopped by a signal, or it hung. Files that ended in a signal or a hang are
kept, with the command that repeats it and the tail of the log.

    fuzz/media/campaign.py [--per-format N] [--formats wav,mp3,...]
                           [--jobs 3] [--seed S] [--out FOLDER]
                           [--tool build/bramble-media] [--no-graph]

This is a tool to run by hand, not a test suite: a few thousand files of
each format take hours. The counts per format go to standard output and
to FOLDER/summary.txt.
"""

import argparse
import concurrent.futures
import json
import os
import random
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# Seeds: a second or so of each format; several kinds of WAVE, since its
# header is what the player reads itself.
TONE = "-f lavfi -i sine=f=440:d=1"
PICTURE = "-f lavfi -i testsrc=d=1:s=96x64:r=25"
SEEDS = {
    "wav": [
        ("pcm16", TONE + ":sample_rate=22050 -c:a pcm_s16le -f wav"),
        ("u8", TONE + ":sample_rate=11025 -c:a pcm_u8 -f wav"),
        ("s24x6", TONE + ":sample_rate=8000 -ac 6 -c:a pcm_s24le -f wav"),
        ("float32", TONE + ":sample_rate=8000 -c:a pcm_f32le -f wav"),
        ("ima", TONE + ":sample_rate=22050 -c:a adpcm_ima_wav -f wav"),
        ("msadpcm", TONE + ":sample_rate=22050 -c:a adpcm_ms -f wav"),
        ("alaw", TONE + ":sample_rate=8000 -c:a pcm_alaw -f wav"),
        ("mulaw", TONE + ":sample_rate=8000 -c:a pcm_mulaw -f wav"),
    ],
    "mp3": [
        ("cbr", TONE + " -c:a libmp3lame -b:a 64k -f mp3"),
        ("vbr-tagged", TONE + " -c:a libmp3lame -q:a 6 -metadata title=Tone -f mp3"),
        ("layer2", TONE + " -c:a mp2 -b:a 64k -f mp2"),
    ],
    "rmp": [("mp3-in-wave", TONE + " -c:a libmp3lame -b:a 64k -f wav")],
    "mid": [("song", None)],
    "flac": [("flac", TONE + " -c:a flac -f flac")],
    "ogg": [("vorbis", "-f lavfi -i sine=f=440:d=4 -c:a libvorbis -f ogg")],
    "opus": [("opus", TONE + " -c:a libopus -f ogg")],
    "m4a": [("aac", TONE + " -c:a aac -b:a 48k -f ipod")],
    "avi": [
        ("mjpeg-pcm", PICTURE + " " + TONE + " -c:v mjpeg -c:a pcm_s16le -shortest -f avi"),
        ("mpeg4-mp3", PICTURE + " " + TONE + " -c:v mpeg4 -c:a libmp3lame -shortest -f avi"),
    ],
    "mpg": [("mpeg1", PICTURE + " " + TONE + " -c:v mpeg1video -c:a mp2 -shortest -f mpeg")],
    "wmv": [("wmv2", PICTURE + " " + TONE + " -c:v wmv2 -c:a wmav2 -shortest -f asf")],
    "asf": [("asf", PICTURE + " " + TONE + " -c:v msmpeg4 -c:a wmav2 -shortest -f asf")],
    "mp4": [("h264-aac", PICTURE + " " + TONE + " -c:v libx264 -preset ultrafast -c:a aac -shortest -f mp4")],
    "webm": [("vp8-vorbis", PICTURE + " " + TONE + " -c:v libvpx -c:a libvorbis -shortest -f webm")],
    "mkv": [("mpeg4-flac", PICTURE + " " + TONE + " -c:v mpeg4 -c:a flac -shortest -f matroska")],
}

INTERESTING16 = [0, 1, 2, 3, 4, 7, 8, 15, 16, 24, 31, 32, 63, 64, 127, 128, 255, 256, 512, 32767, 32768, 65535]
INTERESTING32 = INTERESTING16 + [65536, 1 << 24, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF]


def midi_song():
    """Two tracks: a tempo map and a few notes, two seconds."""
    def track(events):
        body = b"".join(events) + b"\x00\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + body
    tempo = track([b"\x00\xff\x51\x03\x07\xa1\x20", b"\x83\x60\xff\x51\x03\x03\xd0\x90"])
    notes = []
    for i, key in enumerate([60, 64, 67, 72]):
        notes.append(b"\x00\x90" + bytes([key, 100]))
        notes.append(b"\x83\x60\x80" + bytes([key, 0]))
    return b"MThd" + struct.pack(">IHHH", 6, 1, 2, 480) + tempo + track([b"\x00\xc0\x00"] + notes)


def make_seed(recipe, path):
    if recipe is None:
        with open(path, "wb") as out:
            out.write(midi_song())
        return True
    command = ["ffmpeg", "-nostdin", "-v", "error", "-y"] + recipe.split() + [path]
    return subprocess.run(command, stdin=subprocess.DEVNULL).returncode == 0


# Where the fields of a RIFF file lie: every chunk's size, and the fields
# of the headers the player and the libraries read (fmt, avih, strh, strf).
RIFF_FIELDS = {
    b"fmt ": [(0, 2), (2, 2), (4, 4), (8, 4), (12, 2), (14, 2), (16, 2), (18, 2), (20, 2)],
    b"avih": [(0, 4), (4, 4), (12, 4), (16, 4), (20, 4), (24, 4), (28, 4), (32, 4), (36, 4)],
    b"strh": [(16, 4), (20, 4), (24, 4), (28, 4), (32, 4), (36, 4), (40, 4), (44, 4)],
    b"strf": [(0, 4), (4, 4), (8, 4), (12, 2), (14, 2), (16, 4), (20, 4), (0, 2), (2, 2), (4, 4), (12, 2), (14, 2)],
}


def riff_fields(data, big_endian=False):
    """(offset, width) of every field worth editing in a RIFF file."""
    fields = [(4, 4)]
    order = ">" if big_endian else "<"

    def walk(start, end, depth):
        at = start
        while at + 8 <= end and depth < 4:
            tag = bytes(data[at:at + 4])
            size = struct.unpack(order + "I", data[at + 4:at + 8])[0]
            fields.append((at + 4, 4))
            body = at + 8
            if tag in (b"LIST", b"RIFF") and size >= 4:
                walk(body + 4, min(end, body + size), depth + 1)
            for offset, width in RIFF_FIELDS.get(tag, []):
                if offset + width <= size and body + offset + width <= len(data):
                    fields.append((body + offset, width))
            at = body + size + (size & 1)

    walk(12, len(data), 0)
    return fields


def midi_fields(data):
    fields = [(4, 4), (8, 2), (10, 2), (12, 2)]
    at = 8 + struct.unpack(">I", data[4:8])[0]
    while at + 8 <= len(data):
        fields.append((at + 4, 4))
        # The first events of each track: delta times, statuses, meta lengths.
        fields += [(at + 8 + i, 1) for i in range(min(12, len(data) - at - 8))]
        at += 8 + struct.unpack(">I", data[at + 4:at + 8])[0]
    return fields


def generic_fields(data, rng):
    """Aligned fields of the first kilobyte, where the headers are."""
    limit = min(len(data), 1024)
    return [(rng.randrange(0, max(1, limit - 4)) & ~1, rng.choice([1, 2, 4])) for _ in range(64)]


def fields_of(fmt, data, rng):
    if bytes(data[:4]) in (b"RIFF", b"RIFX") and len(data) >= 12:
        return riff_fields(data, data[:4] == b"RIFX"), data[:4] == b"RIFX"
    if fmt == "mid":
        return midi_fields(data), True
    return generic_fields(data, rng), rng.random() < 0.5


def set_field(data, offset, width, big_endian, rng):
    values = INTERESTING16 if width <= 2 else INTERESTING32 + [len(data), len(data) + 1, 2 * len(data)]
    value = rng.choice(values)
    if width == 1:
        data[offset] = value & 0xFF
    else:
        code = (">" if big_endian else "<") + ("H" if width == 2 else "I")
        data[offset:offset + width] = struct.pack(code, value & (0xFFFF if width == 2 else 0xFFFFFFFF))
    return "set@%d/%d=%d" % (offset, width, value)


def cut(data, rng):
    at = rng.randrange(0, min(len(data), 1024)) if rng.random() < 0.5 else rng.randrange(0, len(data))
    del data[at:]
    return "cut@%d" % at


def flip(data, rng):
    done = []
    for _ in range(rng.randint(1, 8)):
        at = rng.randrange(0, min(len(data), 512)) if rng.random() < 0.7 else rng.randrange(0, len(data))
        data[at] ^= rng.randrange(1, 256)
        done.append(str(at))
    return "flip@" + ",".join(done)


def edit(fmt, data, rng):
    fields, big_endian = fields_of(fmt, data, rng)
    done = []
    for _ in range(rng.choice([1, 1, 2, 3])):
        offset, width = rng.choice(fields)
        if offset + width <= len(data):
            done.append(set_field(data, offset, width, big_endian, rng))
    return "+".join(done) or "none"


def damage(fmt, seed_bytes, rng):
    """A damaged copy of the seed and what was done to it."""
    data = bytearray(seed_bytes)
    roll = rng.random()
    if roll < 0.25:
        steps = [cut(data, rng)]
    elif roll < 0.5:
        steps = [flip(data, rng)]
    elif roll < 0.85:
        steps = [edit(fmt, data, rng)]
    else:
        steps = [edit(fmt, data, rng), (cut if rng.random() < 0.5 else flip)(data, rng)]
    return bytes(data), " ".join(steps)


class Runner:
    """Runs the media tool on one file and tells how it ended."""

    def __init__(self, tool, no_graph):
        self.tool = tool
        self.env = dict(os.environ, BRAMBLE_AUDIO_SINK="fakesink sync=true", SDL_AUDIODRIVER="dummy",
                        BRAMBLE_LOG="stderr", QT_QPA_PLATFORM="offscreen")
        if no_graph:
            self.env["BRAMBLE_NO_GRAPH"] = "1"

    def run(self, arguments, timeout):
        process = subprocess.Popen([self.tool] + arguments, env=self.env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, start_new_session=True)
        try:
            out, err = process.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            out, err = process.communicate()
            return "hang", err
        if process.returncode < 0:
            return "signal %s" % signal.Signals(-process.returncode).name, err
        return ("opened" if process.returncode == 0 else "refused"), err

    def check(self, path, play_seconds):
        info, info_log = self.run(["info", path], 30)
        play, play_log = self.run(["play", path, "--seconds", str(play_seconds)], 30 + play_seconds)
        return info, play, info_log + play_log


def verdict(info, play):
    for bad in ("signal", "hang"):
        for result in (info, play):
            if result.startswith(bad):
                return bad
    return "opened" if "opened" in (info, play) else "refused"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--per-format", type=int, default=2000)
    parser.add_argument("--formats", default=",".join(SEEDS))
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--play-seconds", type=float, default=1.0)
    parser.add_argument("--out", default=os.path.join(TOP, "build-fuzz", "media-campaign"))
    parser.add_argument("--tool", default=os.path.join(TOP, "build", "bramble-media"))
    parser.add_argument("--no-graph", action="store_true", help="the path without the graph (BRAMBLE_NO_GRAPH=1)")
    options = parser.parse_args()

    formats = [f for f in options.formats.split(",") if f]
    for f in formats:
        if f not in SEEDS:
            parser.error("no seeds for format %s" % f)
    os.makedirs(options.out, exist_ok=True)
    scratch = tempfile.mkdtemp(prefix="media-campaign-", dir="/dev/shm" if os.path.isdir("/dev/shm") else None)
    runner = Runner(options.tool, options.no_graph)
    counts = {f: {"files": 0, "opened": 0, "refused": 0, "signal": 0, "hang": 0} for f in formats}
    lock = threading.Lock()
    manifest = open(os.path.join(options.out, "findings.jsonl"), "a")
    started = time.time()

    def one(fmt, index, seed_name, seed_bytes):
        rng = random.Random("%d/%s/%d" % (options.seed, fmt, index))
        data, what = damage(fmt, seed_bytes, rng)
        path = os.path.join(scratch, "%s-%s-%05d.%s" % (fmt, seed_name, index, fmt))
        with open(path, "wb") as out:
            out.write(data)
        info, play, log = runner.check(path, options.play_seconds)
        result = verdict(info, play)
        with lock:
            counts[fmt]["files"] += 1
            counts[fmt][result] += 1
            if result in ("signal", "hang"):
                kept = os.path.join(options.out, "findings", fmt)
                os.makedirs(kept, exist_ok=True)
                target = os.path.join(kept, os.path.basename(path))
                shutil.copyfile(path, target)
                record = {"file": target, "format": fmt, "seed": seed_name, "damage": what, "info": info,
                          "play": play, "log": log.decode("utf-8", "replace")[-2000:],
                          "repeat": "%s play %s --seconds %s" % (options.tool, target, options.play_seconds)}
                manifest.write(json.dumps(record) + "\n")
                manifest.flush()
                print("%s: %s (%s) %s / %s" % (fmt, os.path.basename(path), what, info, play), flush=True)
        os.unlink(path)

    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
            for fmt in formats:
                seeds = []
                for name, recipe in SEEDS[fmt]:
                    seed_path = os.path.join(scratch, "seed-%s-%s.%s" % (fmt, name, fmt))
                    if not make_seed(recipe, seed_path):
                        print("%s: seed %s cannot be made, left out" % (fmt, name), file=sys.stderr)
                        continue
                    with open(seed_path, "rb") as seed_file:
                        seeds.append((name, seed_file.read()))
                if not seeds:
                    continue
                jobs = [pool.submit(one, fmt, i, *seeds[i % len(seeds)]) for i in range(options.per_format)]
                for job in concurrent.futures.as_completed(jobs):
                    job.result()
                c = counts[fmt]
                print("%-5s %5d files: %5d opened, %5d refused, %d signals, %d hangs (%.0f s so far)" %
                      (fmt, c["files"], c["opened"], c["refused"], c["signal"], c["hang"], time.time() - started),
                      flush=True)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
        manifest.close()

    lines = ["format  files  opened  refused  signals  hangs"]
    for fmt in formats:
        c = counts[fmt]
        lines.append("%-6s %6d %7d %8d %8d %6d" % (fmt, c["files"], c["opened"], c["refused"], c["signal"], c["hang"]))
    total = {k: sum(counts[f][k] for f in formats) for k in ("files", "opened", "refused", "signal", "hang")}
    lines.append("%-6s %6d %7d %8d %8d %6d" % ("all", total["files"], total["opened"], total["refused"],
                                               total["signal"], total["hang"]))
    summary = "\n".join(lines) + "\n"
    with open(os.path.join(options.out, "summary.txt"), "w") as out:
        out.write(summary)
    print(summary, end="")
    return 1 if total["signal"] or total["hang"] else 0


if __name__ == "__main__":
    sys.exit(main())
