"""Reads the SVG sheets of assets/art and renders their sprites.

A sprite is any element with an id and a frame, drawn round its own origin, which is its pivot:

    <g id="coin" data-frame="-18 -18 36 36"> ... </g>

    data-frame="X Y W H"        the cut-out, in canvas units (y down, as SVG has it)
    data-slice="L T R B"        nine-slice borders, for pictures that stretch
    data-scale="1"              pixels a unit; 2 unless the picture is large and soft

A sheet sees common.svg and the sheets named in its root's data-include="a.svg b.svg".
"""

import copy
import re
import subprocess
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

SVG = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG)


@dataclass
class Sprite:
    name: str
    frame: list
    borders: list
    scale: float


class Sheet:
    def __init__(self, path):
        self.path = Path(path)
        self.files = []
        self.styles = []
        self.elements = {}
        self._read(self.path.with_name("common.svg"))
        self._read(self.path)
        self.sprites = [
            Sprite(e.get("id"), _numbers(e.get("data-frame")), _numbers(e.get("data-slice", "0 0 0 0")),
                   float(e.get("data-scale", "2")))
            for e in ET.parse(self.path).iter() if e.get("data-frame")
        ]

    def _read(self, path):
        if path in self.files:
            return
        self.files.append(path)
        try:
            root = ET.parse(path).getroot()
        except ET.ParseError as error:
            raise SystemExit(f"{path}: {error}")
        for name in root.get("data-include", "").split():
            self._read(path.with_name(name))
        self.styles += [style.text for style in root.iter(f"{{{SVG}}}style")]
        for element in root.iter():
            name = element.get("id")
            if name and self.elements.setdefault(name, element) is not element:
                raise SystemExit(f"{path}: the id '{name}' is used twice")

    def document(self, names, body, box):
        """A stand-alone picture of `body`, holding the elements `names` and all that they refer to."""
        texts, waiting = {}, list(names)
        while waiting:
            name = waiting.pop()
            if name in texts:
                continue
            if name not in self.elements:
                raise SystemExit(f"{self.path}: nothing has the id '{name}'")
            element = copy.copy(self.elements[name])
            element.tail = None
            texts[name] = ET.tostring(element, encoding="unicode")
            waiting += re.findall(r'(?:href="#|url\(#)([^")]+)', texts[name])
        x, y, w, h = box
        return (f'<svg xmlns="{SVG}" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}">'
                f'<style>{"".join(self.styles)}</style><defs>{"".join(texts.values())}</defs>{body}</svg>')

    def sprite_document(self, sprite):
        return self.document([sprite.name], f'<use href="#{sprite.name}"/>', sprite.frame)


def render(document, zoom, png):
    subprocess.run(["rsvg-convert", "-z", str(zoom), "-o", str(png)], input=document.encode(), check=True)


def _numbers(text):
    return [float(number) for number in text.split()]
