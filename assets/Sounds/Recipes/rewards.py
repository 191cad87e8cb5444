"""Things gained."""

from band import Seat, play
from foley import bubble, chime, clank, coin, crackle, knock, sparkle, thump
from synth import at, fade, mix, room, samples, scatter, series


def level_up_fx():
    seats = {"trumpets": Seat(0), "trombones": Seat(-4), "bells": Seat(-8), "drums": Seat(-7)}
    return fade(play("LevelUpFx", seats, hall=1.2).mean(axis=0)[:samples(2.2)], fall=0.4)


def collect_shiny():
    run = series(0.055, [chime(name, 0.55) for name in ("D6", "F6", "A6", "D7")])
    return room(mix(0.4 * knock(1170, 0.04), run, at(0.2, 0.3 * sparkle(0.35, 8, "A7 D8 F7"))), 0.6, 0.2)


def buy_gold_fish_fx():
    drawer = mix(0.6 * clank(520, 0.1), 0.5 * crackle(0.1, 7), at(0.1, 0.7 * thump(0.14, 300, 140)))
    bell = mix(chime("C7", 1.0), 0.6 * chime("E6", 0.9))
    fish = series(0.09, [bubble(pitch, 0.12) for pitch in (420, 560, 750)])
    return room(mix(drawer, at(0.12, 0.7 * bell), at(0.25, 0.5 * scatter(0.55, 16, coin)), at(0.62, 0.6 * fish)))


RECIPES = {
    "LevelUpFx": level_up_fx,
    "CollectShiny": collect_shiny,
    "BuyGoldFishFX": buy_gold_fish_fx,
}
