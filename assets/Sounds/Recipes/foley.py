"""The props that the recipes share. Each peaks at 1, so that a recipe's factors are its balance."""

from synth import (at, bandpass, chance, decay, drive, drop, fade, glide, highpass, lowpass, mix, noise, note, ramp,
                   ring, saw, scatter, sine, swell, unit, wander)

WOOD = {1: 1, 2.57: 0.4, 4.3: 0.15}
MALLET = {1: 1, 3.99: 0.22, 9.1: 0.04}
BELL = {1: 1, 2: 0.3, 2.76: 0.22, 5.4: 0.1}
COIN = {1: 1, 1.007: 0.5, 1.73: 0.7, 2.33: 0.5, 3.9: 0.25}
PLATE = {1: 0.8, 1.47: 1, 2.09: 0.8, 2.56: 0.9, 3.41: 0.7, 4.18: 0.6, 5.63: 0.5, 7.3: 0.35, 9.8: 0.2}

FORMANTS = {
    "m": (280, 1100, 2400),
    "i": (320, 2250, 3000),
    "e": (550, 1850, 2600),
    "a": (820, 1250, 2700),
    "o": (520, 880, 2500),
    "u": (330, 720, 2300),
}


def snap(seconds, centre):
    return unit(bandpass(noise(seconds), centre) * decay(seconds, attack=0.0005))


def thump(seconds, start, end):
    return unit(sine(drop(seconds, start, end, within=seconds / 4)) * decay(seconds))


def knock(pitch, seconds=0.08):
    return unit(mix(ring(seconds, pitch, WOOD), 0.2 * snap(0.012, 3 * pitch)))


def chime(name, seconds, partials=BELL):
    return ring(seconds, note(name), partials)


def coin():
    return ring(chance.uniform(0.15, 0.35), chance.uniform(2300, 3700), COIN)


def clank(pitch, seconds):
    return unit(mix(ring(seconds, pitch, PLATE), 0.5 * snap(0.03, 3500)))


def bubble(pitch, seconds=0.07):
    return unit(sine(glide(seconds, pitch, 2.2 * pitch)) * decay(seconds, attack=0.004))


def sparkle(seconds, count, notes):
    return scatter(seconds, count, lambda: chime(chance.choice(notes.split()), 0.25))


def crackle(seconds, count, low=1200, high=5000):
    return scatter(seconds, count, lambda: snap(chance.uniform(0.008, 0.04), chance.uniform(low, high)))


def whoosh(seconds, *centres, crest=0.65, resonance=2.5):
    air = lowpass(bandpass(noise(seconds), glide(seconds, *centres), resonance), 6000)
    return unit(air * swell(seconds, crest) ** 0.7)


def smack(pitch, slap, seconds=0.3):
    """A blow: the slap of its surface, the meat beneath and the weight behind it."""
    meat = snap(0.7 * seconds, glide(0.7 * seconds, slap, 2 * pitch))
    body = 0.6 * thump(0.4 * seconds, 6 * pitch, 2.5 * pitch)
    return fade(drive(mix(snap(0.05, 1.8 * slap), meat, body, 0.6 * thump(seconds, 2.5 * pitch, pitch)), 3), 0.0005)


def body_fall(pitch):
    """A body lands, and bounces once."""
    def thud(seconds):
        return drive(mix(0.7 * thump(seconds, 3 * pitch, pitch), snap(0.7 * seconds, 6 * pitch)), 2)

    return unit(mix(thud(0.3), 0.25 * snap(0.06, 1600), at(0.15, 0.3 * thud(0.18))))


def flames(seconds, *cutoffs):
    return unit(lowpass(noise(seconds), glide(seconds, *cutoffs), 1.3) * wander(seconds, 38, 0.65))


def blast(seconds, pitch, brightness):
    roar = lowpass(noise(seconds), drop(seconds, brightness, 5 * pitch, within=seconds / 4))
    roar = unit(roar * wander(seconds, 24, 0.5) * ramp(seconds, 1, 0) ** 2.5)
    return fade(drive(mix(0.6 * snap(0.06, 2500), roar, 0.5 * thump(0.6 * seconds, 3.5 * pitch, pitch)), 4), 0.0005)


def voice(seconds, pitches, vowels, size=1.0, vibrato=1.0, breath=0.1):
    """A throat gliding through pitches and vowels. A smaller size raises the formants."""
    cords = saw(glide(seconds, *pitches) * vibrato * wander(seconds, 70, 0.012))
    source = highpass(cords, 200) + breath * noise(seconds)
    tracks = zip(*(FORMANTS[vowel] for vowel in vowels))
    mouth = sum(level * bandpass(source, glide(seconds, *track) / size, 5) for level, track in zip((1, 1.4, 1), tracks))
    return unit(fade(mouth, rise=0.025, fall=0.25 * seconds))
