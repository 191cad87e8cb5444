"""Plays the scores. Each voice is recorded on its own, then levelled, placed and given the same hall."""

import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

from mastering import playing_loudness
from synth import RATE, decibels, lowpass, mix, reverberation

SCORES = Path(__file__).resolve().parent.parent / "Scores"
SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")


class Seat(NamedTuple):
    level: float  # decibels against the other voices, while it plays
    pan: float = 0  # -1 is left, 1 is right
    wet: float = 0.25
    cutoff: float | None = None  # mellows a voice that is too bright


def record(abc):
    # Given a sound font that it cannot open, FluidSynth would quietly play another.
    if not SOUND_FONT.exists():
        raise FileNotFoundError(SOUND_FONT)
    with tempfile.TemporaryDirectory() as folder:
        score, midi, audio = (Path(folder, name) for name in ("voice.abc", "voice.mid", "voice.raw"))
        score.write_text(abc)
        report = subprocess.check_output(["abc2midi", score, "-o", midi], text=True)
        if "Error" in report or "Warning" in report:
            raise ValueError(report)
        subprocess.run(["fluidsynth", "-niq", "--reverb=0", "--chorus=0", "-o", "synth.dynamic-sample-loading=1",
                        "-r", str(RATE), "-T", "raw", "-O", "float", "-F", audio, SOUND_FONT, midi], check=True)
        return np.fromfile(audio, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)


def voices(title):
    """Yields each voice's name and a score of that voice alone."""
    header, *parts = (SCORES / f"{title}.abc").read_text().split("\nV:")
    for part in parts:
        yield part.split()[0], f"{header.rstrip()}\nV:{part}"


def play(title, seats, hall):
    """Returns the left and the right channel. `hall` is the time of the reverberation."""
    takes = []
    for name, abc in voices(title):
        take, seat = record(abc), seats[name]
        if seat.cutoff:
            take = lowpass(take, seat.cutoff)
        takes.append((take * decibels(seat.level - playing_loudness(take)), seat))
    send = mix(*(seat.wet * take for take, seat in takes))
    return np.array([
        mix(reverberation(send, hall), *(np.sqrt(1 + side * seat.pan) * take for take, seat in takes))
        for side in (-1, 1)
    ])
