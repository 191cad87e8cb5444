"""Buttons. They are heard all day, so they are short, round and soft."""

from foley import MALLET, bubble, chime, knock, thump, whoosh
from synth import at, mix, room, series


def button_click():
    return mix(knock(720), 0.6 * thump(0.07, 420, 260), at(0.035, 0.25 * knock(1080, 0.04)))


def menu_selection_click():
    return mix(knock(1250, 0.05), 0.6 * chime("A5", 0.12, MALLET))


def paging_btn_click():
    return mix(0.3 * knock(1500, 0.02), 0.6 * whoosh(0.09, 1200, 3200, resonance=1.2), at(0.07, knock(940, 0.06)))


def close_button_click():
    return mix(0.8 * knock(620, 0.07), at(0.055, knock(415, 0.11)), at(0.055, 0.5 * thump(0.1, 330, 190)))


def confirm_btn_clicked():
    notes = series(0.07, [0.8 * chime("D5", 0.16, MALLET), chime("A5", 0.3, MALLET)])
    return room(mix(0.4 * knock(880, 0.04), notes), 0.25, 0.08)


def help_button_click():
    return room(mix(bubble(380, 0.12), at(0.08, 0.8 * bubble(620, 0.2)), at(0.11, 0.2 * chime("E6", 0.2))), 0.25, 0.08)


RECIPES = {
    "ButtonClick": button_click,
    "MenuSelectionClick": menu_selection_click,
    "PagingBtnClick": paging_btn_click,
    "CloseButtonClick": close_button_click,
    "ConfirmBtnClicked": confirm_btn_clicked,
    "HelpButtonClick": help_button_click,
}
