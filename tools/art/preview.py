#!/usr/bin/env python3
"""Shows the sprites of a sheet as one picture, each cut to its frame, with its pivot and its name."""

import argparse
import re

from sheets import Sheet, render

GAP = 14


def contact_sheet(sheet, sprites, width):
    cells, x, y, row_height = [], GAP, GAP, 0
    for sprite in sprites:
        left, top, w, h = sprite.frame
        cell_width = max(w, 5 * len(sprite.name))
        if x > GAP and x + cell_width > width:
            x, y, row_height = GAP, y + row_height + 2 * GAP, 0
        width = max(width, x + cell_width + GAP)
        cells.append(
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#b4dcec"/>'
            f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{left} {top} {w} {h}">'
            f'<use href="#{sprite.name}"/></svg>'
            f'<circle cx="{x - left}" cy="{y - top}" r="1.2" fill="#f0f"/>'
            f'<text x="{x}" y="{y + h + 10}" font-size="9" font-family="sans-serif">{sprite.name}</text>')
        x, row_height = x + cell_width + GAP, max(row_height, h)
    height = y + row_height + 2 * GAP
    paper = f'<rect width="{width}" height="{height}" fill="#d6ecf5"/>'
    return sheet.document([s.name for s in sprites], paper + "".join(cells), (0, 0, width, height))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet")
    parser.add_argument("png")
    parser.add_argument("--only", default="", metavar="REGEX", help="show the sprites whose names match")
    parser.add_argument("--zoom", type=float, default=1.5)
    args = parser.parse_args()
    sheet = Sheet(args.sheet)
    sprites = [sprite for sprite in sheet.sprites if re.search(args.only, sprite.name)]
    render(contact_sheet(sheet, sprites, 1500 / args.zoom), args.zoom, args.png)


if __name__ == "__main__":
    main()
