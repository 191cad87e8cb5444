"""The toolkit. A sound is an array of samples; so is any curve that drives its pitch, tone or level."""

import zlib

import numpy as np

RATE = 44100

chance = np.random.RandomState()


def seed(name):
    """Makes a sound's noise depend on its name alone, whatever was rendered before it."""
    chance.seed(zlib.crc32(name.encode()))


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def decibels(level):
    return 10 ** (level / 20)


def note(name):
    """The frequency of a note such as "A4" or "F#5"."""
    semitone = "C C# D D# E F F# G G# A A# B".split().index(name[:-1])
    return 440 * 2 ** (int(name[-1]) - 4 + (semitone - 9) / 12)


# Curves


def ramp(seconds, *values):
    """Passes through values spread evenly over the time."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def glide(seconds, *frequencies):
    return np.exp(ramp(seconds, *np.log(frequencies)))


def drop(seconds, start, end, within):
    """Leaves one frequency fast and has all but settled on the other after `within` seconds."""
    return end + (start - end) * np.exp(-3 * clock(seconds) / within)


def decay(seconds, attack=0.001):
    """Rises, then dies away by 60 dB."""
    time = clock(seconds)
    return np.minimum(time / attack, 1) * decibels(-60 * time / seconds)


def swell(seconds, crest=0.5):
    """Rises to a crest at a fraction of the time, and falls."""
    return np.interp(clock(seconds), (0, crest * seconds, seconds), (0, 1, 0)) ** 2


def wobble(seconds, rate, depth):
    """A factor that swings about 1, for vibrato and tremolo."""
    return 1 + depth * sine(rate * np.ones(samples(seconds)))


def wander(seconds, rate, depth):
    """A factor that strays at random about 1."""
    return 1 + depth * ramp(seconds, *chance.uniform(-1, 1, 2 + int(seconds * rate)))


# Sources


def phase(pitch):
    return 2 * np.pi * (np.cumsum(pitch) - pitch[0]) / RATE


def sine(pitch):
    return np.sin(phase(pitch))


def saw(pitch, top=12000):
    """Summed from its harmonics, so that it does not alias."""
    angle = phase(pitch)
    harmonics = range(1, int(top / pitch.min()) + 1)
    return sum(np.sin(n * angle) / n * np.clip(4 * (1 - n * pitch / top), 0, 1) for n in harmonics)


def noise(seconds):
    return chance.uniform(-1, 1, samples(seconds))


def ring(seconds, pitch, partials):
    """A struck body. `partials` maps frequency ratios to levels; the higher ones die sooner."""
    def partial(ratio):
        life = seconds / ratio ** 0.5
        return np.sin(2 * np.pi * pitch * ratio * clock(life)) * decay(life)

    return unit(mix(*(level * partial(ratio) for ratio, level in partials.items() if pitch * ratio < 16000)))


# Treatments


def state_variable_filter(sound, cutoff, resonance):
    """Returns the low and the band outputs. The cutoff is a frequency or a curve."""
    slopes = np.tan(np.pi * np.broadcast_to(cutoff, len(sound)) / RATE)
    outputs = []
    low_state = band_state = 0.0
    for sample, slope in zip(sound.tolist(), slopes.tolist()):
        band = (band_state + slope * (sample - low_state)) / (1 + slope * (slope + 1 / resonance))
        low = low_state + slope * band
        low_state, band_state = 2 * low - low_state, 2 * band - band_state
        outputs.append((low, band / resonance))
    return np.array(outputs).T


def lowpass(sound, cutoff, resonance=0.7):
    return state_variable_filter(sound, cutoff, resonance)[0]


def bandpass(sound, centre, resonance=1.0):
    return state_variable_filter(sound, centre, resonance)[1]


def highpass(sound, cutoff):
    return sound - sum(state_variable_filter(sound, cutoff, 0.7))


def unit(sound):
    return sound / np.abs(sound).max()


def drive(sound, amount):
    return unit(np.tanh(amount * unit(sound)))


def fade(sound, rise=0.002, fall=0.02):
    time = np.arange(len(sound)) / RATE
    return sound * np.sin(np.pi / 2 * np.minimum(np.minimum(time / rise, time[::-1] / fall), 1)) ** 2


def convolve(sound, response):
    length = len(sound) + len(response) - 1
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(response, size))[:length]


def reverberation(sound, seconds):
    """What a room gives back, without the sound itself."""
    response = highpass(lowpass(noise(seconds), glide(seconds, 7000, 1200)), 200) * decay(seconds, attack=0.015)
    return convolve(sound, at(0.012, response / np.linalg.norm(response)))


def room(sound, seconds=0.35, wet=0.12):
    return mix(sound, wet * reverberation(sound, seconds))


# Arrangement


def at(seconds, sound):
    return np.concatenate((np.zeros(samples(seconds)), sound))


def mix(*sounds):
    total = np.zeros(max(map(len, sounds)))
    for sound in sounds:
        total[:len(sound)] += sound
    return total


def series(step, sounds):
    return mix(*(at(index * step, sound) for index, sound in enumerate(sounds)))


def scatter(seconds, count, make):
    """Calls `make` for each of many grains, which thin out and grow quieter."""
    places = (np.arange(count) + chance.uniform(0, 1, count)) / count
    return unit(mix(*(at(seconds * place ** 1.5, (1 - 0.85 * place) * make()) for place in places)))
