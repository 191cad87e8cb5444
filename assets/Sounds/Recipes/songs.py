"""The mixes of the two songs."""

import numpy as np

from band import Seat, play
from synth import mix, samples


def loop(channels, bars, tempo):
    """Cuts at the last bar line and folds what still rings onto the start."""
    length = samples(bars * 4 * 60 / tempo)
    return np.array([mix(channel[:length], channel[length:]) for channel in channels])


def mobster():
    seats = {
        "trumpet": Seat(-1.5, pan=0.15, wet=0.3, cutoff=3600),
        "clarinet": Seat(-2.5, pan=-0.25, wet=0.3),
        "vibraphone": Seat(-7, pan=0.5, wet=0.35),
        "piano": Seat(-5, pan=-0.4),
        "bass": Seat(-3, wet=0.05),
        "cymbals": Seat(-16, pan=0.4, wet=0.15),
        "brushes": Seat(-12, pan=-0.15, wet=0.15),
    }
    return loop(play("Mobster", seats, hall=1.3), bars=32, tempo=112)


def fight_breaks_out():
    seats = {
        "trumpets": Seat(0, pan=0.2),
        "altos": Seat(-2.5, pan=-0.4),
        "tenor": Seat(-2, pan=-0.2),
        "trombones": Seat(-4, pan=0.5),
        "piano": Seat(-9, pan=-0.55),
        "bass": Seat(-3, wet=0.05),
        "cymbals": Seat(-12, pan=0.35, wet=0.1),
        "drums": Seat(-4.5, wet=0.18),
    }
    return loop(play("FightBreaksOut", seats, hall=1.1), bars=48, tempo=180)


RECIPES = {
    "Mobster": mobster,
    "FightBreaksOut": fight_breaks_out,
}
