#!/usr/bin/env python3
"""Kills the shipped game again and again round its saves, and checks that every start finds a whole one.

usage: kill_round_saves.py GAME PLAYTEST KILLS   (on a display; PLAYTEST makes the first save)
"""
import collections
import contextlib
import os
import random
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

RUNNING = "기기 시간 사용"  # the daily ladder logs this as soon as the main scene runs
LASTING = re.compile(r"(COIN|PEARL|JEWEL|ganpan_name|(FLOOR|FACTORY)_\dF|F_\d+|(FisherLV|SISUL_)\d+)")
STRETCH = 40


def read_save(folder):
    """Reads a copy, so that it is still the game that has to recover from the kill."""
    with tempfile.TemporaryDirectory() as scratch:
        shutil.copytree(folder, scratch, dirs_exist_ok=True)
        with contextlib.closing(sqlite3.connect(Path(scratch) / "save.db")) as db:
            if db.execute("PRAGMA integrity_check").fetchone() != ("ok",):
                sys.exit("FAILED: the file is damaged")
            return dict(db.execute("SELECT key, value FROM entries ORDER BY key"))


def age_of(save, before):
    """Each save signs every entry with a key drawn anew, so a stretch that has not changed at all was not written."""
    lost = [key for key in before if key not in save or (LASTING.fullmatch(key) and save[key] != before[key])]
    if lost:
        sys.exit(f"FAILED: lost {lost}")
    changed = [save[key] != before[key] for key in before if key.endswith("_used_key")]
    written = {any(changed[at : at + STRETCH]) for at in range(len(changed) - STRETCH + 1)}
    if len(written) != 1:
        sys.exit("FAILED: the save is part old and part new")
    return "new" if written.pop() else "old"


def stamp(path):
    with contextlib.suppress(FileNotFoundError):
        status = path.stat()
        return status.st_size, status.st_mtime_ns


def await_(game, has_happened, pause=0.0):
    give_up = time.monotonic() + 120
    while not has_happened() and game.poll() is None:
        if time.monotonic() > give_up:
            sys.exit("FAILED: the game hangs")
        time.sleep(pause)


def run_and_kill(command, folder, log, moment):
    """Returns whether the kill came before the game had ended by itself."""
    watched = folder / ("save.db.new" if moment == "starting" else "save.db-wal")
    seen = stamp(watched)
    # Leaks are looked for in the other tests.
    environment = os.environ | {"ALSOFT_DRIVERS": "null", "ASAN_OPTIONS": "detect_leaks=0"}
    with open(log, "w") as output:
        game = subprocess.Popen(command, stdout=output, stderr=output, env=environment)
    try:
        is_running = lambda: RUNNING in log.read_text(errors="replace")
        if moment == "starting":
            await_(game, lambda: stamp(watched) != seen or is_running())
        else:
            await_(game, is_running, 0.02)
            seen = stamp(watched)
            game.terminate()  # it saves on its way out
            if moment == "writing":
                await_(game, lambda: stamp(watched) not in (seen, None) and (stamp(watched) or (0,))[0] > 0)
        time.sleep(random.uniform(0, 0.04 if moment == "quitting" else 0.002))
    finally:
        game.kill()
        game.wait()
    text = log.read_text(errors="replace")
    if game.returncode not in (0, -9) or "Cannot read" in text or list(folder.glob("*.damaged-*")):
        sys.exit(f"FAILED: the game did not find its save (status {game.returncode})\n{text}")
    return game.returncode == -9


def main(game, playtest, kills):
    with tempfile.TemporaryDirectory() as scratch:
        folder, log, settings = (Path(scratch) / name for name in ("save", "log", "settings.toml"))
        # Nothing listens on this port: the test stays off the network.
        shipped = (Path(game).parent / "assets/settings.toml").read_text()
        settings.write_text(re.sub(r"(?m)^url = .*", 'url = "http://127.0.0.1:9/"', shipped))
        first_game = "given-stage middle\nlaunch\nquit\n"
        subprocess.run([playtest, "--save-dir", folder], input=first_game, text=True, check=True, capture_output=True)

        command = [game, "--save-dir", folder, "--settings", settings]
        save, tally = read_save(folder), collections.Counter()
        while tally.total() < int(kills):
            moment = ("starting", "writing", "quitting", "writing")[tally.total() % 4]
            was_killed = run_and_kill(command, folder, log, moment)
            before, save = save, read_save(folder)
            tally[moment, age_of(save, before)] += was_killed
        for (moment, age), count in sorted(tally.items()):
            print(f"killed while {moment}: {count} times the whole {age} save")


if __name__ == "__main__":
    main(*sys.argv[1:]) if len(sys.argv) == 4 else sys.exit(__doc__)
