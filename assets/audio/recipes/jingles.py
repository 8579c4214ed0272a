"""The short tunes of winning and losing."""

from master import LOUD, NORMAL, clip
from score import BRASS, CRASH, GLOCKENSPIEL, MARIMBA, MUTED_TRUMPET, PIZZICATO, SNARE, STEEL_DRUM, TIMPANI
from score import TROMBONE, TRUMPET, Score
from synth import fade, samples


def cut(score, seconds):
    """Keeps the reverberation from outstaying the moment."""
    return fade(score.render()[: samples(seconds)], 0.001, seconds / 3)


@clip(NORMAL)
def success():
    score = Score(tempo=400)
    rise = "F5 A5 G5 C6:4"
    score.voice(MARIMBA).play(0, rise, 100)
    score.voice(GLOCKENSPIEL, 75).play(0, rise)
    score.voice(STEEL_DRUM, 85).play(0, "r:3 F4+A4+F5:5")
    return cut(score, 1.0)


@clip(NORMAL)
def fail():
    score = Score(tempo=220)
    score.voice(MARIMBA).play(0, "C5 Ab4 F4 B3+F4:3", 100)
    score.voice(PIZZICATO).play(0, "C4 Ab3 F3 Db3:3")
    return cut(score, 1.15)


@clip(NORMAL)
def test_fail():
    score = Score(tempo=150)
    sigh = "F4:1.5 r:0.25 Eb4:0.75 Db4 C4 B3:4"
    score.voice(MUTED_TRUMPET).play(0, sigh)
    score.voice(TROMBONE, 90).play(0, sigh, transpose=-12)
    score.voice(TIMPANI, 85).play(0, "r:4.5 F2:4")
    return cut(score, 2.2)


@clip(LOUD)
def victory():
    score = Score(tempo=200)
    call = "C5 F5 A5:2 G5 Bb5 D6:2 C6 G5 E5 G5 F5+A5:8"
    score.voice(TRUMPET, 105).play(0, call, 105)
    score.voice(GLOCKENSPIEL, 65).play(0, call)
    score.voice(BRASS, 90).play(0, "F3+C4+A4:4 G3+D4+Bb4:4 C3+E4+G4:4 F3+C4+A4:8")
    score.voice(TIMPANI).play(0, "F2:4 G2:4 C3 C3 C3 C3 F2:8", 100)
    score.drums(85).beat(1, 1, {SNARE: "ooooxxxxX", CRASH: "........X"})
    return cut(score, 3.8)
