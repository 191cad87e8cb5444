"""Guns, fire, bombs and charms."""

import numpy as np

from foley import MALLET, blast, chime, clank, coin, crackle, flames, smack, snap, sparkle, thump, whoosh
from synth import (at, bandpass, clock, decay, drive, drop, fade, glide, highpass, lowpass, mix, noise, note, ramp,
                   room, saw, series, sine, swell, unit, wander, wobble)


def gun_shots():
    def shot(pitch):
        report = drive(mix(snap(0.05, 4000), snap(0.22, glide(0.22, 2200, 500)), thump(0.16, 4 * pitch, pitch)), 5)
        return mix(report, at(0.1, 0.05 * coin()))

    cocking = series(0.07, [clank(950, 0.04), clank(1300, 0.05)])
    return room(mix(0.22 * cocking, at(0.2, shot(100)), at(0.4, shot(110)), at(0.8, shot(88))), 0.6, 0.2)


def bullet_hit():
    zip_past = whoosh(0.3, 5200, 3400, 1700, crest=0.4, resonance=12)
    ricochet = sine(glide(0.4, 3300, 1900, 1300) * wobble(0.4, 60, 0.03)) * decay(0.4, attack=0.01)
    return room(mix(0.2 * zip_past, at(0.3, smack(150, 2300, 0.15)), at(0.32, 0.3 * ricochet)))


def fire_ball_fx():
    ignition = mix(0.6 * thump(0.3, 190, 70), 0.7 * whoosh(0.25, 300, 2400, crest=0.15, resonance=1))
    flight = fade(flames(1.08, 500, 1500, 1100, 1500, 2400) * ramp(1.08, 0.9, 0.7, 1), rise=0.08, fall=0.14)
    return room(mix(ignition, flight, at(0.05, 0.3 * crackle(0.95, 36))))


def fire_ball_burst():
    flare = flames(1.1, 5000, 1800, 700, 300) * decay(1.1, attack=0.04) ** 0.6
    embers = crackle(0.8, 34, 2000, 7000)
    return room(mix(0.7 * blast(0.5, 75, 2500), fade(flare, fall=0.2), at(0.12, 0.25 * embers)), 0.5)


def grenade_explosion():
    shrapnel = series(0.11, [whoosh(0.3, top, top / 3, crest=0.1, resonance=14) for top in (5200, 3900)])
    debris = crackle(0.7, 22, 700, 3200)
    bang = mix(blast(1.2, 62, 7500), 0.3 * clank(430, 0.2))
    return room(mix(bang, at(0.06, 0.3 * shrapnel), at(0.25, 0.25 * debris)), 0.8)


def bomb_explosion():
    rumble = flames(2.2, 500, 260, 140, 90) * swell(2.2, crest=0.08)
    rubble = crackle(1.3, 40, 300, 2200)
    boom = mix(blast(2.0, 42, 4500), at(0.13, 0.5 * blast(1.3, 52, 1800)))
    return room(mix(boom, 0.5 * rumble, at(0.4, 0.25 * rubble)), 1)


def bomber_fly_by():
    position = (clock(3) - 1.5) / 0.6
    distance = np.hypot(1, position)
    doppler = 1 - 0.16 * position / distance
    engines = sum(saw(pitch * doppler, top=5000) * wobble(3, pitch / 4 * doppler, 0.45) for pitch in (88, 91.5))
    wind = unit(bandpass(noise(3), 1100 * doppler))
    drone = unit(highpass(drive(engines, 2), 260)) + 0.3 * wind
    return fade(lowpass(drone, 4200 / distance) / distance ** 1.3, rise=0.12, fall=0.5)


def bomb_whistle():
    pitch = glide(1.5, 2500, 2050, 1500, 820) * wander(1.5, 25, 0.004)
    whistle = sine(pitch) + 0.12 * sine(2 * pitch) + 0.5 * unit(bandpass(noise(1.5), pitch, 12))
    return mix(0.4 * clank(380, 0.08), fade(whistle * ramp(1.5, 0.3, 0.6, 1), rise=0.06, fall=0.05))


def power_up_fx():
    pitch = glide(0.72, note("G2"), note("D3"), note("G4"))
    throb = wobble(0.72, glide(0.72, 9, 30), 0.5)
    charge = lowpass(saw(pitch) + saw(1.505 * pitch), glide(0.72, 400, 5000), 3) * throb
    release = mix(*(chime(name, 0.5) for name in ("G5", "D6", "G6")), thump(0.25, 260, 98), 0.6 * snap(0.25, 5000))
    return room(mix(fade(unit(charge) * ramp(0.72, 0.5, 1), 0.02, 0.05), at(0.68, 0.35 * release)), 0.4, 0.2)


def shield_fx():
    opening = drop(0.95, 0.5, 1, within=0.15)
    field = sum(saw(note(name) * opening * detune) for name in ("D3", "A3", "E4") for detune in (0.995, 1.005))
    dome = fade(unit(bandpass(field, glide(0.95, 300, 2000, 1100, 700, 500), 3)), rise=0.03, fall=0.55)
    glass = mix(chime("A6", 0.8), 0.7 * chime("E6", 0.8)) * wobble(0.8, 13, 0.5)
    return room(mix(0.4 * thump(0.2, 90, 200), dome, at(0.2, 0.2 * glass)), 0.4, 0.2)


def heal_fx():
    harp = series(0.075, [chime(name, 0.75, MALLET) for name in ("F5", "A5", "C6", "D6", "F6", "G6", "A6")])
    glow = sum(sine(note(name) * wobble(1.2, 5.5, 0.005)) for name in ("F4", "C5", "A5")) * swell(1.2, crest=0.35)
    return room(mix(harp, 0.2 * glow, at(0.45, 0.25 * sparkle(0.5, 9, "C7 F7 G7 A7"))), 0.6, 0.25)


RECIPES = {
    "GunShots": gun_shots,
    "BulletHit": bullet_hit,
    "FireBallFX": fire_ball_fx,
    "FireBallBurst": fire_ball_burst,
    "GrenadeExplosion": grenade_explosion,
    "BombExplosion": bomb_explosion,
    "BomberFlyBy": bomber_fly_by,
    "BombWhistle": bomb_whistle,
    "PowerUpFX": power_up_fx,
    "ShieldFX": shield_fx,
    "HealFX": heal_fx,
}
