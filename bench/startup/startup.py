#!/usr/bin/env python3
"""Start-up timed from outside the process: the clock starts just before the spawn and stops when
the app prints its "scene Preload" line (the splash's first frame with the catalogue, the profile
and the words loaded) or, for the packaged trainers, when their main window is mapped (polled with
xdotool). Peak resident memory is the child's ru_maxrss. Every case runs once a round, the rounds
interleave the cases, and each figure is the median of the rounds with the load average beside it.
OpenGL runs draw with Mesa's software rasteriser under Xvfb; the "first run" row starts each time
with an empty cache folder (no shaders, pipelines or compiled QML kept from an earlier start).
usage: startup.py --build BUILD --inputs DIR [--runs N] [--words 3128 10000] [--trainers] [--compare EXE]"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def load():
    return os.getloadavg()[0]


class Xvfb:
    def __init__(self):
        r, w = os.pipe()
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                     pass_fds=(w,), stderr=subprocess.DEVNULL)
        os.close(w)
        with os.fdopen(r) as f:
            self.display = ":" + f.readline().strip()

    def close(self):
        self.proc.terminate()
        self.proc.wait()


class SessionBus:
    """One session bus for every case, as on a desktop (the KDE programs wait for one)."""

    def __init__(self):
        self.proc = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self.proc.stdout.readline().strip()

    def close(self):
        self.proc.terminate()
        self.proc.wait()


def wait_child(proc):
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    return usage.ru_maxrss / 1024.0


def run_ours(exe, env):
    t0 = time.perf_counter()
    proc = subprocess.Popen([exe], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    elapsed = None
    for line in proc.stdout:
        if line.startswith("scene Preload"):
            elapsed = time.perf_counter() - t0
            break
    proc.stdout.close()
    peak = wait_child(proc)
    if elapsed is None:
        raise RuntimeError("the app ended without drawing its splash (exit %s)" % proc.returncode)
    return elapsed, peak


def run_trainer(argv, env, timeout=30.0):
    t0 = time.perf_counter()
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    elapsed = None
    while time.perf_counter() - t0 < timeout:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(proc.pid)], env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.strip()
        if found:
            elapsed = time.perf_counter() - t0
            break
        pid, _, usage = os.wait4(proc.pid, os.WNOHANG)
        if pid:
            raise RuntimeError("%s ended without a window" % argv[0])
        time.sleep(0.005)
    proc.send_signal(signal.SIGKILL)
    peak = wait_child(proc)
    if elapsed is None:
        raise RuntimeError("%s mapped no window" % argv[0])
    return elapsed, peak


def seed(build, data, words, env):
    e = dict(env, WORDS_DATA_DIR=data, QT_QPA_PLATFORM="offscreen", QT_QUICK_BACKEND="software")
    subprocess.run([os.path.join(build, "bench", "store", "start_to_game"), "--seed", str(words)], env=e,
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--build", required=True)
    p.add_argument("--inputs", required=True)
    p.add_argument("--resources", default=os.path.join(os.path.dirname(__file__), "..", "..", "Resources"))
    p.add_argument("--runs", type=int, default=int(os.environ.get("RUNS", "9")))
    p.add_argument("--words", type=int, nargs="*", default=[3128, 10000])
    p.add_argument("--kvtml", type=int, nargs="*", default=[3105, 10000])
    p.add_argument("--trainers", action="store_true", help="also time KWordQuiz and Parley")
    p.add_argument("--renderers", nargs="*", default=["software", "opengl"])
    p.add_argument("--compare", help="another build's wordsapp, timed beside this one")
    a = p.parse_args()

    exe = os.path.join(a.build, "app", "wordsapp")
    scratch = tempfile.mkdtemp(prefix="startup-bench-")
    xvfb, bus = Xvfb(), SessionBus()
    base = dict(os.environ, DISPLAY=xvfb.display, DBUS_SESSION_BUS_ADDRESS=bus.address,
                WORDS_SERVER="https://127.0.0.1:9")
    base.pop("WAYLAND_DISPLAY", None)
    cases = []  # (name, run callable)
    try:
        for words in a.words:
            res = os.path.abspath(a.resources) if words == 3128 else os.path.join(a.inputs, "resources-%d" % words)
            profile = os.path.join(scratch, "profile-%d" % words)
            os.makedirs(profile)
            seed(a.build, profile, words, dict(base, WORDS_RESOURCES=res))
            for renderer in a.renderers:
                env = dict(base, WORDS_RESOURCES=res, WORDS_PROBE="Preload")
                if renderer == "software":
                    env.update(QT_QPA_PLATFORM="offscreen", QT_QUICK_BACKEND="software")
                else:  # Mesa's software rasteriser under Xvfb
                    env.update(QT_QPA_PLATFORM="xcb", QSG_RHI_BACKEND="opengl", LIBGL_ALWAYS_SOFTWARE="1")

                def ours(env=env, profile=profile, exe=exe):
                    data = os.path.join(scratch, "data")
                    shutil.rmtree(data, ignore_errors=True)
                    shutil.copytree(profile, data)
                    return run_ours(exe, dict(env, WORDS_DATA_DIR=data))

                cases.append(("words app, %d words, %s" % (words, renderer), ours))
                if a.compare:
                    cases.append(("compared app, %d words, %s" % (words, renderer),
                                  lambda ours=ours: ours(exe=os.path.abspath(a.compare))))
                if renderer == "opengl" and words == a.words[0]:
                    # The first start on a new machine: no shader, pipeline or QML cache yet.
                    def first(ours=ours, env=env, exe=exe):
                        cache = os.path.join(scratch, "first-run-cache")
                        shutil.rmtree(cache, ignore_errors=True)
                        os.makedirs(cache)
                        return ours(env=dict(env, XDG_CACHE_HOME=cache), exe=exe)

                    cases.append(("words app, %d words, %s, first run" % (words, renderer), first))
                    if a.compare:
                        cases.append(("compared app, %d words, %s, first run" % (words, renderer),
                                      lambda first=first: first(exe=os.path.abspath(a.compare))))
        if a.trainers:
            for count in a.kvtml:
                kv = os.path.join(a.inputs, "words-%d.kvtml" % count)
                for prog in ("kwordquiz", "parley"):
                    if not shutil.which(prog):
                        print("%s is not installed: skipped" % prog, file=sys.stderr)
                        continue
                    home = os.path.join(scratch, "home-" + prog)
                    os.makedirs(home, exist_ok=True)
                    env = dict(base, QT_QPA_PLATFORM="xcb", HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                               XDG_CACHE_HOME=os.path.join(home, ".cache"))

                    def trainer(prog=prog, kv=kv, env=env):
                        # A fresh copy each run: a killed trainer leaves its lock file beside the document.
                        doc = os.path.join(scratch, "doc-%s" % prog)
                        shutil.rmtree(doc, ignore_errors=True)
                        os.makedirs(doc)
                        shutil.copy(kv, doc)
                        return run_trainer([prog, os.path.join(doc, os.path.basename(kv))], env)

                    cases.append(("%s, %d entries (KVTML)" % (prog, count), trainer))

        for _, run in cases:  # warm-up round: caches, first-run files; not counted
            run()
        results = {name: [] for name, _ in cases}
        for _ in range(a.runs):
            for name, run in cases:
                before = load()
                elapsed, peak = run()
                results[name].append((elapsed, peak, before))
        print("start-up to the first drawn frame, median of %d interleaved runs (load average at each run's start)"
              % a.runs)
        for name, _ in cases:
            r = results[name]
            times = sorted(x[0] for x in r)
            loads = [x[2] for x in r]
            print("  %-40s %.3f s (min %.3f, max %.3f)  peak RSS %.1f MiB  load %.1f (%.1f-%.1f)" % (
                name, statistics.median(times), times[0], times[-1], statistics.median(x[1] for x in r),
                statistics.median(loads), min(loads), max(loads)))
    finally:
        bus.close()
        xvfb.close()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
