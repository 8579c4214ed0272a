"""The home tune: an easy calypso in F major. Verse, answer, a bridge for the flute, and the answer together."""

from master import MUSIC, clip
from score import FLUTE, GUITAR, HIGH_CONGA, KICK, LOW_CONGA, MARIMBA, RIM, SHAKER, STEEL_DRUM, STRINGS, TAMBOURINE
from score import TRIANGLE, UPRIGHT_BASS, VIBRAPHONE, Score

VERSE = """A4 C5:2 F5:2 E5 F5 G5 | E5:3 C5:3 r:2 | D5 F5:2 Bb5:2 A5 G5 F5 | G5:5 r E5 G5 |
           A5:2 F5 C5:2 F5 G5 A5 | F5:3 D5:3 r A4 | Bb4 D5:2 F5:2 D5 G5 F5 | E5:3 D5 C5:2 r:2"""
VERSE_CHORDS = "F | Am | Bb | C7 | F | Dm | Gm7 | C7"

ANSWER = """A4 C5:2 F5:2 E5 F5 G5 | A5:3 Eb5:3 r:2 | D5 F5:2 Bb5:2 A5 Bb5 C6 | Db6:3 Bb5:3 G5:2 |
            A5:2 F5 C5 D5:2 F5 A5 | G5:2 D5 F5 E5:2 G5 E5 | F5:6 r:2"""
ANSWER_CHORDS = "F | F7 | Bb | Bbm | F Dm | Gm7 C7 | F"
DESCANT = "C5:4 A4:4 | C5:4 F5:2 Eb5:2 | D5:6 F5:2 | F5:4 Db5:4 | C5:4 A4:4 | Bb4:4 C5:2 Bb4:2 | A4:6 r:2"

BRIDGE = """D5:3 F5 A5:4 | G5:3 E5 C5:2 D5 E5 | E5:3 G5 C6:4 | A5:6 G5 A5 |
            Bb5:3 A5 G5:2 D5:2 | E5:2 G5:2 F#5:2 A5:2 | G5:3 A5 Bb5:2 D6:2 | C6:6 r:2"""
BRIDGE_CHORDS = "Bbmaj7 | C | Am7 | Dm | Gm7 | Am7 D7 | Gm7 | C7"

STROLL = {KICK: "x.......x.......", RIM: "......o.....o...", SHAKER: "x.o.x.oox.o.x.oo"}
CONGAS = {HIGH_CONGA: "...o..x....o....", LOW_CONGA: "............x.o."}
DRIFT = {KICK: "x...............", SHAKER: "o.o.x.o.o.o.x.o.", RIM: "........o......."}
FILL = {KICK: "x.......", SHAKER: "x.o.x.o.", HIGH_CONGA: "......x.xox.....", LOW_CONGA: "............xox."}


@clip(MUSIC, loop=True)
def bgm_home():
    score = Score(tempo=112)
    marimba, steel, flute = score.voice(MARIMBA, 118), score.voice(STEEL_DRUM, 114), score.voice(FLUTE, 84)
    guitar, vibes, strings = score.voice(GUITAR, 84), score.voice(VIBRAPHONE, 94), score.voice(STRINGS, 62)
    bass, drums = score.voice(UPRIGHT_BASS, 100), score.drums(98)

    for bar, chords in ((0, VERSE_CHORDS), (8, ANSWER_CHORDS + " | F7"), (24, ANSWER_CHORDS + " | Gm7 C7")):
        guitar.accompany(bar, chords, "x:2 x x:2 x x x", lowest=55, force=66)
        bass.accompany(bar, chords, "1:3 5 1:2 5:2", lowest=33, force=92)
        drums.beat(bar, 7, STROLL)
        drums.beat(bar + 7, 1, FILL)

    marimba.play(0, VERSE)

    steel.play(8, ANSWER)
    marimba.play(8, ANSWER, force=66, transpose=-12)
    drums.beat(8, 7, CONGAS)
    flute.play(15, "r:4 A4 Bb4 C5 Eb5", force=78)

    flute.play(16, BRIDGE)
    vibes.accompany(16, BRIDGE_CHORDS, "1 5 8 5 3 5 8 5", lowest=55, force=68)
    guitar.accompany(16, BRIDGE_CHORDS, "x:3 x:5", lowest=55, force=58)
    strings.accompany(16, BRIDGE_CHORDS, "x:4 x:4", lowest=57, force=66)
    bass.accompany(16, BRIDGE_CHORDS, "1:4 1:3 5", lowest=33, force=86)
    drums.beat(16, 1, {TRIANGLE: "o"})
    drums.beat(16, 7, DRIFT)
    drums.beat(23, 1, FILL)

    steel.play(24, ANSWER)
    marimba.play(24, ANSWER + " | r D5 Bb4 G4 E4 G4 C5 Bb4", force=78)
    flute.play(24, DESCANT, force=68)
    drums.beat(24, 7, {**CONGAS, TAMBOURINE: "....o.......o..."})
    return score.render_loop(bars=32)
