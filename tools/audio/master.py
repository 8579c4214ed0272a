"""Marks recipes as clips and finishes them alike: even loudness, headroom and silent ends."""

import numpy as np

from synth import band, fade, samples

# Loudness in decibels below full scale: of the loudest tenth of a second, or for music of the whole loop.
FAINT, SOFT, NORMAL, LOUD, MUSIC = -27, -23, -19, -16, -25

_CEILING = 0.75  # leaves room for the encoder's overshoot
_SILENCE = 0.003  # of the peak


def clip(loudness, loop=False):
    """Makes the function the recipe of the clip that has its name."""

    def mark(recipe):
        recipe.finish = lambda: _finish_loop(recipe(), loudness) if loop else _finish_effect(recipe(), loudness)
        return recipe

    return mark


def _heard_power(sound):
    """The ear, and a small speaker even more, makes little of the bass and much of the treble."""
    return (0.3 * sound + 0.7 * band(sound, 160, 20000) + 0.5 * band(sound, 1800, 20000)) ** 2


def _level(sound, power, loudness):
    gain = 10 ** (loudness / 20) / np.sqrt(power)
    return sound * min(gain, _CEILING / np.abs(sound).max())


def _finish_effect(sound, loudness):
    sound = band(sound, 35, 13000)
    audible = np.flatnonzero(np.abs(sound) > _SILENCE * np.abs(sound).max())
    sound = sound[audible[0] : audible[-1]]
    # The encoder smears an attack backwards; a moment of silence keeps that off the first sample.
    sound = np.pad(fade(sound, 0.001, 0.015), samples(0.005))
    window = samples(0.1)
    energy = np.cumsum(np.pad(_heard_power(sound), window))
    return _level(sound, (energy[window:] - energy[:-window]).max() / window, loudness)


def _finish_loop(sound, loudness):
    return _level(sound - sound.mean(), _heard_power(sound).mean(), loudness)
