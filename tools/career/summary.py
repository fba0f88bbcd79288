#!/usr/bin/env python3
"""Plays the whole career for several seeds and the three classes and prints the milestone
table of docs/balance.md: for each milestone the median day and the range over the runs, the
median play hours, and for each quest the median day it was completed.

    tools/career/summary.py [--career build/tools/career/career] [--seeds 5] [--jobs 6] [--assets DIR]
"""
import argparse
import re
import statistics
import subprocess
from concurrent.futures import ThreadPoolExecutor


def play(career, seed, player_class, extra):
    out = subprocess.run([career, "--seed", str(seed), "--class", str(player_class), "--quiet"] + extra,
                         capture_output=True, text=True, check=False)
    milestones, quests, end = {}, {}, ""
    section = None
    for line in out.stdout.splitlines():
        if line.startswith("| milestone |"):
            section = "milestones"
        elif line.startswith("| quest |"):
            section = "quests"
        elif line.startswith("End:") or line.startswith("FAULT"):
            end += line + "\n"
        m = re.match(r"\| (.+?) \| (\S+) \| (\S+) \|$", line)
        if section == "milestones" and m and m.group(2) not in ("day", "---"):
            if m.group(2) != "-":
                milestones[m.group(1)] = (int(m.group(2)), float(m.group(3)))
            else:
                milestones.setdefault(m.group(1), None)
        q = re.match(r"\| (\d+) \| (\S+) \| (\d+) \| (\S+) \|$", line)
        if section == "quests" and q:
            quests[(int(q.group(1)), q.group(2))] = int(q.group(3))
    if out.returncode not in (0, 1):
        end += out.stderr.strip()[-2000:]
    return {"seed": seed, "class": player_class, "rc": out.returncode, "milestones": milestones,
            "quests": quests, "end": end.strip()}


def spread(values, runs):
    if not values:
        return "never", "-", "-"
    med = statistics.median(values)
    reached = "" if len(values) == runs else f" ({len(values)} of {runs} runs)"
    return f"{med:g}", f"{min(values)} to {max(values)}{reached}", None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--career", default="build/tools/career/career")
    parser.add_argument("--seeds", type=int, default=5)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--assets", help="folder with catalogue.json and content.json to try")
    args = parser.parse_args()
    plan = [(seed, c) for c in range(3) for seed in range(1, args.seeds + 1)]
    with ThreadPoolExecutor(args.jobs) as pool:
        extra = ["--assets", args.assets] if args.assets else []
        runs = list(pool.map(lambda sc: play(args.career, *sc, extra), plan))
    n = len(runs)
    names = []
    for r in runs:
        for name in r["milestones"]:
            if name not in names:
                names.append(name)
    print(f"{n} runs: seeds 1 to {args.seeds}, classes 0, 1 and 2\n")
    print("| Milestone | Day (median) | Day (range) | Play hours (median) |")
    print("|---|---|---|---|")
    for name in names:
        days = [r["milestones"][name][0] for r in runs if r["milestones"].get(name)]
        hours = [r["milestones"][name][1] for r in runs if r["milestones"].get(name)]
        med, rng, _ = spread(days, n)
        h = f"{statistics.median(hours):.1f}" if hours else "-"
        print(f"| {name} | {med} | {rng} | {h} |")
    print("\n| Quest | Key | Completed on day (median) | Range | Days it took (median) |")
    print("|---|---|---|---|---|")
    keys = sorted({k for r in runs for k in r["quests"]})
    for k in keys:
        days = [r["quests"][k] for r in runs if k in r["quests"]]
        took = []
        for r in runs:
            if k in r["quests"]:
                before = [d for (i, _), d in r["quests"].items() if i == k[0] - 1]
                took.append(r["quests"][k] - (before[0] if before else 0))
        med, rng, _ = spread(days, n)
        print(f"| {k[0]} | {k[1]} | {med} | {rng} | {statistics.median(took):g} |")
    print("\nPer run:")
    for r in runs:
        print(f"- seed {r['seed']} class {r['class']} (exit {r['rc']}): {r['end']}")


if __name__ == "__main__":
    main()
