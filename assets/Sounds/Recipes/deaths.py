"""Last words, and the fall that follows them."""

from foley import body_fall, bubble, clank, voice
from synth import at, chance, glide, mix, ramp, room, scatter, series, wobble

LANDING = 0.6


def cat_death():
    quaver = wobble(0.85, 8, ramp(0.85, 0, 0.015, 0.07))
    meow = voice(0.85, (520, 760, 820, 720, 580, 440, 320, 240), "mieaaouu", size=0.68, vibrato=quaver)
    return room(mix(0.7 * meow * ramp(0.85, 0.7, 1, 1, 0.6, 0.5), at(LANDING, body_fall(80))))


def rat_death():
    eek = voice(0.11, (1700, 2600, 2300), "ii", size=0.8)
    squeal = voice(0.42, (2100, 2800, 2300, 1700, 1050), "iieu", size=0.7, vibrato=wobble(0.42, 24, 0.05))
    return room(mix(0.4 * eek, at(0.14, 0.45 * squeal), at(LANDING, body_fall(135))))


def goblin_death():
    gurgle = glide(0.75, 27, 13)
    groan = voice(0.75, (210, 270, 200, 140, 85), "eaaou", 0.9, wobble(0.75, gurgle, 0.14), breath=0.4)
    froth = scatter(0.7, 16, lambda: bubble(chance.uniform(250, 650)))
    return room(mix(0.5 * groan * wobble(0.75, gurgle, 0.8), at(0.15, 0.3 * froth), at(LANDING, body_fall(68))))


def knight_death():
    def piece():
        return clank(chance.uniform(450, 1300), chance.uniform(0.08, 0.22))

    groan = voice(0.42, (135, 150, 90), "oou", size=1.1)
    stagger = series(0.17, [clank(pitch, 0.2) for pitch in (740, 560, 650)])
    crash = mix(0.8 * body_fall(60), clank(270, 0.7), 0.6 * scatter(0.45, 11, piece))
    helmet = mix(*(at(delay, (0.3 - 0.5 * delay) * clank(880, 0.25)) for delay in (0, 0.14, 0.24, 0.31, 0.36)))
    return room(mix(0.3 * groan, 0.35 * stagger, at(LANDING, crash), at(LANDING + 0.45, helmet)), 0.5)


RECIPES = {
    "CatDeath": cat_death,
    "RatDeath": rat_death,
    "GoblinDeath": goblin_death,
    "KnightDeath": knight_death,
}
