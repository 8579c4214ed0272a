"""The building site and the factory."""

from master import LOUD, NORMAL, SOFT, clip
from synth import BELL, METAL, WOOD
from synth import band, between, burst, flutter, hit, hz, mix, noise, room, saw, scatter, strike, swell, thud, tone


def rubble(count, seconds):
    return scatter(count, seconds, lambda: hit(WOOD, between(300, 1000), 0.05))


def hammer(nail, plank):
    return room(mix(0.45 * hit(METAL, nail, 0.12), hit(WOOD, plank, 0.13), 0.6 * burst(0.02, 900, 6000)), 0.2, 0.2)


@clip(NORMAL)
def hammer_1():
    return hammer(nail=1750, plank=300)


@clip(NORMAL)
def hammer_2():
    return hammer(nail=2150, plank=390)


@clip(NORMAL)
def build():
    """A facility lands and raises dust."""
    return room(mix(thud(130, 0.26), 0.7 * hit(WOOD, 220, 0.18), 0.35 * burst(0.35, 300, 2200),
                    (0.09, 0.2 * rubble(5, 0.25))), 0.3, 0.2)


@clip(LOUD)
def build_big():
    """A whole factory floor lands."""
    return room(mix(thud(80, 0.7), 0.7 * hit(WOOD, 150, 0.35), 0.25 * hit(METAL, 230, 0.6), 0.8 * burst(0.9, 70, 900),
                    (0.17, 0.4 * thud(105, 0.3)), (0.12, 0.22 * rubble(12, 0.7))), 0.7, 0.3)


@clip(NORMAL)
def build_boing():
    """A house floor springs up."""
    spring = tone(0.95, [150, 290, 330, 350, 360, 365], (1, 0.5, 0.3, 0.15, 0.08), (15, 0.17))
    return mix(strike(spring, 0.006), 0.5 * thud(130, 0.1))


@clip(NORMAL)
def box_fall():
    """A crate hits the ground and bounces twice."""
    knock = mix(hit(WOOD, 185, 0.16), 0.7 * thud(120, 0.14), 0.6 * burst(0.06, 300, 2400))
    return room(mix(knock, (0.17, 0.4 * knock), (0.27, 0.16 * knock)), 0.25, 0.15)


@clip(SOFT)
def factory():
    """Motors spin up, the belt rattles, a press stamps and lets off steam."""
    hum = band(tone(3.0, [45, 80] + [hz(41)] * 6, saw(16)), 60, 700)
    belt = flutter(noise(3.0, 700, 2600), [8, 16, 16, 16, 16])
    stroke = mix(thud(120, 0.15), 0.35 * hit(METAL, 430, 0.2), (0.14, 0.2 * hit(METAL, 700, 0.08)),
                 (0.25, 0.4 * strike(noise(0.3, 2500, 7000), 0.03)))
    line = mix(0.17 * hum, 0.16 * belt, *[(0.3 + 0.5 * n, stroke) for n in range(5)])
    return room(swell(line, [0.1, 1, 1, 1, 1, 0.7, 0]), 0.5, 0.3)


@clip(NORMAL)
def simsa_com():
    """The verdict is in: a stamp and a desk bell."""
    stamp = mix(thud(160, 0.12), 0.7 * burst(0.05, 300, 2500))
    return room(mix(stamp, (0.15, 0.45 * hit(BELL, hz(89), 0.9))), 0.4, 0.2)


@clip(NORMAL)
def test_start():
    """The inspector's whistle, short and long."""

    def blow(seconds):
        pea = tone(seconds, [1750, 2090, 2090, 2090, 2040], (1, 0.08), (33, 0.035))
        return swell(flutter(pea, 33, 0.45) + 0.25 * noise(seconds, 1500, 4000), [0.7, 1, 1, 0.9, 0.2])

    return room(mix(blow(0.12), (0.19, blow(0.45))), 0.4, 0.2)
