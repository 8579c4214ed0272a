"""Buttons, windows and counters. Whatever has a pitch keeps to F major, the key of the home tune."""

from master import FAINT, NORMAL, SOFT, clip
from synth import GLASS, MALLET, METAL, WOOD
from synth import bubble, burst, hit, hz, mix, room, run, strike, swell, thud, tone, whoosh


@clip(SOFT)
def button():
    """A round wooden tick."""
    return mix(hit(MALLET, hz(77), 0.09), 0.4 * thud(260, 0.04), 0.15 * burst(0.012, 1500, 5000))


@clip(SOFT)
def button_pop():
    """A pearl is picked up: a plop with a glint."""
    return mix(bubble(520, 0.07), (0.04, 0.45 * hit(GLASS, hz(89), 0.18)))


@clip(NORMAL)
def button_up():
    """A refusal: "uh-uh"."""
    reed = (1, 0.15, 0.45, 0.1, 0.2, 0.05, 0.08)

    def uh(note, seconds):
        return swell(tone(seconds, [hz(note), hz(note - 0.5)], reed), [1, 0.8, 0])

    return mix(uh(62, 0.1), (0.11, uh(57, 0.17)))


@clip(FAINT)
def bt():
    """A fish bounces off the freezer."""
    return mix(strike(tone(0.12, [370, 280, 230], (1, 0.3, 0.12))), 0.2 * burst(0.025, 400, 1400))


@clip(SOFT)
def pop():
    """A tug at the line in a fight; low, so that it can step up in pitch."""
    return mix(strike(tone(0.08, [250, 520, 600, 620], (1, 0.2))), 0.3 * burst(0.015, 500, 2200))


@clip(SOFT)
def pops():
    """A window opens."""
    return mix(0.8 * bubble(390, 0.08), (0.06, bubble(590, 0.11)))


@clip(SOFT)
def bolloc():
    """A panel slides with a rubbery bloop."""
    bloop = tone(0.2, [330, 220, 300, 560, 700], (1, 0.25), (28, 0.05))
    return mix(swell(bloop, [0.8, 1, 0.7, 0]), (0.14, 0.4 * bubble(620, 0.07)))


@clip(NORMAL)
def alam():
    """An offer rings twice."""
    ring = run(GLASS, [81, 84, 81, 84], 0.055, 0.25)
    return room(mix(ring, (0.36, ring), (0.58, hit(GLASS, hz(89), 0.55))), 0.5, 0.2)


@clip(SOFT)
def camera():
    """A shutter opens and closes."""
    opens = mix(burst(0.03, 1500, 7000), 0.3 * hit(METAL, 1700, 0.03))
    closes = mix(burst(0.06, 800, 5000), 0.5 * hit(WOOD, 620, 0.05))
    return mix(opens, (0.02, 0.1 * swell(tone(0.06, [900, 1300], (1, 0.6, 0.4)), [1, 1])), (0.085, closes))


@clip(SOFT)
def change():
    """Something swishes into its place."""
    swish = swell(whoosh(0.09, [700, 2600]), [0.1, 0.7, 0.4])
    return mix(swish, (0.07, hit(WOOD, hz(72), 0.12)), (0.07, 0.5 * thud(170, 0.1)))


@clip(NORMAL)
def bg_change():
    """A gust carries the pier to a new shore."""
    gust = swell(whoosh(1.1, [300, 900, 3200, 1400]), [0, 0.7, 1, 0.4, 0])
    return room(mix(gust, (0.3, 0.3 * run(GLASS, [65, 69, 72, 74, 77, 81, 84, 86, 89], 0.07, 0.7))), 0.9, 0.35)


@clip(NORMAL)
def door_space():
    """The shutters hiss across the screen and meet."""
    motor = swell(tone(0.45, [110, 240, 280, 190], (1, 0.6, 0.5, 0.3, 0.2)), [0.2, 1, 1, 0])
    air = swell(whoosh(0.5, [4200, 2000, 800]), [1, 0.9, 0.5, 0])
    return room(mix(air, 0.2 * motor, (0.42, 0.6 * thud(120, 0.2)), (0.42, 0.15 * hit(METAL, 410, 0.2))), 0.35, 0.2)


@clip(NORMAL)
def part():
    """A tool ratchets on and locks."""
    teeth = [(0.035 * n, 0.35 * hit(METAL, 1300 + 120 * n, 0.03)) for n in range(3)]
    return mix(*teeth, (0.13, 0.6 * hit(METAL, 760, 0.16)), (0.13, thud(210, 0.09)), (0.13, burst(0.03, 1000, 6000)))


@clip(SOFT)
def taza():
    """A typewriter key."""
    return mix(0.5 * hit(WOOD, 380, 0.05), (0.03, burst(0.04, 1200, 6500)), (0.03, 0.35 * hit(METAL, 1900, 0.08)))


@clip(FAINT)
def timer():
    """The stopwatch of a delivery test, five times a second."""
    return mix(hit(WOOD, hz(84), 0.05), 0.3 * burst(0.008, 2000, 6000))


@clip(FAINT)
def ding():
    """One tick of a reward counting up."""
    return hit(GLASS, hz(81), 0.16)
