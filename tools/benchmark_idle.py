#!/usr/bin/env python3
"""The game's processor time while it waits for the player, reported and
never asserted, against a bare Qt program with an empty 25 ms timer
(tools/bare_timer, built as build/tools/bare_timer/bare_timer) measured
over the same window: the opening's wait, the title, a town, the travel
dialog open with nothing chosen, a dungeon and a battle waiting for the
player's command, without a sound output and then with a virtual one (a
null sink of a PulseAudio server of our own, when pulseaudio is
installed); and, without an output, one night at the inn: its wall time,
watched on the screen, and its processor time.

Each game runs on a virtual X display of its own at 1280 x 1024, in a
temporary run folder, its frame spread over the screen and its picture
window uncovered; it is played as a player plays it, through xdotool: a new
world from the title (every question answered with what it offers), the
travel dialog, back into the town, the inn's night, the last dungeon of the
town's list. The battle is the arena's first fight: a saved game on the
arena's eve (written by tools/arena_eve from a fixed seed, so the same
world, player and opponents every run) is loaded from the title, the
player stays one night at the inn, enters the arena and lets his fight run
until it waits for his command with the picture standing still. Screenshots
of every mode measured go into the folder given with --shots. The processor
time of a process is its CPU clock (process_cpu.py) over the window; the
machine may be shared, so what counts is
the ratio to the bare timer in the same window, printed with the load
average. --game runs another build of the game beside this one (each on its
own display, driven step by step together), to set a change against it.
--anchor runs, with the null sink, tools/sound_anchor beside the bare timer:
the bare timer with music playing on Qt's audio sink, what the sound path
costs at the least.

Usage: tools/benchmark_idle.py [--seconds 20] [--rounds 3] [--game PATH]...
                               [--shots FOLDER] [--no-sound] [--sound-only]
                               [--anchor] [--battle-only]
Needs Xvfb, xdotool, ImageMagick's import and libX11 (and pulseaudio for
the sink).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from process_cpu import cpu_seconds

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def free_display():
    display = 70
    while os.path.exists(f"/tmp/.X{display}-lock") or os.path.exists(f"/tmp/.X11-unix/X{display}"):
        display += 1
    return display


class Display:
    """A virtual X screen of 1280 x 1024."""

    def __init__(self):
        self.number = free_display()
        self.proc = subprocess.Popen(["Xvfb", f":{self.number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = dict(os.environ, DISPLAY=f":{self.number}")
        for _ in range(100):
            if subprocess.run(["xdpyinfo"], env=self.env, capture_output=True).returncode == 0:
                return
            time.sleep(0.1)
        sys.exit(f"Xvfb :{self.number} did not start")

    def close(self):
        self.proc.kill()
        self.proc.wait()


def start_audio(runtime):
    """A PulseAudio server of our own with one null sink; None without PulseAudio."""
    if not shutil.which("pulseaudio"):
        return None, None
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, HOME=runtime)
    audio = subprocess.Popen(["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n",
                              "--load=module-null-sink sink_name=virtual", "--load=module-native-protocol-unix"],
                             env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(50):
        if subprocess.run(["pactl", "info"], env=env, capture_output=True).returncode == 0:
            return audio, f"unix:{runtime}/pulse/native"
        time.sleep(0.1)
    audio.kill()
    audio.wait()
    return None, None


class Program:
    """A program on a display of its own, driven through xdotool."""

    def __init__(self, name, argv, display, cwd, env):
        self.name = name
        self.display = display
        self.proc = subprocess.Popen(argv, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def x(self, *args, check=False):
        return subprocess.run(["xdotool", *args], env=self.display.env, capture_output=True, text=True, check=check)

    def windows(self):
        """The program's visible windows, by title."""
        ids = self.x("search", "--onlyvisible", "--pid", str(self.proc.pid)).stdout.split()
        return [(w, self.x("getwindowname", w).stdout.strip()) for w in ids]

    def wait_window(self, title, seconds=60):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for w, name in self.windows():
                if name == title:
                    return w
            time.sleep(0.2)
        raise RuntimeError(f"{self.name}: no window {title!r} (open: {[n for _, n in self.windows()]})")

    def geometry(self, window):
        out = self.x("getwindowgeometry", "--shell", window).stdout
        values = dict(line.split("=") for line in out.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def click(self, title, dx, dy):
        x, y, _, _ = self.geometry(self.wait_window(title))
        self.x("mousemove", str(x + dx), str(y + dy), "click", "1")

    def keys(self, title, *keys):
        window = self.wait_window(title)
        self.x("windowfocus", "--sync", window)
        for key in keys:
            self.x("key", key)
            time.sleep(0.4)

    def drag(self, x0, y0, x1, y1):
        self.x("mousemove", str(x0), str(y0), "mousedown", "1")
        time.sleep(0.2)
        self.x("mousemove", str((x0 + x1) // 2), str((y0 + y1) // 2))
        time.sleep(0.2)
        self.x("mousemove", str(x1), str(y1), "mouseup", "1")
        time.sleep(0.3)

    def shot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.display.env, capture_output=True)

    def cpu(self):
        return cpu_seconds(self.proc.pid)

    def close(self):
        self.proc.kill()
        self.proc.wait()
        self.display.close()


class Game(Program):
    FRAME = "VG95"

    def __init__(self, name, binary, audio_server, save=None):
        run = os.path.join(ROOT, "build", "run")
        self.work = tempfile.mkdtemp(prefix="vg95-idle-")
        for folder in ("res", "cdaudio", "avi", "help", "USR"):
            if folder == "USR" and save:
                os.mkdir(os.path.join(self.work, folder))
                shutil.copy(save, os.path.join(self.work, folder, "VESPS000.VGP"))
            elif os.path.exists(os.path.join(run, folder)):
                os.symlink(os.path.join(run, folder), os.path.join(self.work, folder))
        runtime = os.path.join(self.work, "runtime")
        os.mkdir(runtime, 0o700)
        display = Display()
        env = dict(display.env, XDG_RUNTIME_DIR=runtime, HOME=runtime)
        env.pop("PULSE_SERVER", None)
        if audio_server:
            env["PULSE_SERVER"] = audio_server
        self.sound = audio_server is not None
        super().__init__(name, [binary], display, self.work, env)

    def answer_sound_box(self):
        """Without an output the game says so in a box before the opening."""
        self.wait_window(self.FRAME)
        if self.sound:
            return
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            boxes = [w for w, n in self.windows() if n == self.FRAME]
            if len(boxes) > 1:
                self.x("windowfocus", "--sync", boxes[-1])
                self.x("key", "Return")
                return
            time.sleep(0.1)

    def new_world(self):
        """A new world from the title, every question answered with what it
        offers; ends in town with the frame over the whole screen."""
        frame = self.wait_window(self.FRAME)
        self.x("windowfocus", "--sync", frame)
        self.x("key", "ctrl+n")
        self.click("創造世界", 74, 227)  # create
        # Accept, once the world is made.
        for _ in range(60):
            time.sleep(1)
            if any(n == "請輸入世界的名字" for _, n in self.windows()):
                break
            self.click("創造世界", 206, 227)
        self.keys("請輸入世界的名字", "Escape")
        self.keys("請輸入角色類型", "Return")
        self.keys("請輸入名字", "Escape")
        self.keys("請輸入稱號", "Escape")
        self.keys("請輸入生日", "Return")
        self.click("選擇符號", 58, 105)
        time.sleep(0.3)
        self.click("選擇符號", 375, 77)
        self.wait_window("工具板")
        time.sleep(2)
        self.spread()

    def spread(self):
        """The frame over the whole screen, the palette in its lower right
        corner and the information and map windows moved off the picture
        window."""
        frame = self.wait_window(self.FRAME)
        self.x("windowmove", frame, "0", "0")
        self.x("windowsize", frame, "1280", "1024")
        time.sleep(1)
        palette = self.wait_window("工具板")
        self.x("windowmove", palette, "1160", "900")
        # The information window's and the map window's captions.
        self.drag(600, 66, 1000, 66)
        self.drag(600, 200, 1000, 400)
        time.sleep(1)

    def load_first_save(self):
        """The title's load dialog, its first saved game; then the frame over
        the whole screen and its picture window opened (a game saved
        without windows opens none)."""
        frame = self.wait_window(self.FRAME)
        for _ in range(10):
            self.x("windowfocus", "--sync", frame)
            self.x("key", "ctrl+o")
            time.sleep(1)
            if any(n == "載入資料" for _, n in self.windows()):
                break
        self.click("載入資料", 232, 136)  # the first line of the list
        self.keys("載入資料", "Return")
        time.sleep(3)
        frame = self.wait_window(self.FRAME)
        self.x("windowmove", frame, "0", "0")
        self.x("windowsize", frame, "1280", "1024")
        time.sleep(1)
        self.frame_keys("alt+w", "v")
        time.sleep(2)

    def frame_keys(self, *keys):
        self.keys(self.FRAME, *keys)

    def open_window(self, title, *keys):
        """Opens a window through the frame's menu, trying again while the
        game is busy (a dissolve takes no input)."""
        for _ in range(5):
            self.frame_keys(*keys)
            for _ in range(10):
                if any(n == title for _, n in self.windows()):
                    return
                time.sleep(0.3)
        self.wait_window(title)


def measure(programs, seconds):
    start = [p.cpu() for p in programs]
    time.sleep(seconds)
    return [(p.cpu() - s) / seconds for p, s in zip(programs, start)]


# Programs measured beside the games in every mode (the sound anchor).
BESIDE = []


def report(mode, games, bare, seconds, rounds, shots):
    games = games + BESIDE
    rows = {g.name: [] for g in games}
    bare_rows = []
    loads = []
    for r in range(rounds):
        shares = measure([bare] + games, seconds)
        loads.append(os.getloadavg()[0])
        bare_rows.append(shares[0])
        for g, share in zip(games, shares[1:]):
            rows[g.name].append(share)
    if shots:
        for g in games:
            g.shot(os.path.join(shots, f"{mode.replace(' ', '_')}_{g.name}.png"))
    bare_median = statistics.median(bare_rows)
    line = f"{mode:32s} bare {100 * bare_median:5.2f} %"
    for g in games:
        ratios = [s / b if b > 0 else float("inf") for s, b in zip(rows[g.name], bare_rows)]
        line += (f" | {g.name} {100 * statistics.median(rows[g.name]):5.2f} %"
                 f" = {statistics.median(ratios):4.2f}x ({min(ratios):.2f}-{max(ratios):.2f})")
    line += f" | load {min(loads):.0f}-{max(loads):.0f}"
    print(line, flush=True)


class PictureWatch:
    """Reads a grid of pixels of the picture window on one game's screen
    straight from the X server (a few milliseconds a look)."""

    LEFT, TOP, WIDTH, HEIGHT = 300, 150, 200, 120  # inside the picture window, clear of the inn's sheet

    def __init__(self, game):
        import ctypes
        self.x = x = ctypes.CDLL("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XGetImage.restype = ctypes.c_void_p
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XGetPixel.restype = ctypes.c_ulong
        x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.c_void_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = x.XOpenDisplay(f":{game.display.number}".encode())
        self.root = x.XDefaultRootWindow(self.display)

    def sample(self):
        image = self.x.XGetImage(self.display, self.root, self.LEFT, self.TOP, self.WIDTH, self.HEIGHT,
                                 0xFFFFFFFF, 2)  # ZPixmap
        pixels = [self.x.XGetPixel(image, x, y) for y in range(0, self.HEIGHT, 6) for x in range(0, self.WIDTH, 6)]
        self.x.XDestroyImage(image)
        return pixels

    def close(self):
        self.x.XCloseDisplay(self.display)

    @staticmethod
    def differs(a, b):
        """The share of the grid's pixels that differ."""
        return sum(1 for p, q in zip(a, b) if p != q) / len(a)


def inn_night(games, shots):
    """One night at the inn, from the stay's button to the town picture shown
    again: wall time (the picture watched on the screen) and processor time,
    for each game in turn, against the fades' designed time (two dissolves of
    64 steps of 20 ms)."""
    for g in games:
        g.open_window("旅館", "alt+c", "i")
        time.sleep(3)
        watch = PictureWatch(g)
        before = watch.sample()
        g.x("windowfocus", "--sync", g.wait_window("旅館"))
        cpu0 = g.cpu()
        started = time.monotonic()
        g.x("key", "Return")
        # The picture leaves the town view, then comes back to it.
        seen_change = False
        ended = None
        while time.monotonic() - started < 120:
            time.sleep(0.005)
            share = PictureWatch.differs(before, watch.sample())
            if share > 0.2:
                seen_change = True
            elif seen_change and share < 0.02:
                ended = time.monotonic()
                break
        cpu = g.cpu() - cpu0
        watch.close()
        if ended is None:
            print(f"inn night {g.name}: the town picture did not come back within 120 s", flush=True)
        else:
            print(f"inn night {g.name}: {ended - started:.2f} s (designed 2.56 s), {cpu:.2f} s of processor "
                  f"| load {os.getloadavg()[0]:.0f}", flush=True)
        if shots:
            g.shot(os.path.join(shots, f"inn_after_{g.name}.png"))
        g.keys("旅館", "Escape")
        time.sleep(2)


def play(games, bare, seconds, rounds, shots, label, inn):
    for g in games:
        g.answer_sound_box()
    time.sleep(0.3)
    report(f"opening wait {label}", games, bare, 4.5, 1, shots)
    time.sleep(2)
    report(f"title {label}", games, bare, seconds, rounds, shots)
    for g in games:
        g.new_world()
    time.sleep(3)
    report(f"town {label}", games, bare, seconds, rounds, shots)
    # The travel dialog, then back into the town through its default button.
    for g in games:
        g.open_window("移動", "alt+c", "e")
    time.sleep(3)
    report(f"travel dialog {label}", games, bare, seconds, rounds, shots)
    for g in games:
        g.keys("移動", "Return")
    time.sleep(6)
    if inn:
        inn_night(games, shots)
    # The last dungeon of the town's list (the first may be a castle's
    # prison); the lamp's message is clicked away.
    for g in games:
        g.open_window("前往洞窟", "alt+c", "d")
        g.keys("前往洞窟", "End", "Return")
    time.sleep(5)
    for g in games:
        if any(n == "確定" for _, n in g.windows()):
            g.click("確定", 100, 30)
    time.sleep(3)
    report(f"dungeon {label}", games, bare, seconds, rounds, shots)


def arena_eve(work):
    """The saved game on the eve of the arena (tools/arena_eve) and the
    name of its player, who is asked what to do when his fight waits."""
    tool = os.path.join(ROOT, "build", "tools", "arena_eve", "arena_eve")
    save = os.path.join(work, "VESPS000.VGP")
    out = subprocess.run([tool, save], capture_output=True, check=True).stdout.decode("cp950")
    print(out.splitlines()[0], flush=True)
    return save, out.splitlines()[-1].split(" ", 1)[1]


# What a player answers on the way into the arena: the arena yes, its rules
# and a robbery next to the inn no; every other box that comes is a message
# of the arena, the inn or the town, clicked away.
ARENA_ANSWERS = {"要向劍擊比賽逃戰嗎?": "Return", "要聽嗎?": "Escape", "要幫忙嗎？": "Escape"}


def into_arena(game, player, shots):
    """One night at the inn opens the arena; its first fight is played until
    it waits for the player's command (his balloon asks what to do) with
    the picture standing still; then the battle's command menu is opened
    and nothing chosen."""
    game.open_window("旅館", "alt+c", "i")
    time.sleep(2)
    game.keys("旅館", "Return")
    deadline = time.monotonic() + 120
    while time.monotonic() < deadline:
        time.sleep(0.5)
        open_windows = game.windows()
        names = [n for _, n in open_windows]
        if player in names and len(names) == 2:
            break
        for w, n in reversed(open_windows):
            if n in ARENA_ANSWERS:
                game.x("windowfocus", "--sync", w)
                game.x("key", ARENA_ANSWERS[n])
                break
            if n not in (game.FRAME, "旅館", player):
                x, y, width, height = game.geometry(w)
                game.x("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")
                break
    else:
        raise RuntimeError(f"{game.name}: the arena's fight did not come (open: {names})")
    watch = PictureWatch(game)
    last = watch.sample()
    still = 0
    while still < 6 and time.monotonic() < deadline:
        time.sleep(0.5)
        now = watch.sample()
        still = still + 1 if now == last else 0
        last = now
    watch.close()
    if shots:
        game.shot(os.path.join(shots, f"battle_waiting_{game.name}.png"))
    frame = game.wait_window(game.FRAME)
    game.x("windowfocus", "--sync", frame)
    game.x("key", "alt+b")
    time.sleep(1)


def fight(binaries, names, server, bare, seconds, rounds, shots, label):
    """A battle waiting for a command: the arena's first fight, from the
    saved game on its eve."""
    work = tempfile.mkdtemp(prefix="vg95-arena-")
    games = []
    try:
        save, player = arena_eve(work)
        games = [Game(n, b, server, save) for n, b in zip(names, binaries)]
        for g in games:
            g.answer_sound_box()
        time.sleep(2)
        for g in games:
            g.load_first_save()
        for g in games:
            into_arena(g, player, shots)
        report(f"battle waiting {label}", games, bare, seconds, rounds, shots)
    finally:
        for g in games:
            g.close()
            shutil.rmtree(g.work, ignore_errors=True)
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--game", action="append", default=[])
    parser.add_argument("--shots")
    parser.add_argument("--no-sound", action="store_true")
    parser.add_argument("--sound-only", action="store_true")
    parser.add_argument("--anchor", action="store_true")
    parser.add_argument("--battle-only", action="store_true")
    args = parser.parse_args()
    binaries = [os.path.join(ROOT, "build", "vg95")] + args.game
    bare_binary = os.path.join(ROOT, "build", "tools", "bare_timer", "bare_timer")
    for b in binaries + [bare_binary, os.path.join(ROOT, "build", "tools", "arena_eve", "arena_eve")]:
        if not os.access(b, os.X_OK):
            sys.exit(f"{b} is not built")
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    passes = []
    if not args.sound_only:
        passes.append(False)
    if not args.no_sound:
        passes.append(True)
    for i, b in enumerate(args.game):
        print(f"other{i + 1}: {b}")
    print(f"{os.cpu_count()} processors; windows of {args.seconds:.0f} s, {args.rounds} rounds; "
          "each figure a median of the rounds, the game's share over the bare timer's in the same window")
    for sound in passes:
        audio, server = (None, None)
        runtime = tempfile.mkdtemp(prefix="vg95-idle-audio-")
        if sound:
            audio, server = start_audio(runtime)
            if not audio:
                print("with sound: skipped (install pulseaudio)")
                continue
        label = "(null sink)" if sound else "(no output)"
        bare_display = Display()
        bare = Program("bare", [bare_binary], bare_display, ROOT, bare_display.env)
        names = ["this"] + [f"other{i + 1}" for i in range(len(args.game))]
        games = [] if args.battle_only else [Game(n, b, server) for n, b in zip(names, binaries)]
        BESIDE.clear()
        if sound and args.anchor:
            anchor_display = Display()
            BESIDE.append(Program("anchor", [os.path.join(ROOT, "build", "tools", "sound_anchor", "sound_anchor")],
                                  anchor_display, ROOT, dict(anchor_display.env, PULSE_SERVER=server)))
        try:
            if games:
                play(games, bare, args.seconds, args.rounds, args.shots, label, not sound)
                for g in games:
                    g.close()
                    shutil.rmtree(g.work, ignore_errors=True)
                games = []
            fight(binaries, names, server, bare, args.seconds, args.rounds, args.shots, label)
        finally:
            for p in games + BESIDE + [bare]:
                p.close()
                if isinstance(p, Game):
                    shutil.rmtree(p.work, ignore_errors=True)
            if audio:
                audio.kill()
                audio.wait()
            shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    main()
