#!/usr/bin/env python3
"""Bakes every sprite of the SVG sheets into a PNG and lists them in sprites.txt. Only changed sprites are redrawn.

usage: bake.py ART_DIR OUT_DIR
"""

import hashlib
import json
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from sheets import Sheet, render


def main(art_dir, out_dir):
    out_dir.mkdir(parents=True, exist_ok=True)
    digest_file = out_dir / "digests.json"
    baked = json.loads(digest_file.read_text()) if digest_file.exists() else {}
    digests, index, jobs = {}, [], []
    for path in sorted(art_dir.glob("*.svg")):
        sheet = Sheet(path)
        for sprite in sheet.sprites:
            if sprite.name in digests:
                raise SystemExit(f"{path}: another sheet has a sprite named '{sprite.name}'")
            document = sheet.sprite_document(sprite)
            digests[sprite.name] = hashlib.sha1(f"{sprite.scale}{document}".encode()).hexdigest()
            png = out_dir / f"{sprite.name}.png"
            if baked.get(sprite.name) != digests[sprite.name] or not png.exists():
                jobs.append((document, sprite.scale, png))
            index.append(" ".join([sprite.name] + [f"{n:g}" for n in sprite.frame + sprite.borders + [sprite.scale]]))
    with ThreadPoolExecutor() as pool:
        list(pool.map(lambda job: render(*job), jobs))
    for gone in baked.keys() - digests.keys():
        (out_dir / f"{gone}.png").unlink(missing_ok=True)
    digest_file.write_text(json.dumps(digests))
    (out_dir / "sprites.txt").write_text("\n".join(index) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
