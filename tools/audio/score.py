"""A small notation for tunes, played through a General MIDI soundfont by fluidsynth.

Lengths count eighth notes. A melody reads "C5:2 E5 r | C4+E4+G4:8": a note, a rest or a stack of notes, with its
length after the colon. A harmony reads "F | Gm7 C7": the chords of a bar share it evenly.
"""

import os
import re
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from synth import RATE, between, mix, samples

SOUNDFONT = os.environ.get("SOUNDFONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")

# General MIDI programs and drum keys.
GLOCKENSPIEL, VIBRAPHONE, MARIMBA, XYLOPHONE, GUITAR, UPRIGHT_BASS, PICKED_BASS = 9, 11, 12, 13, 24, 32, 34
PIZZICATO, TIMPANI, STRINGS, TRUMPET, TROMBONE, MUTED_TRUMPET, HORN, BRASS = 45, 47, 48, 56, 57, 59, 60, 61
FLUTE, STEEL_DRUM = 73, 114
KICK, RIM, SNARE, HAT, LOW_TOM, HIGH_TOM, CRASH, TAMBOURINE = 36, 37, 38, 42, 43, 47, 49, 54
HIGH_CONGA, LOW_CONGA, SHAKER, TRIANGLE = 63, 64, 70, 81

_BAR = 8
_TICKS = 240  # to an eighth note
_DRUM_CHANNEL = 9
_RING_OUT = 3  # seconds
_CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}


def _split_pitch(text):
    """The semitone of the note name that starts `text`, and the rest of it."""
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", text).groups()
    return "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental], rest


def _steps(text):
    """Yields (start, length, name). Text with bar lines must fill every bar."""
    time = 0
    for number, bar in enumerate(text.split("|"), 1):
        for step in bar.split():
            name, _, length = step.partition(":")
            length = float(length or 1)
            if name != "r":
                yield time, length, name
            time += length
        if "|" in text and time != number * _BAR:
            raise ValueError(f"this bar is not {_BAR} eighths long: {bar}")


class Voice:
    """One instrument. Each method writes from the start of bar `bar`, counted from 0."""

    def __init__(self, events, channel):
        self._events = events
        self._channel = channel

    def _note(self, start, length, key, force):
        force = min(127, round(force + (6 if start % 2 == 0 else -3) + between(-4, 4)))
        self._events.append((round(start * _TICKS), bytes([0x90 | self._channel, key, force])))
        self._events.append((round((start + length * 0.92) * _TICKS), bytes([0x80 | self._channel, key, 0])))

    def play(self, bar, melody, force=90, transpose=0):
        for start, length, stack in _steps(melody):
            for semitone, octave in map(_split_pitch, stack.split("+")):
                self._note(bar * _BAR + start, length, semitone + 12 * (int(octave) + 1) + transpose, force)

    def accompany(self, bar, harmony, figure, lowest, force=80):
        """Repeats a one-bar figure: x is the whole chord; 1, 3, 5 and 8 are its root, third, fifth and octave."""
        for number, names in enumerate(map(str.split, harmony.split("|")), bar):
            for start, length, degree in _steps(figure):
                root, kind = _split_pitch(names[int(start * len(names) / _BAR)])
                chord = _CHORDS[kind]
                if degree == "x":
                    keys = sorted(lowest + (root + interval - lowest) % 12 for interval in chord)
                else:
                    keys = [lowest + (root - lowest) % 12 + {"1": 0, "3": chord[1], "5": 7, "8": 12}[degree]]
                for string, key in enumerate(keys):
                    self._note(number * _BAR + start + string * 0.025, length, key, force)

    def beat(self, bar, bars, patterns):
        """Repeats drum patterns of sixteenths, by drum key: X is loud, x medium, o soft."""
        for number in range(bar, bar + bars):
            for key, pattern in patterns.items():
                for step, mark in enumerate(pattern):
                    if mark != ".":
                        self._note(number * _BAR + step / 2, 0.5, key, {"X": 105, "x": 80, "o": 55}[mark])


class Score:
    def __init__(self, tempo):
        self._eighth = 30 / tempo
        self._events = []
        self._voices = 0

    def voice(self, program, volume=100):
        self._voices += 1
        channel = self._voices - 1 if self._voices <= _DRUM_CHANNEL else self._voices
        return self._open(channel, program, volume, reverb=55)

    def drums(self, volume=100):
        return self._open(_DRUM_CHANNEL, 0, volume, reverb=25)

    def _open(self, channel, program, volume, reverb):
        for message in ([0xC0 | channel, program], [0xB0 | channel, 7, volume], [0xB0 | channel, 91, reverb]):
            self._events.append((0, bytes(message)))
        return Voice(self._events, channel)

    def _midi(self):
        events = sorted(self._events, key=lambda event: event[0])
        events.append((events[-1][0] + round(_RING_OUT / self._eighth * _TICKS), b"\xff\x2f\x00"))
        track, now = b"\x00\xff\x51\x03" + round(self._eighth * 2e6).to_bytes(3, "big"), 0
        for tick, message in events:
            wait, now = tick - now, tick
            track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F]) + message
        return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 2 * _TICKS) + b"MTrk" + struct.pack(">I", len(track)) + track

    def render(self):
        if not Path(SOUNDFONT).exists():
            raise SystemExit(f"{SOUNDFONT} is missing: install fluid-soundfont-gm, or set SOUNDFONT")
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "tune.mid"), Path(folder, "tune.raw")
            midi.write_bytes(self._midi())
            options = f"-niq -C0 -g 0.4 -r {RATE} -T raw -O float -o synth.reverb.room-size=0.45".split()
            subprocess.run(["fluidsynth", *options, "-F", raw, SOUNDFONT, midi], check=True)
            return np.fromfile(raw, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)

    def render_loop(self, bars):
        """What rings on after the last bar is laid under the first, so the seam cannot be heard."""
        sound, length = self.render(), samples(bars * _BAR * self._eighth)
        return mix(sound[:length], sound[length:])
