"""The building blocks of the sound recipes. A sound is a mono numpy array; times are seconds, pitches hertz.

Wherever a pitch or a level is asked for, a list gives a curve through evenly spaced points.
"""

import numpy as np

RATE = 44100

_random = np.random.default_rng(0)


def reseed(seed):
    """Restarts the noise, so that a clip comes out the same whatever was rendered before it."""
    global _random
    _random = np.random.default_rng(seed)


def between(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(points, count):
    points = np.atleast_1d(points)
    return np.interp(np.linspace(0, len(points) - 1, count), np.arange(len(points)), points)


def hz(note):
    """The pitch of a MIDI note number."""
    return 440 * 2 ** ((note - 69) / 12)


# Sources


def tone(seconds, pitch, harmonics=(1,), vibrato=(0, 0)):
    """Harmonics of the given strengths; vibrato is (rate, share of the pitch)."""
    rate, depth = vibrato
    pitch = curve(pitch, samples(seconds)) * (1 + depth * np.sin(2 * np.pi * rate * clock(seconds)))
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(level * np.sin(n * phase) * (n * pitch < RATE * 0.45) for n, level in enumerate(harmonics, 1))


def saw(count):
    """The harmonics of a bright, buzzing tone."""
    return [1 / n for n in range(1, count + 1)]


def noise(seconds, low, high):
    hiss = band(_random.standard_normal(samples(seconds)), low, high)
    return hiss / (3 * hiss.std())


def whoosh(seconds, centre):
    """Noise whose colour follows the pitch curve `centre`."""
    octaves = np.log2(curve(centre, samples(seconds)))
    bands = 100 * 2 ** np.arange(0, 7, 0.5)
    return sum(noise(seconds, f / 1.2, f * 1.2) * np.exp(-(((octaves - np.log2(f)) / 0.6) ** 2)) for f in bands) / 2


# Shaping


def _filter(sound, response):
    size = 1 << (len(sound) + 4096).bit_length()
    pitches = np.fft.rfftfreq(size, 1 / RATE) + 1e-3
    return np.fft.irfft(np.fft.rfft(sound, size) * response(pitches), size)[: len(sound)]


def band(sound, low, high):
    return _filter(sound, lambda f: 1 / np.sqrt((1 + (low / f) ** 6) * (1 + (f / high) ** 6)))


def resonate(sound, *peaks):
    """Passes the sound through a throat or a box that rings at the given pitches."""
    return _filter(sound, lambda f: sum(1 / (1 + ((f - peak) / (peak * 0.14)) ** 2) for peak in peaks))


def fade(sound, attack, release):
    t = np.arange(len(sound)) / RATE
    return sound * np.sin(np.pi / 2 * np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)) ** 2


def strike(sound, attack=0.002):
    """Starts at once and dies away over the sound's length."""
    return fade(sound * np.exp(np.linspace(0, -5.5, len(sound))), attack, len(sound) / RATE / 5)


def swell(sound, levels):
    return fade(sound * curve(levels, len(sound)), 0.008, 0.02)


def flutter(sound, rate, depth=1.0):
    """Pulses the sound `rate` times a second."""
    phase = np.pi * np.cumsum(curve(rate, len(sound))) / RATE
    return sound * (1 - depth + depth * np.sin(phase) ** 4)


def mix(*layers):
    """Adds layers, each a sound or (start, sound)."""
    placed = [(samples(layer[0]), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start : start + len(sound)] += sound
    return total


def scatter(count, seconds, make):
    """`count` sounds from `make()` at uneven times, thinning out and growing fainter."""
    shares = [(n + between(0, 0.8)) / count for n in range(count)]
    return mix(*[(seconds * share**1.4, make() * (1 - 0.75 * share)) for share in shares])


def room(sound, seconds, wet):
    echo = strike(noise(seconds, 200, 4500), attack=0.015)
    size = len(sound) + len(echo)
    tail = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(echo, size), size)
    return mix(sound, tail * wet * np.sqrt((sound**2).sum() / (tail**2).sum()))


# Things that are struck. A material is its overtones: (multiple of the pitch, level, share of the ringing time).

WOOD = [(1, 1, 1), (2.31, 0.5, 0.6), (3.9, 0.3, 0.35), (5.6, 0.12, 0.25)]
MALLET = [(1, 1, 1), (4, 0.22, 0.35), (9.2, 0.04, 0.12)]
GLASS = [(1, 1, 1), (2, 0.22, 0.6), (3.01, 0.1, 0.4), (5.4, 0.04, 0.2)]
METAL = [(1, 1, 1), (1.48, 0.6, 0.8), (2.09, 0.5, 0.6), (2.76, 0.35, 0.5), (4.1, 0.15, 0.3)]
BELL = [(0.5, 0.25, 1), (1, 1, 0.9), (1.004, 0.4, 1), (2, 0.5, 0.6), (2.52, 0.3, 0.4), (3.01, 0.2, 0.3)]


def hit(material, pitch, seconds):
    return mix(*[level * strike(tone(seconds * ring, pitch * ratio)) for ratio, level, ring in material])


def run(material, notes, step, seconds):
    """MIDI notes struck one after another."""
    return mix(*[(n * step, hit(material, hz(note), seconds)) for n, note in enumerate(notes)])


def burst(seconds, low, high):
    return strike(noise(seconds, low, high), attack=0.001)


def thud(pitch, seconds):
    return strike(tone(seconds, pitch * np.array([2, 1.1, 0.85, 0.7, 0.6, 0.55]), (1, 0.35, 0.15)))


def bubble(pitch, seconds):
    """A bubble rings higher as it nears the surface, which is what makes water sound wet."""
    return strike(tone(seconds, [pitch, pitch * 1.5, pitch * 2.4], (1, 0.06)), attack=0.003)
