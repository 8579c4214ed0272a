#!/usr/bin/python3
"""Renders the recipes in assets/audio/recipes to the Ogg files in assets/audio.

usage: render.py [NAME...]

Without names, every clip that is missing or whose recipe file or tools have changed is rendered; the same recipe
always gives the same bytes. The Ogg files are committed, so only someone who changes a sound needs the Debian
packages python3-numpy, vorbis-tools, fluidsynth and fluid-soundfont-gm.
"""

import hashlib
import json
import runpy
import subprocess
import sys
import zlib
from pathlib import Path

import synth

TOOLS = Path(__file__).resolve().parent
CLIPS = TOOLS.parents[1] / "assets" / "audio"
RECIPES = CLIPS / "recipes"
DIGESTS = RECIPES / "digests.json"


def find_recipes():
    """Maps each clip's name to its recipe and the digest of all that shapes it."""
    tools = b"".join(path.read_bytes() for path in sorted(TOOLS.glob("*.py")))
    found = {}
    for path in sorted(RECIPES.glob("*.py")):
        digest = hashlib.sha256(tools + path.read_bytes()).hexdigest()[:16]
        for name, recipe in runpy.run_path(str(path)).items():
            if hasattr(recipe, "finish"):
                if name in found:
                    sys.exit(f"{path.name}: a second recipe for {name}")
                found[name] = recipe, digest
    return found


def render(name, recipe):
    synth.reseed(zlib.crc32(name.encode()))
    pcm = (recipe.finish() * 32767).round().astype("<i2").tobytes()
    options = f"--quiet --raw --raw-chan 1 --raw-rate {synth.RATE} --quality 5 --serial 1".split()
    subprocess.run(["oggenc", *options, "-o", CLIPS / f"{name}.ogg", "-"], input=pcm, check=True)
    print(f"{name}.ogg")


def main(names):
    recipes = find_recipes()
    if unknown := [name for name in names if name not in recipes]:
        sys.exit(f"no recipe for {', '.join(unknown)}\n\n{__doc__}")
    digests = json.loads(DIGESTS.read_text()) if DIGESTS.exists() else {}
    for name, (recipe, digest) in recipes.items():
        stale = digests.get(name) != digest or not (CLIPS / f"{name}.ogg").exists()
        if name in names or (stale and not names):
            render(name, recipe)
            digests[name] = digest
    DIGESTS.write_text(json.dumps({name: digests.get(name) for name in sorted(recipes)}, indent=1) + "\n")


if __name__ == "__main__":
    main(sys.argv[1:])
