#!/usr/bin/env python3
"""Bakes one sprite into the desktop's icon theme: a scalable SVG and a PNG for each size that desktops look for.

usage: icon.py SHEET SPRITE NAME OUT_DIR

It writes OUT_DIR/hicolor/scalable/apps/NAME.svg and OUT_DIR/hicolor/SxS/apps/NAME.png.
"""

import subprocess
import sys
from pathlib import Path

from sheets import Sheet

SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]


def main(sheet_path, sprite_name, name, out_dir):
    sheet = Sheet(sheet_path)
    sprite = next((s for s in sheet.sprites if s.name == sprite_name), None)
    if not sprite:
        raise SystemExit(f"{sheet_path}: there is no sprite named '{sprite_name}'")
    document = sheet.sprite_document(sprite)
    scalable = out_dir / "hicolor/scalable/apps" / f"{name}.svg"
    scalable.parent.mkdir(parents=True, exist_ok=True)
    scalable.write_text(document)
    for size in SIZES:
        png = out_dir / f"hicolor/{size}x{size}/apps" / f"{name}.png"
        png.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(png)], input=document.encode(),
                       check=True)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        raise SystemExit(__doc__)
    main(Path(sys.argv[1]), sys.argv[2], sys.argv[3], Path(sys.argv[4]))
