#!/usr/bin/env python3
"""Bakes the game's icon into the desktop's icon theme: a scalable SVG and a PNG for each size that desktops look for.

usage: icon.py SHEET ICON SMALL_ICON NAME OUT_DIR

ICON is a sprite of SHEET; SMALL_ICON is a drawing of the same in its frame, with lines that hold at 32 pixels and
below. It writes OUT_DIR/hicolor/scalable/apps/NAME.svg and OUT_DIR/hicolor/SxS/apps/NAME.png.
"""

import subprocess
import sys
from pathlib import Path

from sheets import Sheet

SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]
SMALL = 32


def main(sheet_path, icon, small_icon, name, out_dir):
    sheet = Sheet(sheet_path)
    sprite = next((s for s in sheet.sprites if s.name == icon), None)
    if not sprite:
        raise SystemExit(f"{sheet_path}: there is no sprite named '{icon}'")
    large = sheet.sprite_document(sprite)
    small = sheet.document([small_icon], f'<use href="#{small_icon}"/>', sprite.frame)
    scalable = out_dir / "hicolor/scalable/apps" / f"{name}.svg"
    scalable.parent.mkdir(parents=True, exist_ok=True)
    scalable.write_text(large)
    for size in SIZES:
        png = out_dir / f"hicolor/{size}x{size}/apps" / f"{name}.png"
        png.parent.mkdir(parents=True, exist_ok=True)
        document = small if size <= SMALL else large
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(png)], input=document.encode(),
                       check=True)


if __name__ == "__main__":
    if len(sys.argv) != 6:
        raise SystemExit(__doc__)
    main(Path(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4], Path(sys.argv[5]))
