#!/usr/bin/env python3
"""Resident memory from start to "Game" and through the day's first lesson (software renderer, a
returning learner with 10,000 words), along the app's real path: start_to_game --lesson taps into
the first open exercise, answers every question by taps and returns to "Game".
  to "Game":   the peak so far (VmHWM) and the steady value 2.5 s after "Game" is shown (VmRSS);
  the lesson:  the peak from the tap on the exercise to the lesson-over card, and the steady value
               2.5 s after the 4th question has slid in (the walk holds still there);
  back:        the peak from the lesson-over card on, and the steady value 2.5 s after "Game".
The whole run's peak is ru_maxrss. Beside each steady value its parts: anonymous, file-backed and
shared memory. Medians of RUNS runs, with the load average beside them.
usage: memory.py --build BUILD [--runs N] [--exe START_TO_GAME]"""
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time

PARTS = ("RssAnon", "RssFile", "RssShmem")


def status(pid):
    values = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            key, _, rest = line.partition(":")
            if rest.strip().endswith("kB"):
                values[key] = int(rest.split()[0]) / 1024.0
    return values


def reset_peak(pid):
    # Writing 5 to clear_refs starts the peak resident size (VmHWM) again from the current size.
    with open("/proc/%d/clear_refs" % pid, "w") as f:
        f.write("5")


def run_once(exe, env):
    proc = subprocess.Popen([exe, "--lesson"], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    row = {}
    games = 0
    questions = 0
    try:
        for line in proc.stdout:
            line = line.strip()
            if line == "scene Game":
                games += 1
                time.sleep(2.5)
                s = status(proc.pid)
                name = "game" if games == 1 else "back"
                row[name] = s["VmRSS"]
                row[name + " peak"] = s["VmHWM"]
                row[name + " parts"] = tuple(s.get(k, float("nan")) for k in PARTS)
            elif line == "tap study":
                reset_peak(proc.pid)
            elif line.startswith("question "):
                questions = int(line.split()[1])
                if questions == 4:
                    time.sleep(2.5)
                    s = status(proc.pid)
                    row["lesson"] = s["VmRSS"]
                    row["lesson parts"] = tuple(s.get(k, float("nan")) for k in PARTS)
            elif line == "lesson over":
                row["lesson peak"] = status(proc.pid)["VmHWM"]
                reset_peak(proc.pid)
    finally:
        proc.stdout.close()
        _, code, usage = os.wait4(proc.pid, 0)
    needed = ("game", "lesson", "lesson peak", "back")
    if os.waitstatus_to_exitcode(code) != 0 or any(k not in row for k in needed):
        raise RuntimeError("start_to_game did not go through the lesson and back to Game (got %s)" % sorted(row))
    row["run peak"] = usage.ru_maxrss / 1024.0
    row["questions"] = questions
    return row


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
            row = run_once(exe, dict(env, WORDS_DATA_DIR=data))
            row["load"] = before
            rows.append(row)

        def med(key):
            return statistics.median(r[key] for r in rows)

        def parts(key):
            return "/".join("%.1f" % statistics.median(r[key][k] for r in rows) for k in range(len(PARTS)))

        loads = [r["load"] for r in rows]
        print('resident memory to "Game", 10,000 learner words, software renderer, median of %d runs:' % a.runs)
        print("  peak %.1f MiB, steady at Game %.1f MiB  load %.1f (%.1f-%.1f)" % (
            med("game peak"), med("game"), statistics.median(loads), min(loads), max(loads)))
        print("  in the day's first lesson (%d questions): peak %.1f MiB, steady at question 4 %.1f MiB" % (
            med("questions"), med("lesson peak"), med("lesson")))
        print('  back at "Game" after the lesson: peak %.1f MiB, steady %.1f MiB; whole run peak %.1f MiB' % (
            med("back peak"), med("back"), med("run peak")))
        print("  steady parts, anonymous/file/shared MiB: Game %s, lesson %s, back %s" % (
            parts("game parts"), parts("lesson parts"), parts("back parts")))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
