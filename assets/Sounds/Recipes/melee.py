"""Blows. Each starts with its animation: the swing first, then the impact on the frame where it lands."""

from foley import clank, crackle, knock, smack, snap, voice, whoosh
from synth import at, decay, glide, mix, ring, room, series, sine, wobble


def combo_punch():
    jab = mix(0.3 * whoosh(0.17, 600, 2200), at(0.17, 0.75 * smack(125, 2000, 0.16)))
    cross = mix(at(0.23, 0.25 * whoosh(0.1, 800, 2600)), at(0.33, 0.8 * smack(105, 1600, 0.18)))
    hook = mix(at(0.39, 0.3 * whoosh(0.14, 450, 1900)), at(0.53, smack(80, 1300, 0.36)))
    return room(mix(jab, cross, hook))


def spin_kick():
    turns = series(0.135, [level * whoosh(0.16, 400, top, 600) for level, top in ((0.25, 1200), (0.33, 1700))])
    kick = mix(smack(68, 1500, 0.42), 0.3 * crackle(0.07, 4))
    return room(mix(turns, at(0.27, 0.42 * whoosh(0.16, 600, 2800)), at(0.43, kick)))


def high_kick():
    kick = mix(smack(120, 2700, 0.28), 0.45 * knock(880, 0.14))
    return room(mix(0.38 * whoosh(0.3, 500, 1300, 3800, crest=0.75, resonance=4), at(0.3, kick)))


def round_kick():
    kick = mix(smack(62, 950, 0.45), 0.5 * snap(0.12, 1900))
    return room(mix(0.42 * whoosh(0.33, 250, 600, 1400, 700, resonance=1.8), at(0.33, kick)))


def upper_cut():
    spring = sine(glide(0.55, 260, 620, 980) * wobble(0.55, 22, 0.09)) * decay(0.55, attack=0.02)
    punch = mix(smack(88, 1800, 0.34), 0.45 * knock(520, 0.1), at(0.03, 0.45 * spring))
    return room(mix(0.38 * whoosh(0.33, 220, 550, 2600, crest=0.8, resonance=3.5), at(0.33, punch)))


def rat_bite():
    snarl = voice(0.22, (1100, 1600, 1300), "ie", size=0.6, breath=0.8) * wobble(0.22, 42, 0.7)
    teeth = mix(knock(1700, 0.04), 0.8 * smack(170, 3000, 0.14), at(0.025, 0.6 * crackle(0.12, 10, 900, 3500)))
    return room(mix(0.14 * snarl, at(0.1, 0.25 * whoosh(0.23, 1200, 3800)), at(0.33, teeth)))


def goblin_punch():
    grunt = voice(0.22, (150, 235, 170), "iaa", size=0.85, breath=0.5) * wobble(0.22, 45, 0.5)
    bonk = mix(smack(74, 800, 0.34), 0.6 * knock(290, 0.25))
    return room(mix(0.25 * grunt, at(0.12, 0.3 * whoosh(0.21, 300, 1300)), at(0.33, bonk)))


def knight_swing():
    blade = ring(0.4, 2900, {1: 1, 1.013: 0.8, 1.58: 0.5, 2.2: 0.3})
    strike = mix(clank(610, 0.8), 0.7 * smack(95, 2400, 0.22))
    return room(mix(0.1 * blade, 0.42 * whoosh(0.33, 500, 1100, 3400, 1800, resonance=6), at(0.33, strike)), 0.5)


RECIPES = {
    "ComboPunch": combo_punch,
    "SpinKick": spin_kick,
    "HighKick": high_kick,
    "RoundKick": round_kick,
    "UpperCut": upper_cut,
    "RatBite": rat_bite,
    "GoblinPunch": goblin_punch,
    "KnightSwing": knight_swing,
}
