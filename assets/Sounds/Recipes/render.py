"""Renders the named sounds, or all of them, to Ogg files. Run it through tools/render-sounds."""

import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path
from typing import Callable, NamedTuple

import numpy as np

import abilities
import deaths
import interface
import melee
import rewards
import songs
from mastering import master_effect, master_song
from synth import RATE, seed

SOUNDS = Path(__file__).resolve().parent.parent


class Kind(NamedTuple):
    master: Callable
    loudness: float
    quality: float


SONG = Kind(master_song, loudness=-21, quality=4)
EFFECT = Kind(master_effect, loudness=-15, quality=5)
CLICK = Kind(master_effect, loudness=-25, quality=6)

BOOKS = {songs: SONG, interface: CLICK, rewards: EFFECT, melee: EFFECT, abilities: EFFECT, deaths: EFFECT}
CATALOGUE = {name: (recipe, kind) for book, kind in BOOKS.items() for name, recipe in book.RECIPES.items()}


def encode(sound, quality, path):
    channels = np.atleast_2d(sound)
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}", "--serial=1",
                    f"--quality={quality}", f"--output={path}", "-"],
                   input=np.round(channels.T * 32767).astype("<i2").tobytes(), check=True)


def render(name):
    recipe, kind = CATALOGUE[name]
    path = SOUNDS / f"{name}.ogg"
    seed(name)
    encode(kind.master(recipe(), kind.loudness), kind.quality, path)
    return path


def main(names):
    if unknown := [name for name in names if name not in CATALOGUE]:
        sys.exit(f"No such sound: {' '.join(unknown)}\nThe sounds are: {' '.join(sorted(CATALOGUE))}")
    with ProcessPoolExecutor() as pool:
        for path in pool.map(render, names or CATALOGUE):
            print(f"{path.name:24} {path.stat().st_size:>9,} bytes")


if __name__ == "__main__":
    main(sys.argv[1:])
