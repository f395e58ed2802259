#!/usr/bin/python3
"""The balance summary on a fixed handful of run reports: the table's medians and ranges, the
weapon shares, and a hand-written part of the Markdown file left as it was."""

import contextlib
import importlib.util
import io
import json
import os
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
source = importlib.util.spec_from_file_location("balance", HERE.parent.parent / "scripts" / "lib" / "balance.py")
balance = importlib.util.module_from_spec(source)
source.loader.exec_module(balance)


def run(seed, waves, kills, seconds, end, weapons, earned, lost, skill="regular"):
    per_wave = [{"start": 100.0 * i, "kills": kills // waves, "health_lost": 0} for i in range(waves)]
    return {"grid": {"map": "Pueblo", "skill": skill, "difficulty": "-", "seed": seed},
            "report": {"map": "Pueblo", "seed": seed, "waves": waves, "kills": kills, "game_seconds": seconds,
                       "end": end, "kills_by_weapon": weapons, "money_earned": earned, "money_spent": 120,
                       "health_lost": lost, "per_wave": per_wave, "wave_starts": [w["start"] for w in per_wave],
                       "money_over_time": {"every_seconds": 30.0, "money": [100, 150]}}}


RUNS = [
    run(1, 3, 60, 900.0, "time_limit", {"Colt": 10, "Sten": 50}, 300, {"bite": 2}),
    run(2, 5, 90, 900.0, "time_limit", {"Colt": 30, "Sten": 10}, 500, {}),
    run(3, 4, 75, 420.5, "player_died", {"Colt": 20, "Sten": 20}, 400, {"bite": 6, "monk_fire": 4}),
]


class Summary(unittest.TestCase):
    def test_a_cell_is_the_median_with_the_range(self):
        row = balance.table(RUNS).splitlines()[2]
        cells = [c.strip() for c in row.strip("|").split("|")]
        self.assertEqual(cells[:6], ["Pueblo", "regular", "-", "3", "1", "4 (3–5)"])
        self.assertEqual(cells[6], "75 (60–90)")
        self.assertEqual(cells[7], "900 (420–900)")
        self.assertEqual(cells[8], "400 (300–500)")
        self.assertEqual(cells[9], "120")
        # 60 Colt and 80 Sten kills in all.
        self.assertEqual(cells[10], "Sten 57%, Colt 43%")
        self.assertEqual(cells[11], "bite 2.7, monk_fire 1.3")

    def test_the_ramp_row_shows_the_first_wave_the_prizes_share_and_the_money_spent(self):
        runs = [dict(r, report=dict(r["report"])) for r in RUNS]
        runs[0]["report"]["kills_by_weapon"] = {"Colt": 10, "MiniGun": 30}
        runs[1]["report"]["first_gun_wave"] = 3
        row = balance.ramp_table(runs).splitlines()[2]
        cells = [c.strip() for c in row.strip("|").split("|")]
        self.assertEqual(cells[3], "100")                  # every first wave lasted 100 s
        self.assertEqual(cells[5], "25%")                  # 30 of 120 kills by a black-market weapon
        self.assertEqual(cells[6], "3, 2 never")
        self.assertEqual(cells[7], "30%")                  # 360 spent of 1200 earned

    def test_survival_steps_down_at_each_death_only(self):
        times, alive = balance.survival_curve([r["report"] for r in RUNS], 900.0)
        self.assertEqual(times, [0.0, 420.5, 900.0])
        self.assertAlmostEqual(alive[1], 2 / 3)

    def test_seeds_and_names_are_checked(self):
        self.assertEqual(balance.seed_list("1-3,7"), [1, 2, 3, 7])
        for bad, said in [("3-1", "runs backwards"), ("x", "expected numbers")]:
            with self.assertRaisesRegex(balance.BalanceError, said):
                balance.seed_list(bad)
        with self.assertRaisesRegex(balance.BalanceError, "'Castillo' is not one of"):
            balance.name_list("--maps", "Pueblo,Castillo", balance.MAPS)

    def test_the_block_replaces_only_what_lies_between_the_markers(self):
        with tempfile.TemporaryDirectory() as d:
            out = Path(d) / "balance.md"
            out.write_text("# Balance\n\n## Weapons\n\nby hand\n\n" + balance.BEGIN + "\nold\n" + balance.END +
                           "\n\n## Notes\n\nalso by hand\n")
            block = balance.markdown_block(RUNS, 900.0, "A first run.", [], "2027-01-04")
            balance.write_markdown(out, block)
            text = out.read_text()
            self.assertTrue(text.startswith("# Balance\n\n## Weapons\n\nby hand\n\n" + balance.BEGIN))
            self.assertTrue(text.endswith(balance.END + "\n\n## Notes\n\nalso by hand\n"))
            self.assertNotIn("old", text)
            self.assertIn("## Bot matches, 2027-01-04", text)
            self.assertIn("A first run.", text)
            # Written again, the file stays the same.
            balance.write_markdown(out, block)
            self.assertEqual(out.read_text(), text)

    def test_kept_reports_are_summed_up_without_playing(self):
        with tempfile.TemporaryDirectory() as d:
            for r in RUNS:
                (Path(d) / f"{balance.run_key(r['grid'])}.json").write_text(json.dumps(r))
            out = Path(d) / "docs" / "balance.md"
            self.assertEqual(balance.main(["--reports", d, "--out", str(out), "--no-plots"]), 0)
            self.assertIn("| Pueblo | regular | - | 3 | 1 | 4 (3–5) |", out.read_text())


# A stand-in for the game: its help offers difficulties or not, and a run prints a report that
# echoes the difficulty it was given in `map`, so the grid's flags can be read back.
FAKE = """#!/bin/sh
if [ "$1" = --help ]; then
  echo "  --bot-skill TEXT:{novice,regular,expert}"
  [ -n "$DIFFICULTIES" ] && echo "  --difficulty TEXT:{$DIFFICULTIES}  How hard the horde is"
  exit 0
fi
d=none
while [ $# -gt 0 ]; do [ "$1" = --difficulty ] && d=$2; shift; done
[ "$d" = dificil ] && { echo "no such thing" >&2; exit 3; }
echo '{"map":"'$d'","waves":2,"kills":5,"game_seconds":60.0,"end":"time_limit"}'
"""


class Grid(unittest.TestCase):
    def play(self, difficulties, *args):
        with tempfile.TemporaryDirectory() as d:
            fake = Path(d) / "asedio"
            fake.write_text(FAKE)
            fake.chmod(0o755)
            os.environ["DIFFICULTIES"] = difficulties
            keep = Path(d) / "keep"
            self.said = io.StringIO()
            with contextlib.redirect_stderr(self.said):
                code = balance.main(["--binary", str(fake), "--maps", "Pueblo", "--skills", "regular", "--seeds", "1-2",
                                     "--out", str(Path(d) / "b.md"), "--no-plots", "--keep", str(keep), *args])
            kept = sorted(json.loads(f.read_text())["report"]["map"] for f in keep.glob("*.json")) if keep.exists() else []
            return code, kept

    def test_difficulties_come_from_the_binarys_help(self):
        self.assertEqual(self.play(""), (0, ["none", "none"]))
        self.assertEqual(self.play("facil,normal"), (0, ["facil", "facil", "normal", "normal"]))
        self.assertEqual(self.play("facil,normal", "--difficulties", "normal"), (0, ["normal", "normal"]))

    def test_a_failed_run_or_an_unknown_difficulty_stops_with_status_2_saying_why(self):
        cases = [
            (("facil,dificil",), "2 of 4 runs failed; the first: run Pueblo-regular-dificil-1 failed with exit "
                                 "status 3: no such thing"),
            (("", "--difficulties", "normal"), "has no --difficulty option"),
            (("facil", "--difficulties", "normal"), "--difficulties: 'normal' is not one of facil"),
        ]
        for args, said in cases:
            with self.subTest(args=args):
                self.assertEqual(self.play(*args)[0], 2)
                self.assertIn(said, self.said.getvalue())


if __name__ == "__main__":
    sys.exit(0 if unittest.main(exit=False, verbosity=1).result.wasSuccessful() else 1)
