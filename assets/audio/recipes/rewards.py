"""Pearls, coins, chests and fireworks."""

from master import FAINT, LOUD, NORMAL, SOFT, clip
from synth import GLASS, MALLET, METAL, WOOD
from synth import between, burst, flutter, hit, hz, mix, noise, resonate, room, run, saw, scatter, strike, swell
from synth import thud, tone


def coin():
    return hit(METAL, between(2100, 3100), between(0.1, 0.22))


@clip(SOFT)
def pearl():
    """A pearl gleams."""
    return room(run(GLASS, [84, 89, 93], 0.045, 0.28), 0.25, 0.2)


@clip(SOFT)
def get_jinju():
    """A bright step upwards: one more box, one more level."""
    return mix(0.7 * hit(MALLET, hz(72), 0.1), (0.055, hit(GLASS, hz(77), 0.24)))


@clip(FAINT)
def ship_coin():
    """One coin for one box."""
    return mix(0.25 * hit(METAL, 1570, 0.05), 0.6 * hit(GLASS, hz(81), 0.07), (0.04, hit(GLASS, hz(84), 0.16)))


@clip(NORMAL)
def coin_drop():
    """A handful of coins pours onto the counter."""
    return room(mix(0.8 * hit(WOOD, 330, 0.1), scatter(17, 0.65, coin)), 0.3, 0.15)


@clip(LOUD)
def pang():
    """A party popper, with confetti."""
    bang = mix(thud(240, 0.16), 1.1 * burst(0.14, 400, 4500))
    confetti = scatter(8, 0.35, lambda: hit(GLASS, between(1800, 3600), 0.14))
    return room(mix(bang, (0.06, 0.14 * confetti)), 0.4, 0.3)


@clip(SOFT)
def firework():
    """A distant burst and its crackle; ten are fired in a second."""
    crackle = scatter(22, 0.5, lambda: burst(0.012, 2000, 7500) * between(0.4, 1))
    return room(mix(thud(110, 0.3), burst(0.3, 150, 2000), (0.14, 0.5 * crackle)), 0.6, 0.35)


@clip(NORMAL)
def box_open():
    """The latch, the creaking lid, the glitter inside."""
    creak = resonate(tone(0.3, [55, 85, 130, 110], [1] * 40, (23, 0.08)), 620, 1250, 2100)
    glitter = run(GLASS, [77, 81, 84, 89, 93], 0.05, 0.55)
    return room(mix(0.6 * hit(METAL, 900, 0.07), (0.06, 0.16 * swell(creak, [0.4, 1, 0.6])),
                    (0.35, 0.6 * hit(WOOD, 210, 0.12)), (0.38, 0.5 * glitter)), 0.6, 0.25)


@clip(SOFT)
def present():
    """Paper is torn off a gift. It is played twice at once, so it is kept soft."""
    paper = swell(flutter(noise(0.18, 1500, 6500), [45, 90], 0.8), [0.4, 1, 0.2])
    return room(mix(paper, (0.15, 0.6 * run(GLASS, [72, 77, 81], 0.07, 0.3)),
                    (0.39, 0.4 * run(GLASS, [84, 89], 0.01, 0.7))), 0.6, 0.3)


@clip(LOUD)
def punch():
    """The blow that starts a fight."""
    growl = strike(tone(0.25, [150, 80, 60], saw(12)))
    return room(mix(thud(110, 0.35), 0.5 * growl, burst(0.11, 350, 3200), 0.4 * burst(0.3, 120, 700)), 0.45, 0.3)
