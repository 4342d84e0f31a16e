#!/usr/bin/env python3
"""Makes a save of a player at the camp who has used up its pelt racks and is three pelts short of the next pick.

The story run leaves the camp with racks standing and no pelts in the bag when the pick is next, so this takes that
save, breaks the last racks that the pick of the time can break, and leaves three pelts, one too few for the forge.

    camp-out-of-pelts-save.py STORY_SAVE_FOLDER OUT_FOLDER
"""
import shutil
import sqlite3
import sys
from pathlib import Path

PELT = 12
PELTS_LEFT = 3
# The racks that the story leaves standing at the pick's task, of the level that its pick breaks; the others stand
# higher.
LAST_RACKS = ["camp-pelts-1", "camp-pelts-2", "camp-pelts-3"]

source, target = Path(sys.argv[1]), Path(sys.argv[2])
shutil.rmtree(target, ignore_errors=True)
shutil.copytree(source, target)
with sqlite3.connect(target / "save.db") as store:
    store.executemany("INSERT OR REPLACE INTO kv (key, value) VALUES (?, ?)",
        [(f"Resource_{PELT}", str(PELTS_LEFT))] + [(f"Destructible_NativeScene_{rack}", "0") for rack in LAST_RACKS])
