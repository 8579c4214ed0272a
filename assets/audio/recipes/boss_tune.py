"""The boss tune, in D minor: the challenge, its answer, a hopeful strain, the monster stirring, the answer again."""

from master import MUSIC, clip
from score import BRASS, CRASH, HAT, HIGH_TOM, HORN, KICK, LOW_TOM, PICKED_BASS, SNARE, STRINGS, TIMPANI, TROMBONE
from score import TRUMPET, XYLOPHONE, Score

CHALLENGE = """D4:3 A4:3 G4 F4 | E4 F4 D4:4 r A3 | Bb3:3 F4:3 D4 F4 | G4:3 E4:3 C4:2 |
               D4:3 A4:3 Bb4 C5 | D5:3 C5 A4:4 | Bb4:3 G4:3 D4 G4 | A4:3 E4:3 C#4:2"""
CHALLENGE_CHORDS = "Dm | Dm | Bb | C | Dm | Dm | Gm | A"

ANSWER = """D4:3 A4:3 G4 F4 | E4 F4 D4:4 F4 A4 | Bb4:3 F4:3 Bb4 D5 | C5:3 G4:3 E4:2 |
            G4 Bb4 D5:3 C5 Bb4 A4 | G4 Bb4 Eb5:3 D5 Bb4 G4 | A4:2 C#5:2 E5:2 C#5:2 | D5:6 r:2"""
ANSWER_CHORDS = "Dm | Dm | Bb | C | Gm | Eb | A | Dm"

HOPE = """F5:4 D5:2 F5:2 | G5:6 E5 G5 | A5:3 G5 E5:2 C5:2 | D5:2 E5:2 F5:4 |
          G5:4 Bb5:2 A5 G5 | E5:3 F5 G5:4 | A5:3 G5 F5:2 A5:2 | E5:6 r:2"""
HOPE_CHORDS = "Bb | C | Am | Dm | Gm | C | F | A"

STIRRING = """D3:6 F3:2 | Eb3:3 G3:3 Bb3:2 | A3:6 F3:2 | G3:3 Eb3:3 Bb2:2 |
              G3:3 Bb3:3 D4:2 | Bb3:3 D4:3 F4:2 | E4:3 C#4:3 A3:2 | E4:2 E4:2 A4:2 r:2"""
STIRRING_CHORDS = "Dm | Eb | Dm | Eb | Gm | Bb | A | A"

DRIVE = {KICK: "X.....x.X.x.....", SNARE: "....X.......X...", HAT: "x.o.x.o.x.o.x.oo"}
GALLOP = {KICK: "X...x...X...x...", SNARE: "....X..o....X.oo", HAT: "o.x.o.x.o.x.o.x."}
WAR_DRUMS = {KICK: "X.....X.....X...", LOW_TOM: "X.o.o.X.o.o.....", HIGH_TOM: "............x.xo"}
FILL = {KICK: "X.....x.X...X...", SNARE: "....X.oxxx......", HIGH_TOM: "..........Xx....", LOW_TOM: "............XxXx"}


@clip(MUSIC + 2, loop=True)
def bgm_boss():
    score = Score(tempo=150)
    brass, trumpet, horn = score.voice(BRASS, 92), score.voice(TRUMPET, 92), score.voice(HORN, 68)
    trombone, strings, xylophone = score.voice(TROMBONE, 92), score.voice(STRINGS, 88), score.voice(XYLOPHONE, 120)
    bass, timpani, drums = score.voice(PICKED_BASS, 96), score.voice(TIMPANI, 116), score.drums(104)

    sections = ((CHALLENGE_CHORDS, DRIVE), (ANSWER_CHORDS, DRIVE), (HOPE_CHORDS, GALLOP),
                (STIRRING_CHORDS, WAR_DRUMS), (ANSWER_CHORDS, GALLOP))
    for number, (chords, groove) in enumerate(sections):
        bar, lurking = 8 * number, groove is WAR_DRUMS
        bass.accompany(bar, chords, "1:3 1:3 1:2" if lurking else "1 1 8 1 1 8 1 5", lowest=33, force=95)
        strings.accompany(bar, chords, "1 5 1 5 1 5 8 5" if lurking else "x r x x r x x r", lowest=55, force=88)
        timpani.accompany(bar, chords, "1:6 1:2" if lurking else "1:8", lowest=38, force=84)
        drums.beat(bar, 1, {CRASH: "x"})
        drums.beat(bar, 7, groove)
        drums.beat(bar + 7, 1, FILL)

    brass.play(0, CHALLENGE, force=100)
    for bar in (8, 32):
        brass.play(bar, ANSWER, force=100)
        xylophone.play(bar, ANSWER, transpose=12)
    trumpet.play(16, HOPE, force=98)
    horn.accompany(16, HOPE_CHORDS, "x:8", lowest=53)
    trombone.play(24, STIRRING, force=104)
    xylophone.accompany(28, "Gm | Bb | A | A", "1 3 5 8 5 3 5 8", lowest=67, force=76)
    trombone.play(32, ANSWER, force=84, transpose=-12)
    return score.render_loop(bars=40)
