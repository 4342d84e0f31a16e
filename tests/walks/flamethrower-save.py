#!/usr/bin/env python3
"""Makes a save of a player who has come back to the camp from the nearest town, with the flamethrower and its fuel.

The story only hands it over much later, so this takes the camp's save that the story run left and adds what the town
hands over: the flamethrower in its slot and the fuel that comes with it.

    flamethrower-save.py STORY_SAVE_FOLDER OUT_FOLDER
"""
import shutil
import sqlite3
import sys
from pathlib import Path

FLAMETHROWER = 170
REFINED_FUEL = 49
FUEL = 20

source, target = Path(sys.argv[1]), Path(sys.argv[2])
shutil.rmtree(target, ignore_errors=True)
shutil.copytree(source, target)
with sqlite3.connect(target / "save.db") as store:
    store.executemany("INSERT OR REPLACE INTO kv (key, value) VALUES (?, ?)", [
        ("CurrentFlameThrowerId", str(FLAMETHROWER)),
        (f"Resource_{FLAMETHROWER}", "1"),
        (f"Resource_{REFINED_FUEL}", str(FUEL)),
    ])
