#!/usr/bin/env python3
"""Whole-process figures of the game's start, reported and never asserted:
start-up to the first painted frame, and the processor time of the opening's
six-second wait, of ten seconds idle at the title screen and of ten seconds
with the title music playing (the load dialog open) (goal: under 2 % of one
core each).

Runs the built game (build/vg95) on a virtual X display of its own, in a
temporary run folder, as tools/screenshot_title.sh does. When PulseAudio is
installed, the game gets a virtual audio output of its own (a null sink), so
that it starts without the DirectSound box and mixes its sounds as on a
machine with a sound card; without it the box that the game then shows is
answered with Return, and the time it stood waiting for the key is left out
of the start-up figure. Needs Xvfb, xdotool and ImageMagick (and PulseAudio
for the output). Usage: tools/benchmark_startup.py
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime


def pixel(x, y):
    out = subprocess.run(["import", "-window", "root", "-crop", f"1x1+{x}+{y}", "txt:-"],
                         capture_output=True, text=True).stdout
    return out.splitlines()[-1].split()[2] if out else ""


def main():
    game = os.path.join(ROOT, "build", "vg95")
    run = os.path.join(ROOT, "build", "run")
    if not (os.access(game, os.X_OK) and os.path.isdir(os.path.join(run, "res"))):
        sys.exit("build the game first (./dev.sh test)")
    display = 57
    while os.path.exists(f"/tmp/.X{display}-lock"):
        display += 1
    work = tempfile.mkdtemp()
    os.symlink(os.path.join(run, "res"), os.path.join(work, "res"))
    os.symlink(os.path.join(run, "cdaudio"), os.path.join(work, "cdaudio"))
    runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)
    env = dict(os.environ, DISPLAY=f":{display}", XDG_RUNTIME_DIR=runtime, HOME=runtime)
    audio = None
    if shutil.which("pulseaudio"):
        audio = subprocess.Popen(["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n",
                                  "--load=module-null-sink sink_name=virtual", "--load=module-native-protocol-unix"],
                                 env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(50):
            if subprocess.run(["pactl", "info"], env=env, capture_output=True).returncode == 0:
                break
            time.sleep(0.1)
    xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    proc = None
    try:
        for _ in range(50):
            if subprocess.run(["xdpyinfo"], env=env, capture_output=True).returncode == 0:
                break
            time.sleep(0.1)
        os.environ.update(env)
        start = time.monotonic()
        proc = subprocess.Popen([game], cwd=work, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--pid", str(proc.pid)],
                       capture_output=True)
        box_shown = time.monotonic()
        if not audio:
            subprocess.run(["xdotool", "key", "Return"])
        answered = time.monotonic()
        # The wallpaper beside the opening picture: the frame has painted.
        while pixel(700, 300) in ("", "#000000") and time.monotonic() - answered < 20:
            time.sleep(0.02)
        painted = time.monotonic()
        cpu_opening_start = cpu_seconds(proc.pid)
        time.sleep(5.5)  # the six-second opening, from about 0.1 s into it
        cpu_opening = cpu_seconds(proc.pid) - cpu_opening_start
        time.sleep(1.5)
        cpu_idle_start = cpu_seconds(proc.pid)
        time.sleep(10)
        cpu_idle = cpu_seconds(proc.pid) - cpu_idle_start
        frame = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(proc.pid)], capture_output=True,
                               text=True).stdout.split()
        if frame:
            subprocess.run(["xdotool", "windowfocus", "--sync", frame[0]], capture_output=True)
        subprocess.run(["xdotool", "key", "ctrl+o"])  # the load dialog, with the title music
        time.sleep(2)
        subprocess.run(["import", "-window", "root", "/tmp/bench_shot.png"])
        streams = subprocess.run(["pactl", "list", "sink-inputs"], env=env, capture_output=True,
                                 text=True).stdout if audio else ""
        playing = streams.count("Corked: no")
        cpu_music_start = cpu_seconds(proc.pid)
        time.sleep(10)
        cpu_music = cpu_seconds(proc.pid) - cpu_music_start
        startup = (box_shown - start) + (painted - answered)
        if audio:
            print(f"sound output: a virtual null sink; with the load dialog open the game plays "
                  f"{playing} stream{'s' if playing != 1 else ''} into it")
            print(f"start-up to the first painted frame: {(painted - start) * 1000:.0f} ms "
                  f"(screen polled about every 50 ms)")
        else:
            print(f"start-up to the first painted frame: {startup * 1000:.0f} ms "
                  f"(to the DirectSound box {(box_shown - start) * 1000:.0f} ms, "
                  f"box answered to painted frame {(painted - answered) * 1000:.0f} ms; "
                  f"screen polled about every 50 ms)")
        print(f"opening wait: {cpu_opening:.2f} s of processor in 5.5 s = {100 * cpu_opening / 5.5:.1f} % of one core")
        print(f"idle at the title: {cpu_idle:.2f} s of processor in 10 s = {100 * cpu_idle / 10:.1f} % of one core")
        print(f"title music playing: {cpu_music:.2f} s of processor in 10 s = {100 * cpu_music / 10:.1f} % of one core")
    finally:
        if proc:
            proc.kill()
            proc.wait()
        xvfb.kill()
        xvfb.wait()
        if audio:
            audio.kill()
            audio.wait()
        subprocess.run(["rm", "-rf", work])


if __name__ == "__main__":
    main()
