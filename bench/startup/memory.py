#!/usr/bin/env python3
"""Resident memory from start to "Game" (software renderer, a returning learner with 10,000 words):
the peak of the whole run (ru_maxrss) and the steady value 2.5 s after "Game" is shown (VmRSS).
Medians of RUNS runs, with the load average beside them.
usage: memory.py --build BUILD [--runs N] [--exe START_TO_GAME]"""
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time


def vm(pid, key):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--build", required=True)
    p.add_argument("--resources", default=os.path.join(os.path.dirname(__file__), "..", "..", "Resources"))
    p.add_argument("--runs", type=int, default=int(os.environ.get("RUNS", "5")))
    p.add_argument("--exe", help="the start_to_game program to measure (default: the build's)")
    a = p.parse_args()
    seeder = os.path.join(a.build, "bench", "store", "start_to_game")
    exe = os.path.abspath(a.exe) if a.exe else seeder
    scratch = tempfile.mkdtemp(prefix="memory-bench-")
    env = dict(os.environ, WORDS_RESOURCES=os.path.abspath(a.resources), WORDS_SERVER="https://127.0.0.1:9",
               QT_QPA_PLATFORM="offscreen", QT_QUICK_BACKEND="software")
    try:
        profile = os.path.join(scratch, "profile")
        os.makedirs(profile)
        subprocess.run([seeder, "--seed"], env=dict(env, WORDS_DATA_DIR=profile), check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        rows = []
        for _ in range(a.runs):
            data = os.path.join(scratch, "data")
            shutil.rmtree(data, ignore_errors=True)
            shutil.copytree(profile, data)
            before = os.getloadavg()[0]
            proc = subprocess.Popen([exe], env=dict(env, WORDS_DATA_DIR=data), stdout=subprocess.PIPE,
                                    stderr=subprocess.DEVNULL, text=True)
            steady = float("nan")
            for line in proc.stdout:
                if line.startswith("scene Game"):
                    time.sleep(2.5)
                    steady = vm(proc.pid, "VmRSS")
                    break
            proc.stdout.close()
            _, status, usage = os.wait4(proc.pid, 0)
            if os.waitstatus_to_exitcode(status) != 0 or steady != steady:
                raise RuntimeError("start_to_game did not reach Game")
            rows.append((usage.ru_maxrss / 1024.0, steady, before))
        print('resident memory to "Game", 10,000 learner words, software renderer, median of %d runs:' % a.runs)
        print("  peak %.1f MiB, steady at Game %.1f MiB  load %.1f (%.1f-%.1f)" % (
            statistics.median(r[0] for r in rows), statistics.median(r[1] for r in rows),
            statistics.median(r[2] for r in rows), min(r[2] for r in rows), max(r[2] for r in rows)))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
