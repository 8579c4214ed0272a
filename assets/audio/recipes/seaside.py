"""The sea, and all that sails, drives, walks or flies past the pier."""

from master import FAINT, NORMAL, SOFT, clip
from synth import BELL, METAL, WOOD
from synth import band, between, bubble, burst, flutter, hit, hz, mix, noise, resonate, room, saw, scatter, strike
from synth import swell, thud, tone


def droplet():
    return bubble(between(700, 1700), between(0.03, 0.06))


def horn(seconds, notes, brightness):
    pipes = [tone(seconds, [hz(note - 0.6)] + [hz(note)] * 9, saw(18), (5, 0.002)) for note in notes]
    return swell(band(sum(pipes), 80, brightness), [0.2] + [1] * 6 + [0.8, 0])


def engine(seconds, firing_rate, *body):
    """Firings a second, heard through a body that rings at the given pitches."""
    firings = resonate(tone(seconds, firing_rate, [1] * 110, (3.1, 0.025)), *body)
    return firings / abs(firings).max() + 0.3 * flutter(noise(seconds, 200, 1800), firing_rate)


@clip(FAINT)
def pongdang():
    """A fish leaves the water: plip, plop."""
    return mix(0.7 * bubble(600, 0.08), (0.07, bubble(340, 0.16)), (0.05, 0.12 * burst(0.2, 900, 4000)),
               (0.13, 0.14 * scatter(3, 0.12, droplet)))


@clip(NORMAL)
def water_drop():
    """A chest splashes into the sea."""
    spray = strike(noise(0.6, 600, 5500), attack=0.025)
    return mix(bubble(190, 0.24), 0.4 * thud(130, 0.15), 0.6 * spray, (0.1, 0.3 * scatter(14, 0.55, droplet)))


@clip(NORMAL)
def ship():
    """A client's ship sounds its horn, short and long."""
    return room(mix(horn(0.4, [41, 48, 53], 850), (0.52, horn(1.15, [41, 48, 53], 850))), 1.2, 0.4)


@clip(NORMAL)
def gift_ship():
    """The treasure ship toots and rings its bell."""
    toot = 0.5 * horn(0.24, [65, 69], 1700)
    bells = [(start, 0.55 * hit(BELL, hz(84), 1.0)) for start in (0.7, 0.9, 1.3, 1.5)]
    return room(mix(toot, (0.3, toot), *bells), 0.9, 0.3)


@clip(SOFT)
def motor_boat():
    """An outboard motor races by."""
    motor = engine(2.8, [48, 66, 76, 78, 64, 58, 55], 240, 620, 1300)
    return swell(motor + 0.1 * noise(2.8, 1200, 5000), [0, 0.5, 0.9, 1, 0.6, 0.25, 0])


@clip(NORMAL)
def broken():
    """Planks crack and the splinters fall."""
    crack = mix(burst(0.1, 700, 6000), 0.6 * hit(WOOD, 290, 0.14))
    splinters = scatter(12, 0.5, lambda: hit(WOOD, between(400, 1400), 0.06))
    return room(mix(0.7 * crack, (0.05, crack), (0.05, 0.7 * thud(120, 0.25)), (0.11, 0.4 * splinters)), 0.35, 0.2)


@clip(SOFT)
def crow():
    """Three caws from the sky."""

    def caw(seconds, pitch):
        voice = tone(seconds, [pitch * 0.8, pitch, pitch * 0.97, pitch * 0.9, pitch * 0.72], saw(12), (71, 0.05))
        rasp = flutter(voice + 0.5 * noise(seconds, 800, 3000), 68, 0.6)
        return swell(resonate(rasp, 1150, 1650, 2600), [0.2, 1, 0.9, 0.7, 0])

    return room(mix(caw(0.26, 560), (0.42, caw(0.26, 550)), (0.86, 0.8 * caw(0.4, 520))), 0.7, 0.25)


@clip(NORMAL)
def car_break():
    """A car drives up and squeals to a halt."""
    motor = swell(engine(1.6, [52, 68, 74, 55, 34, 28], 150, 380, 800), [0, 0.8, 1, 0.8, 0.4, 0])
    tyres = tone(0.6, [1250, 1420, 1330, 1050], (1, 0.35, 0.12), (37, 0.02)) + 0.7 * noise(0.6, 1000, 2600)
    return mix(motor, (0.8, 0.2 * swell(tyres, [0.1, 1, 0.9, 0.7, 0])))


@clip(NORMAL)
def car_door():
    """The handle clicks, the door slams."""
    slam = mix(thud(105, 0.22), 0.9 * burst(0.14, 150, 1200), (0.015, 0.2 * hit(METAL, 680, 0.07)))
    return room(mix(0.2 * hit(METAL, 1150, 0.04), (0.04, 0.3 * burst(0.03, 600, 3000)), (0.24, slam)), 0.2, 0.15)


@clip(SOFT)
def tractor_sound():
    """One cylinder putters past."""

    def putt(n):
        valve = hit(METAL, 900 + n % 2 * 170, 0.04)
        return mix(thud(between(105, 120), 0.1), 0.9 * burst(0.08, 200, 1100), (0.05, 0.1 * valve))

    return swell(mix(*[(n * 0.115 + between(0, 0.008), putt(n)) for n in range(26)]), [0, 0.8, 1, 1, 0.6, 0])


@clip(SOFT)
def train():
    """A steam whistle over the chuffing."""

    def whistle(seconds):
        pipes = sum(tone(seconds, [hz(note - 1)] + [hz(note)] * 5, (1, 0.15, 0.2)) for note in (69, 72, 77))
        return 0.3 * swell(pipes + noise(seconds, 700, 3000), [0.1, 1, 1, 1, 0.9, 0])

    chuffs = [(n * 0.15, strike(noise(0.22, 250, 2600), 0.015) * (0.55 if n % 4 else 1)) for n in range(24)]
    joints = [(n * 0.6 + wheel, 0.3 * hit(WOOD, 190, 0.08)) for n in range(6) for wheel in (0, 0.11)]
    rolling = swell(mix(*chuffs, *joints), [0.2, 1, 1, 1, 0.6, 0])
    return room(mix(1.4 * rolling, (0.3, whistle(0.3)), (0.7, whistle(0.85))), 0.7, 0.25)


@clip(SOFT)
def foot():
    """Heel and toe on the boards."""
    return mix(hit(WOOD, 170, 0.09), 0.5 * burst(0.04, 300, 1800), (0.06, 0.4 * hit(WOOD, 240, 0.06)),
               (0.06, 0.25 * burst(0.06, 900, 3500)))
