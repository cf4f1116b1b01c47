#!/usr/bin/env python3
"""Whole-process figures of the game's start, reported and never asserted:
start-up to the first painted frame as the game times it itself (median of
five starts; goal: at most 300 ms), the processor time of the opening's
six-second wait and of ten seconds idle at the title screen (goal: under 1 %
of one core each), and the processor time with the title music playing (the
load dialog open; goal: under 2 % of one core), measured over a window of
music seconds, rounds times in a row.

Runs the built game (build/vg95) on a virtual X display of its own, in a
temporary run folder, as tools/screenshot_title.sh does. When PulseAudio is
installed, the game gets a virtual audio output of its own (a null sink), so
that it starts without the DirectSound box and mixes its sounds as on a
machine with a sound card; without it, the box the game then shows is
answered with Return (the game leaves the time a message box stood open out
of its figure) and the music plays unheard. Needs Xvfb and xdotool (and
PulseAudio for the output).
Usage: tools/benchmark_startup.py [starts [music seconds [rounds]]]
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from process_cpu import cpu_seconds

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def answer_box(proc, env, audio):
    """Waits for the game's first window; without an audio output presses
    Return in the DirectSound box it shows."""
    subprocess.run(["timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--pid", str(proc.pid)],
                   env=env, capture_output=True)
    if not audio:
        subprocess.run(["xdotool", "key", "Return"], env=env)


def start_audio(env):
    """A PulseAudio server of our own with one null sink; None without PulseAudio."""
    if not shutil.which("pulseaudio"):
        return None
    audio = subprocess.Popen(["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n",
                              "--load=module-null-sink sink_name=virtual", "--load=module-native-protocol-unix"],
                             env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(50):
        if subprocess.run(["pactl", "info"], env=env, capture_output=True).returncode == 0:
            return audio
        time.sleep(0.1)
    audio.kill()
    audio.wait()
    return None


def streams(env, audio):
    """The streams the game plays into the null sink."""
    if not audio:
        return 0
    out = subprocess.run(["pactl", "list", "short", "sink-inputs"], env=env, capture_output=True, text=True).stdout
    return len(out.splitlines())


def start(game, work, env, timed):
    run_env = dict(env, VG95_STARTUP_TIME="1") if timed else env
    return subprocess.Popen([game], cwd=work, env=run_env, stdout=subprocess.PIPE if timed else subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, text=True)


def main():
    starts = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    music_seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 30
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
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
    env.pop("PULSE_SERVER", None)
    audio = start_audio(env)
    xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    proc = None
    try:
        for _ in range(50):
            if subprocess.run(["xdpyinfo"], env=env, capture_output=True).returncode == 0:
                break
            time.sleep(0.1)

        figures = []
        for _ in range(starts):
            proc = start(game, work, env, True)
            answer_box(proc, env, audio)
            out, _ = proc.communicate(timeout=60)
            proc = None
            line = next((l for l in out.splitlines() if l.startswith("start-up")), "")
            if not line:
                sys.exit("the game printed no start-up time")
            print(line)
            figures.append(float(line.split(":")[1].split()[0]))
        print(f"start-up to the first painted frame, median of {starts}: {statistics.median(figures):.0f} ms "
              f"(goal: at most 300 ms)")

        if audio:
            print("sound output: a virtual null sink")
        else:
            print("sound output: none (install pulseaudio for a virtual one); the music plays unheard")
        proc = start(game, work, env, False)
        answer_box(proc, env, audio)
        time.sleep(0.3)  # the opening starts with the heartbeat's first tick
        cpu_opening_start = cpu_seconds(proc.pid)
        time.sleep(5)
        cpu_opening = cpu_seconds(proc.pid) - cpu_opening_start
        time.sleep(2)
        cpu_idle_start = cpu_seconds(proc.pid)
        time.sleep(10)
        cpu_idle = cpu_seconds(proc.pid) - cpu_idle_start
        print(f"opening wait: {cpu_opening:.2f} s of processor in 5 s = {100 * cpu_opening / 5:.1f} % of one core "
              f"(goal: under 1 %)")
        print(f"idle at the title: {cpu_idle:.2f} s of processor in 10 s = {100 * cpu_idle / 10:.1f} % of one core "
              f"(goal: under 1 %)")

        # The load dialog, with the title music: the frame is given the
        # keyboard first (the display has no window manager to do it).
        frame = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(proc.pid)], env=env,
                               capture_output=True, text=True).stdout.split()
        if frame:
            subprocess.run(["xdotool", "windowfocus", "--sync", frame[0]], env=env)
        subprocess.run(["xdotool", "key", "ctrl+o"], env=env)
        time.sleep(2)
        print(f"the game plays {streams(env, audio)} streams into the sink")
        for _ in range(rounds):
            cpu_music_start = cpu_seconds(proc.pid)
            time.sleep(music_seconds)
            cpu_music = cpu_seconds(proc.pid) - cpu_music_start
            print(f"title music playing: {cpu_music:.2f} s of processor in {music_seconds:.0f} s = "
                  f"{100 * cpu_music / music_seconds:.1f} % of one core (goal: under 2 %)")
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
