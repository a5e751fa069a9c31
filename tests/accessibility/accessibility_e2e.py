"""The default player as a screen reader sees and drives it.

Starts Xvfb on a free display, switches the session's accessibility bus
on (as a screen reader does), runs a copy of the built program with the
shipped players and a four-second tone on its command line, and checks
through AT-SPI: the tree of buttons, sliders, label and movie with their
roles, names, states and places; Play and Stop pressed through the action
interface (the digits move); the volume set through the value interface;
the popup menu's items in English and in Japanese; Tab moving the focus
ring (the screen changes at the focused control only); the player
gallery as a list of named players that Tab leaves for its Close button. Everything it
starts it stops, by process id."""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import wave

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

BUILD = os.environ["BRAMBLE_BUILD_DIR"]
ENGLISH_MENU = ["Open...", "Open folder...", "Open location...", "Recent files", "Play", "Stop",
                "Change skin image...", "Change player", "Players...", "Playlist", "Window mode", "Full screen",
                "Cover the desktop", "Minimize", "Options", "Equalizer...", "ReplayGain", "Sound output",
                "Make VXA image...", "About", "Exit"]
JAPANESE_MENU = ["開く...", "フォルダを開く...", "場所を開く...", "最近使ったファイル", "再生", "停止", "スキン変更",
                 "プレイヤー変更", "プレイヤー一覧...", "プレイリスト", "ウィンドウモード", "フルスクリーン", "全画面化",
                 "最小化", "オプション", "イコライザ...", "リプレイゲイン", "音声の出力先", "VXA形式を作成", "バージョン",
                 "終了"]


def pump_events():
    """Hands the AT-SPI events that arrived to their listeners and caches
    (a program that started or ended, a focus change)."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, timeout=10.0):
    """Polls what() until it gives something true; that value, or None."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump_events()
        try:
            value = what()
        except GLib.Error:
            value = None
        if value:
            return value
        time.sleep(0.1)
    return None


class Desktop:
    """Xvfb on a display of its own and the accessibility bus switched on."""

    def __init__(self, scratch):
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "640x480x24",
                                        "-nolisten", "tcp", "-noreset"], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            self.display = ":" + pipe.readline().strip()
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                      None, Gio.DBusCallFlags.NONE, -1, None)
        self.scratch = scratch

    def run(self, *arguments):
        return subprocess.run(list(arguments), env=dict(os.environ, DISPLAY=self.display), check=True,
                              capture_output=True).stdout

    def screen(self):
        """The screen's pixels, as rows of RGB bytes."""
        raw = self.run("import", "-window", "root", "-depth", "8", "rgb:-")
        return [raw[y * 640 * 3:(y + 1) * 640 * 3] for y in range(480)]

    def stop(self):
        self.server.send_signal(signal.SIGTERM)
        self.server.wait()


def changed_box(before, after):
    """The bounding box (x0, y0, x1, y1) of the pixels that differ; None."""
    xs, ys = [], []
    for y, (a, b) in enumerate(zip(before, after)):
        if a == b:
            continue
        ys.append(y)
        xs += [i // 3 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3]]
    return (min(xs), min(ys), max(xs) + 1, max(ys) + 1) if xs else None


def changed_inside(before, after, extents):
    """Whether any pixel within extents (x, y, w, h) differs."""
    x, y, w, h = extents
    return any(before[row][x * 3:(x + w) * 3] != after[row][x * 3:(x + w) * 3] for row in range(y, y + h))


def inside(box, extents):
    x, y, w, h = extents
    return x <= box[0] and y <= box[1] and box[2] <= x + w and box[3] <= y + h


class Player:
    """A copy of the program with the shipped players, started in a locale."""

    def __init__(self, desktop, locale, *files):
        self.folder = tempfile.mkdtemp(dir=desktop.scratch)
        shutil.copy(os.path.join(BUILD, "bramble"), self.folder)
        for sub in ("player", "skin", "translations"):
            shutil.copytree(os.path.join(BUILD, sub), os.path.join(self.folder, sub))
        environment = dict(os.environ, DISPLAY=desktop.display, QT_QPA_PLATFORM="xcb", LANG=locale, LANGUAGE="",
                           LC_ALL="", LC_MESSAGES="", HOME=self.folder, XDG_CONFIG_HOME=self.folder + "/config",
                           XDG_DATA_HOME=self.folder + "/data", XDG_CACHE_HOME=self.folder + "/cache")
        self.process = subprocess.Popen([os.path.join(self.folder, "bramble"), *files], env=environment)
        self.desktop = desktop
        self.app = wait_for(self.find_app)
        self.frame = wait_for(lambda: self.app and self.app.childCount and self.app.getChildAtIndex(0))
        wait_for(lambda: self.frame.childCount >= 10)

    def find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def window(self, name):
        """The program's top-level window of that name, once it shows."""
        for i in range(self.app.childCount):
            window = self.app.getChildAtIndex(i)
            if window is not None and window.name == name and "showing" in states(window):
                return window
        return None

    def controls(self):
        return [self.frame.getChildAtIndex(i) for i in range(self.frame.childCount)]

    def control(self, role, name=None):
        for child in self.controls():
            if child.getRoleName() == role and (name is None or child.name == name):
                return child
        raise AssertionError(f"no {role} {name}")

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def descendant(accessible, role, name):
    """The first of the accessible's descendants with that role and name."""
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is None:
            continue
        if child.getRoleName() == role and child.name == name:
            return child
        found = descendant(child, role, name)
        if found is not None:
            return found
    return None


def press(accessible, action="Press"):
    actions = accessible.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    actions.doAction(names.index(action))


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


class FocusEvents:
    """What a screen reader hears: the controls that gain the focus."""

    def __init__(self):
        self.focused = []
        pyatspi.Registry.registerEventListener(self._heard, "object:state-changed:focused")

    def _heard(self, event):
        if event.detail1:
            self.focused.append(event.source)

    def wait(self, name, timeout=5.0):
        """Pumps the events until a control of that name gains the focus."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            pump_events()
            for source in self.focused:
                if source.name == name:
                    return source
            time.sleep(0.05)
        raise AssertionError(f"{name} never gained the focus: {[s.name for s in self.focused]}")


def popup_menu_items(player, first_item):
    """Right-clicks the player below the movie and reads the items of the
    popup menu that opens, as a screen reader finds them: from the item
    that gains the focus (popups are no children of the application)."""
    events = FocusEvents()
    x, y, _, _ = extents(player.frame)
    player.desktop.run("xdotool", "mousemove", str(x + 210), str(y + 246), "sleep", "0.2", "click", "3",
                       "sleep", "0.5", "key", "Down")
    menu = events.wait(first_item).parent
    names = [menu.getChildAtIndex(i).name for i in range(menu.childCount)
             if menu.getChildAtIndex(i).getRoleName() != "separator"]
    player.desktop.run("xdotool", "key", "Escape")
    return names


def write_tone(path, seconds=4, rate=8000):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(1)
        out.setframerate(rate)
        out.writeframes(bytes(128 + (40 if (i // 10) % 2 else -40) for i in range(seconds * rate)))


class EnglishDesktopTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tone = os.path.join(SCRATCH, "tone.wav")
        write_tone(cls.tone)
        cls.player = Player(DESKTOP, "en_US.UTF-8", cls.tone)

    @classmethod
    def tearDownClass(cls):
        cls.player.stop()

    def time_label(self):
        return next(c for c in self.player.controls() if c.getRoleName() == "label" and " of " in c.name)

    def test_1_tree_lists_the_default_players_controls(self):
        def seen_as(c):
            if c.getRoleName() != "label":
                return c.name
            return "title" if c.name.startswith("Title") else "time"
        seen = [(c.getRoleName(), seen_as(c)) for c in self.player.controls()]
        self.assertEqual(seen, [("push button", "Mute"), ("slider", "Volume"), ("label", "title"),
                                ("push button", "Shuffle"), ("push button", "Exit"),
                                ("image", "Movie"), ("slider", "Position"), ("push button", "Play"),
                                ("push button", "Pause"), ("push button", "Stop"), ("push button", "Open"),
                                ("push button", "Previous"), ("push button", "Next"), ("label", "time")])
        frame_x, frame_y, _, _ = extents(self.player.frame)
        self.assertEqual(extents(self.player.control("push button", "Mute")), (frame_x + 34, frame_y + 20, 24, 24))
        playing = wait_for(lambda: "enabled" in states(self.player.control("push button", "Stop")))
        self.assertTrue(playing, "the tone plays from the command line")
        self.assertNotIn("enabled", states(self.player.control("push button", "Play")))
        self.assertIn("enabled", states(self.player.control("push button", "Pause")))
        position = self.player.control("slider", "Position").queryValue()
        self.assertAlmostEqual(position.maximumValue, 4.0, delta=0.1)
        title = next(c for c in self.player.controls() if c.getRoleName() == "label" and c.name.startswith("Title"))
        self.assertTrue(wait_for(lambda: title.name.startswith("Title: ") and "tone" in title.name), title.name)

    def test_2_play_and_stop_through_the_action_interface(self):
        time_label = self.time_label()
        press(self.player.control("push button", "Stop"))
        self.assertTrue(wait_for(lambda: time_label.name.startswith("0:00 of ")), time_label.name)
        before = DESKTOP.screen()
        press(self.player.control("push button", "Play"))
        self.assertTrue(wait_for(lambda: time_label.name.startswith("0:02 of ")), time_label.name)
        box = changed_box(before, DESKTOP.screen())
        self.assertIsNotNone(box, "the digits move")

    def test_3_volume_through_the_value_interface(self):
        volume = self.player.control("slider", "Volume").queryValue()
        self.assertEqual(volume.maximumValue, 100.0)
        volume.currentValue = 40.0
        # The frame reads the slider back from the media's volume.
        self.assertTrue(wait_for(lambda: abs(volume.currentValue - 40.0) < 0.2), volume.currentValue)
        mute = self.player.control("push button", "Mute")
        press(mute, "Toggle")
        self.assertTrue(wait_for(lambda: "checked" in states(mute)))
        self.assertNotIn("enabled", states(self.player.control("slider", "Volume")))
        press(mute, "Toggle")
        self.assertTrue(wait_for(lambda: "checked" not in states(mute)))
        shuffle = self.player.control("push button", "Shuffle")
        self.assertNotIn("checked", states(shuffle))
        press(shuffle, "Toggle")
        self.assertTrue(wait_for(lambda: "checked" in states(shuffle)), "the playlist plays shuffled")
        press(shuffle, "Toggle")
        self.assertTrue(wait_for(lambda: "checked" not in states(shuffle)))

    def test_4_popup_menu_speaks_english(self):
        self.assertEqual(popup_menu_items(self.player, "Open..."), ENGLISH_MENU)

    def test_5_tab_moves_the_focus_ring(self):
        stop = self.player.control("push button", "Stop")
        if "enabled" in states(stop):
            press(stop)
        events = FocusEvents()
        window = DESKTOP.run("xdotool", "search", "--onlyvisible", "--name", "^(.* - )?Bramble$").split()[0].decode()
        DESKTOP.run("xdotool", "windowfocus", window)
        time.sleep(0.5)
        unfocused = DESKTOP.screen()
        mute = self.player.control("push button", "Mute")
        DESKTOP.run("xdotool", "key", "Tab")
        events.wait("Mute")
        self.assertIn("focused", states(mute))
        time.sleep(0.3)
        on_mute = DESKTOP.screen()
        box = changed_box(unfocused, on_mute)
        self.assertIsNotNone(box, "the ring shows")
        self.assertTrue(inside(box, extents(mute)), box)
        volume = self.player.control("slider", "Volume")
        DESKTOP.run("xdotool", "key", "Tab")
        events.wait("Volume")
        time.sleep(0.3)
        box = changed_box(unfocused, DESKTOP.screen())
        self.assertTrue(box is not None and inside(box, extents(volume)), box)
        DESKTOP.run("xdotool", "key", "Right")
        self.assertTrue(wait_for(lambda: volume.queryValue().currentValue >= 44.5), "the arrow moves the slider")
        time.sleep(0.3)
        on_volume = DESKTOP.screen()
        shuffle = self.player.control("push button", "Shuffle")
        DESKTOP.run("xdotool", "key", "Tab")
        events.wait("Shuffle")  # the title between them is a label: Tab passes it
        self.assertIn("focused", states(shuffle))
        time.sleep(0.3)
        self.assertTrue(changed_inside(on_volume, DESKTOP.screen(), extents(shuffle)), "the ring moves to Shuffle")


    def test_6_the_gallery_is_a_list_of_named_players(self):
        events = FocusEvents()
        x, y, _, _ = extents(self.player.frame)
        DESKTOP.run("xdotool", "mousemove", str(x + 210), str(y + 246), "sleep", "0.2", "click", "3", "sleep", "0.5",
                    *["key", "Down"] * 9, "key", "Return")
        gallery = wait_for(lambda: self.player.window("Players"))
        self.assertIsNotNone(gallery, "the gallery did not open")
        players = wait_for(lambda: descendant(gallery, "list", "Installed players"))
        self.assertIsNotNone(players, "the gallery has no list of players")
        expected = ["Bramble, by Bramble, the player shown", "Compact, by Bramble", "Moss, by Bramble"]
        names = wait_for(lambda: sorted(players.getChildAtIndex(i).name for i in range(players.childCount)
                                        if players.getChildAtIndex(i).getRoleName() == "list item") == expected)
        self.assertTrue(names, [players.getChildAtIndex(i).name for i in range(players.childCount)])
        events.wait("Bramble, by Bramble, the player shown")  # the keyboard starts at the player shown
        DESKTOP.run("xdotool", "key", "Tab")
        events.wait("Close")
        DESKTOP.run("xdotool", "key", "Escape")
        self.assertTrue(wait_for(lambda: "showing" not in states(gallery)), "Esc closes the gallery")


class JapaneseDesktopTest(unittest.TestCase):
    def test_names_and_menu_speak_japanese(self):
        player = Player(DESKTOP, "ja_JP.UTF-8")
        try:
            names = [c.name for c in player.controls() if c.getRoleName() != "label"]
            self.assertEqual(names, ["ミュート", "音量", "シャッフル", "終了", "動画", "再生位置", "再生", "一時停止", "停止", "開く",
                                     "前へ", "次へ"])
            self.assertEqual(popup_menu_items(player, "開く..."), JAPANESE_MENU)
        finally:
            player.stop()


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as SCRATCH:
        DESKTOP = Desktop(SCRATCH)
        try:
            result = unittest.main(exit=False, verbosity=2).result
        finally:
            DESKTOP.stop()
    sys.exit(0 if result.wasSuccessful() else 1)
