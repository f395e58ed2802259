#!/usr/bin/python3
"""The balance report: bot matches over a grid of maps, skills, difficulties and seeds, summed up in
docs/balance.md (between its balance markers) and a few plots beside it.

scripts/balance builds the game and calls this; it can also be run alone on a binary, or on reports
kept from an earlier run (--reports DIR) to redo the summary without playing again.
"""

import argparse
import datetime
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

BEGIN = "<!-- balance:begin -->"
END = "<!-- balance:end -->"
MAPS = ["Pueblo", "Cuartel", "Cloacas"]
SKILLS = ["novice", "regular", "expert"]
# The black market's prizes: a treat, not the plan, so their share of kills is watched.
SPECIAL_WEAPONS = ("GunB", "MiniGun", "Laser")
# Runs on a binary without difficulties carry this in the difficulty column.
NO_DIFFICULTY = "-"


class BalanceError(Exception):
    """A mistake in what was asked for, told in one line."""


# ---------------------------------------------------------------- options


def seed_list(text):
    """'1-10', '3' or '1,4,9-12' to a list of seeds."""
    seeds = []
    for part in text.split(","):
        part = part.strip()
        m = re.fullmatch(r"(\d+)(?:-(\d+))?", part)
        if not m:
            raise BalanceError(f"--seeds: expected numbers or ranges like 1-10 or 1,4,9-12, got {part!r}")
        first, last = int(m.group(1)), int(m.group(2) or m.group(1))
        if last < first:
            raise BalanceError(f"--seeds: the range {part!r} runs backwards")
        seeds.extend(range(first, last + 1))
    return sorted(set(seeds))


def name_list(option, text, allowed):
    names = [n.strip() for n in text.split(",") if n.strip()]
    if not names:
        raise BalanceError(f"{option}: expected a comma-separated list of {', '.join(allowed)}")
    for n in names:
        if n not in allowed:
            raise BalanceError(f"{option}: {n!r} is not one of {', '.join(allowed)}")
    return names


def supported_difficulties(binary):
    """The difficulties `asedio --help` offers, or [] when it has no --difficulty."""
    try:
        out = subprocess.run([binary, "--help"], capture_output=True, text=True, timeout=30, check=True).stdout
    except (OSError, subprocess.SubprocessError) as e:
        raise BalanceError(f"{binary}: could not ask it for --help: {e}") from e
    line = next((l for l in out.splitlines() if "--difficulty" in l), None)
    if line is None:
        return []
    m = re.search(r"\{([^}]*)\}", line)
    return [v.strip() for v in m.group(1).split(",")] if m else ["facil", "normal", "dificil"]


def parse_args(argv):
    p = argparse.ArgumentParser(prog="scripts/balance", description=__doc__.splitlines()[0])
    p.add_argument("--maps", default=",".join(MAPS), help="comma-separated maps (default: all three)")
    p.add_argument("--skills", default=",".join(SKILLS), help="comma-separated bot skills (default: all three)")
    p.add_argument("--difficulties", help="comma-separated difficulties (default: every one the binary has)")
    p.add_argument("--seeds", default="1-10", help="seeds, e.g. 1-10 or 1,4,9 (default 1-10)")
    p.add_argument("--seconds", type=float, default=3600.0, help="game seconds a run may last (default 3600)")
    p.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1, help="runs at once (default: processors)")
    p.add_argument("--out", default="docs/balance.md", help="the Markdown file to write (default docs/balance.md)")
    p.add_argument("--binary", default="build/dev/asedio", help="the game binary (default build/dev/asedio)")
    p.add_argument("--note", default="", help="a line to print under the heading")
    p.add_argument("--reports", help="summarise the run reports in DIR instead of playing")
    p.add_argument("--keep", help="keep each run's report in DIR")
    p.add_argument("--no-plots", action="store_true", help="write the table only")
    a = p.parse_args(argv)
    if a.jobs < 1:
        raise BalanceError(f"-j: expected at least 1 run at once, got {a.jobs}")
    if not 0 < a.seconds <= 1e6:
        raise BalanceError(f"--seconds: expected game seconds above 0 and at most 1000000, got {a.seconds:g}")
    a.maps = name_list("--maps", a.maps, MAPS)
    a.skills = name_list("--skills", a.skills, SKILLS)
    a.seeds = seed_list(a.seeds)
    return a


# ---------------------------------------------------------------- playing


def run_key(run):
    return f"{run['map']}-{run['skill']}-{run['difficulty']}-{run['seed']}"


def play_one(binary, run, seconds, data_root):
    data = Path(data_root) / run_key(run)
    cmd = [binary, "--headless", "--bot", "--bot-skill", run["skill"], "--map", run["map"], "--seed", str(run["seed"]),
           "--max-game-seconds", f"{seconds:g}", "--report", "json", "--data-dir", str(data)]
    if run["difficulty"] != NO_DIFFICULTY:
        cmd += ["--difficulty", run["difficulty"]]
    p = subprocess.run(cmd, capture_output=True, text=True, stdin=subprocess.DEVNULL)
    if p.returncode != 0:
        last = (p.stderr.strip().splitlines() or ["no message"])[-1]
        raise BalanceError(f"run {run_key(run)} failed with exit status {p.returncode}: {last}")
    try:
        report = json.loads(p.stdout)
    except json.JSONDecodeError as e:
        raise BalanceError(f"run {run_key(run)} printed no JSON report ({e})") from e
    return {"grid": run, "report": report}


class Progress:
    """A bar on a terminal; nothing on a pipe or a file."""

    def __init__(self, total):
        self.total, self.done, self.start = total, 0, time.monotonic()
        self.shown = sys.stderr.isatty()
        self.lock = threading.Lock()
        self.draw()

    def step(self):
        with self.lock:
            self.done += 1
            self.draw()

    def draw(self):
        if not self.shown:
            return
        width = 30
        filled = width * self.done // max(self.total, 1)
        elapsed = int(time.monotonic() - self.start)
        sys.stderr.write(f"\r[{'#' * filled}{'.' * (width - filled)}] {self.done}/{self.total} runs, "
                         f"{elapsed // 60}m{elapsed % 60:02d}s")
        if self.done == self.total:
            sys.stderr.write("\n")
        sys.stderr.flush()


def play_grid(args, difficulties):
    runs = [{"map": m, "skill": s, "difficulty": d, "seed": n}
            for m in args.maps for s in args.skills for d in difficulties for n in args.seeds]
    progress = Progress(len(runs))
    results, failures = [], []
    with tempfile.TemporaryDirectory(prefix="asedio-balance-") as data_root:
        def one(numbered):
            i, run = numbered
            try:
                return play_one(args.binary, run, args.seconds, data_root)
            except BalanceError as e:
                failures.append((i, str(e)))
                return None
            finally:
                progress.step()
        with ThreadPoolExecutor(max_workers=args.jobs) as pool:
            results = [r for r in pool.map(one, enumerate(runs)) if r]
    if failures:
        # The first in the grid's order, whichever finished first.
        raise BalanceError(f"{len(failures)} of {len(runs)} runs failed; the first: {min(failures)[1]}")
    if args.keep:
        keep = Path(args.keep)
        keep.mkdir(parents=True, exist_ok=True)
        for r in results:
            (keep / f"{run_key(r['grid'])}.json").write_text(json.dumps(r) + "\n")
    return results


def load_reports(folder):
    folder = Path(folder)
    if not folder.is_dir():
        raise BalanceError(f"--reports: {folder} is not a folder")
    results = []
    for f in sorted(folder.glob("*.json")):
        try:
            r = json.loads(f.read_text())
            r["grid"], r["report"]  # noqa: B018 - both parts must be there
        except (json.JSONDecodeError, KeyError, TypeError) as e:
            raise BalanceError(f"{f}: not a run report kept by --keep ({e})") from e
        results.append(r)
    if not results:
        raise BalanceError(f"--reports: {folder} holds no run reports (*.json)")
    return results


# ---------------------------------------------------------------- summing up


def spread(values, fmt="{:.0f}"):
    """'median (min–max)'."""
    if not values:
        return "-"
    med = statistics.median(values)
    if min(values) == max(values):
        return fmt.format(med)
    return f"{fmt.format(med)} ({fmt.format(min(values))}–{fmt.format(max(values))})"


def shares(counts, top=4):
    """'Thonpson 45%, MiniGun 30%, …' of a name → count map."""
    total = sum(counts.values())
    if total == 0:
        return "-"
    ordered = sorted(counts.items(), key=lambda kv: (-kv[1], kv[0]))
    parts = [f"{name} {100 * n / total:.0f}%" for name, n in ordered[:top]]
    if len(ordered) > top:
        parts.append(f"others {100 * sum(n for _, n in ordered[top:]) / total:.0f}%")
    return ", ".join(parts)


def summed(reports, field):
    out = {}
    for r in reports:
        for name, n in r.get(field, {}).items():
            out[name] = out.get(name, 0) + n
    return out


def groups_of(results):
    groups = {}
    for r in results:
        g = r["grid"]
        groups.setdefault((g["map"], g["skill"], g["difficulty"]), []).append(r["report"])
    order = {m: i for i, m in enumerate(MAPS)}
    sorder = {s: i for i, s in enumerate(SKILLS)}
    return dict(sorted(groups.items(), key=lambda kv: (order.get(kv[0][0], 9), sorder.get(kv[0][1], 9), kv[0][2])))


def table(results):
    rows = ["| map | skill | difficulty | runs | died | waves reached | kills | time survived (s) | money earned | "
            "money spent | kills by weapon | health lost per run |",
            "| --- | --- | --- | ---: | ---: | --- | --- | --- | --- | --- | --- | --- |"]
    for (m, s, d), reports in groups_of(results).items():
        died = sum(1 for r in reports if r["end"] == "player_died")
        lost = summed(reports, "health_lost")
        lost_text = ", ".join(f"{k} {v / len(reports):.1f}" for k, v in sorted(lost.items())) or "none"
        rows.append("| " + " | ".join([
            m, s, d, str(len(reports)), str(died),
            spread([r["waves"] for r in reports]),
            spread([r["kills"] for r in reports]),
            spread([r["game_seconds"] for r in reports]),
            spread([r.get("money_earned", 0) for r in reports]),
            spread([r.get("money_spent", 0) for r in reports]),
            shares(summed(reports, "kills_by_weapon")),
            lost_text,
        ]) + " |")
    return "\n".join(rows)


def median_text(values, fmt="{:.0f}"):
    return fmt.format(statistics.median(values)) if values else "-"


def ramp_table(results):
    """How each match opens and what the player does with money and prizes, per map, skill and difficulty."""
    rows = ["| map | skill | difficulty | first wave (s) | most alive in it | special weapons' kills | "
            "first gun bought in wave | money spent of earned |",
            "| --- | --- | --- | --- | --- | ---: | --- | ---: |"]
    for (m, s, d), reports in groups_of(results).items():
        starts = [r.get("wave_starts", []) for r in reports]
        first = [w[1] - w[0] for w in starts if len(w) > 1]
        alive = [r["per_wave"][0].get("most_alive", 0) for r in reports if r.get("per_wave")]
        kills = summed(reports, "kills_by_weapon")
        special = sum(n for name, n in kills.items() if name in SPECIAL_WEAPONS)
        total = sum(kills.values())
        guns = [r["first_gun_wave"] for r in reports if r.get("first_gun_wave")]
        earned = sum(r.get("money_earned", 0) for r in reports)
        spent = sum(r.get("money_spent", 0) for r in reports)
        rows.append("| " + " | ".join([
            m, s, d,
            spread(first) if first else "-",
            spread(alive) if alive else "-",
            f"{100 * special / total:.0f}%" if total else "-",
            (spread(guns) + ("" if len(guns) == len(reports) else f", {len(reports) - len(guns)} never"))
            if guns else "none",
            f"{100 * spent / earned:.0f}%" if earned else "-",
        ]) + " |")
    return "\n".join(rows)


def grid_line(results, seconds):
    grids = [r["grid"] for r in results]
    maps = [m for m in MAPS if any(g["map"] == m for g in grids)]
    skills = [s for s in SKILLS if any(g["skill"] == s for g in grids)]
    diffs = sorted({g["difficulty"] for g in grids})
    seeds = sorted({g["seed"] for g in grids})
    seed_text = f"{seeds[0]}–{seeds[-1]}" if seeds == list(range(seeds[0], seeds[-1] + 1)) and len(seeds) > 1 else \
        ", ".join(map(str, seeds))
    diff_text = "the binary's one (it has no difficulties)" if diffs == [NO_DIFFICULTY] else ", ".join(diffs)
    limit = f"up to {seconds:g} game seconds each or until the player dies" if seconds else "each until its end"
    return (f"{len(results)} bot matches: maps {', '.join(maps)}; skills {', '.join(skills)}; difficulty {diff_text}; "
            f"seeds {seed_text}; {limit}.")


def markdown_block(results, seconds, note, plots, today, plot_folder="balance"):
    lines = [BEGIN,
             "<!-- Written by scripts/balance: edits here are replaced at its next run. -->",
             f"## Bot matches, {today}", ""]
    if note:
        lines += [note, ""]
    lines += [grid_line(results, seconds), "",
              "Each cell is the median over the seeds, the range in brackets. \"died\" counts the runs the player "
              "died in; the others reached the time limit. Kills by weapon are shares of all kills made with a "
              "weapon (video money prizes count as kills in the game's own total, not here); health lost is the "
              "mean points per run by source.", "",
              table(results), "",
              "How each match opens and where the money goes: the first wave's length and the most zombies out at "
              "once in it, the black market's weapons' share of kills, the wave the first gun was bought in, and "
              "the money spent of all earned (medians, ranges in brackets).", "",
              ramp_table(results), ""]
    for title, name in plots:
        lines += [f"![{title}]({plot_folder}/{name})", ""]
    lines.append(END)
    return "\n".join(lines) + "\n"


def write_markdown(out, block):
    """Puts the block between the markers, leaving everything else in the file as it was."""
    out = Path(out)
    if not out.exists():
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text("# Balance\n\n" + block)
        return
    text = out.read_text()
    begin, end = text.find(BEGIN), text.find(END)
    if (begin < 0) != (end < 0) or (begin >= 0 and end < begin):
        raise BalanceError(f"{out}: the markers {BEGIN} and {END} are not a pair in that order; fix the file by hand")
    if begin < 0:
        text = text.rstrip("\n") + "\n\n" + block
    else:
        text = text[:begin] + block.rstrip("\n") + text[end + len(END):]
    out.write_text(text)


# ---------------------------------------------------------------- plots


def survival_curve(reports, horizon):
    """(times, share alive) for a step plot: runs that ended without dying stay alive to their end."""
    deaths = sorted(r["game_seconds"] for r in reports if r["end"] == "player_died")
    times, alive = [0.0], [1.0]
    n = len(reports)
    for i, t in enumerate(deaths, 1):
        times.append(t)
        alive.append(1.0 - i / n)
    times.append(horizon)
    alive.append(alive[-1])
    return times, alive


def per_wave(reports, max_waves):
    """For each wave index, over the runs that reached it: the median zombies killed and time to clear
    (of the runs that cleared it) and the mean health lost."""
    kills, lost, clear = [], [], []
    for w in range(max_waves):
        reached = [r["per_wave"] for r in reports if len(r.get("per_wave", [])) > w]
        cleared = [pw[w + 1]["start"] - pw[w]["start"] for pw in reached if len(pw) > w + 1]
        finished = [pw for pw in reached if len(pw) > w + 1]
        kills.append(statistics.median(pw[w]["kills"] for pw in finished) if finished else None)
        # Most runs lose no health in a wave: a median would hide the ones that do.
        lost.append(statistics.mean(pw[w]["health_lost"] for pw in reached) if reached else None)
        clear.append(statistics.median(cleared) if cleared else None)
    return kills, lost, clear


def make_plots(results, folder, horizon):
    import matplotlib  # noqa: PLC0415 - only a run that draws needs it
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt  # noqa: PLC0415

    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    by_skill = {}
    for r in results:
        by_skill.setdefault(r["grid"]["skill"], []).append(r["report"])
    skills = [s for s in SKILLS if s in by_skill]
    plots = []

    def save(fig, name, title):
        fig.tight_layout()
        fig.savefig(folder / name, dpi=90, metadata={"Software": None})
        plt.close(fig)
        plots.append((title, name))

    fig, ax = plt.subplots(figsize=(6, 4))
    ax.boxplot([[r["waves"] for r in by_skill[s]] for s in skills], labels=skills)
    ax.set_xlabel("bot skill")
    ax.set_ylabel("waves reached")
    ax.set_title("Waves reached by skill")
    save(fig, "waves_by_skill.png", "Waves reached by skill")

    fig, ax = plt.subplots(figsize=(6, 4))
    for s in skills:
        t, alive = survival_curve(by_skill[s], horizon)
        ax.step(t, [100 * a for a in alive], where="post", label=s)
    ax.set_xlabel("game seconds")
    ax.set_ylabel("runs with the player alive (%)")
    ax.set_ylim(0, 105)
    ax.set_title("Survival")
    ax.legend()
    save(fig, "survival.png", "Share of runs alive over game time")

    max_waves = max(len(r["report"].get("per_wave", [])) for r in results)
    fig, axes = plt.subplots(3, 1, figsize=(7, 8), sharex=True)
    for s in skills:
        kills, lost, clear = per_wave(by_skill[s], max_waves)
        waves = list(range(1, max_waves + 1))
        for ax, values in zip(axes, (kills, lost, clear)):
            ax.plot([w for w, v in zip(waves, values) if v is not None], [v for v in values if v is not None],
                    marker="o", label=s)
    axes[0].set_ylabel("zombies killed")
    axes[2].set_ylabel("seconds to clear")
    axes[2].set_xlabel("wave")
    axes[1].set_ylabel("health lost (mean)")
    axes[0].set_title("Per wave, over the runs that reached it")
    axes[0].legend()
    save(fig, "per_wave.png", "Per wave: zombies, health lost, time to clear")

    fig, ax = plt.subplots(figsize=(6, 4))
    for s in skills:
        series = [r.get("money_over_time", {}) for r in by_skill[s]]
        every = next((m["every_seconds"] for m in series if m), 30.0)
        longest = max((len(m.get("money", [])) for m in series), default=0)
        medians = []
        for i in range(longest):
            held = [m["money"][i] for m in series if len(m.get("money", [])) > i]
            medians.append(statistics.median(held))
        ax.plot([i * every for i in range(longest)], medians, label=s)
    ax.set_xlabel("game seconds")
    ax.set_ylabel("money held (median of runs still playing)")
    ax.set_title("Money over time")
    ax.legend()
    save(fig, "money.png", "Money held over time")
    return plots


# ---------------------------------------------------------------- main


def main(argv):
    try:
        args = parse_args(argv)
        if args.reports:
            results = load_reports(args.reports)
            seconds = max(r["report"]["game_seconds"] for r in results)
        else:
            if not os.access(args.binary, os.X_OK):
                raise BalanceError(f"--binary: {args.binary} is not an executable file (build it with scripts/build dev)")
            offered = supported_difficulties(args.binary)
            if args.difficulties is None:
                difficulties = offered or [NO_DIFFICULTY]
            elif not offered:
                raise BalanceError(f"--difficulties: {args.binary} has no --difficulty option")
            else:
                difficulties = name_list("--difficulties", args.difficulties, offered)
            results = play_grid(args, difficulties)
            seconds = args.seconds
        out = Path(args.out)
        plots = [] if args.no_plots else make_plots(results, out.parent / out.stem, seconds)
        today = os.environ.get("BALANCE_DATE") or datetime.date.today().isoformat()
        write_markdown(out, markdown_block(results, seconds, args.note, plots, today, out.stem))
        print(f"balance: {len(results)} runs summed up in {out}" + (f" and {len(plots)} plots" if plots else ""))
        return 0
    except BalanceError as e:
        print(f"balance: {e}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
