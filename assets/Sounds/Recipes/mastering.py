"""Brings a sound to its loudness, under the ceiling, with clean ends."""

import numpy as np
from numpy.lib.stride_tricks import sliding_window_view

from synth import RATE, at, decibels, fade, highpass, samples

CEILING = decibels(-2.8)  # Vorbis overshoots; decoded peaks are to stay under -1.5 dBFS.
SILENCE = decibels(-56)
RUN_IN = 0.004  # Vorbis smears an attack backwards; without this the first sample would be a step.


def equalise(sound, response):
    """Applies a function of frequency. It wraps around the ends, so a loop stays seamless."""
    length = sound.shape[-1]
    return np.fft.irfft(np.fft.rfft(sound) * response(np.fft.rfftfreq(length, 1 / RATE)), length)


def low_cut(frequency, corner=38):
    return (1j * frequency / (1j * frequency + corner)) ** 2


def hearing(frequency):
    """Close to the K-weighting of ITU-R BS.1770."""
    return low_cut(frequency) * np.sqrt((1 + 2.51 * (frequency / 1680) ** 4) / (1 + (frequency / 1680) ** 4))


def short_term_power(sound):
    """What the ear gets in each fifth of a second, averaged over the channels."""
    window = samples(0.2)
    heard = equalise(np.pad(np.atleast_2d(sound), ((0, 0), (window, window))), hearing)
    return sliding_window_view((heard ** 2).mean(axis=0), window)[::window // 20].mean(axis=1)


def peak_loudness(sound):
    return 10 * np.log10(short_term_power(sound).max())


def playing_loudness(sound):
    """The average, leaving out the rests."""
    power = short_term_power(sound)
    return 10 * np.log10(power[power > power.mean() / 10].mean())


def limit(sound):
    """Eases the level down around each peak that would pass the ceiling."""
    reach = samples(0.003)
    allowed = CEILING / np.maximum(np.abs(np.atleast_2d(sound)).max(axis=0), CEILING)
    held = sliding_window_view(np.pad(allowed, 2 * reach, "wrap"), 2 * reach + 1).min(axis=1)
    easing = np.hanning(2 * reach + 1)
    return sound * np.convolve(held, easing / easing.sum(), "valid")


def master_effect(sound, loudness):
    sound = highpass(at(RUN_IN, fade(sound, rise=0.001, fall=0.005)), 35)
    for _ in range(4):  # Limiting costs some loudness, which the next pass makes up.
        sound = limit(sound * decibels(loudness - peak_loudness(sound)))
    audible = np.flatnonzero(np.abs(sound) > SILENCE)
    return fade(sound[:audible[-1] + samples(0.02)])


def master_song(sound, loudness):
    sound = equalise(sound, low_cut)
    return limit(sound * decibels(loudness - playing_loudness(sound)))
