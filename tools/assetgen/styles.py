"""Chooses how a sprite is painted from its name. The first rule whose pattern is found in the
name wins; a name that no rule knows gets a badge with its initial."""
import re

from . import backdrop, hostiles, items, ships, shots, ui

RULES = [
    (r"^sp_spaceship", ships.ship),
    (r"^spr_(player)?spaceship(two|three|four|five)?$", ships.grace_ship),
    (r"shipchoice", ships.ship_choice),
    (r"^spr_star\d", backdrop.star),
    (r"sprite354|mine|hazard", hostiles.mine),
    (r"boss\d_(gun\d_)?bullet", shots.boss_shot),
    (r"boss\d_gun", hostiles.boss_gun),
    (r"boss", hostiles.boss_body),
    (r"rewardsbutton", ui.rewards_ready),
    (r"rewardedbulletsbutton", ui.rewards_base),
    (r"rewardedadsreward$", shots.special_shot),
    (r"enemy4_special|enemy_shot|enemy\w*bullet|enemyshot", shots.enemy_shot),
    (r"bullet", shots.player_shot),
    (r"astroid|asteroid", hostiles.rock),
    (r"turret", hostiles.turret),
    (r"enemy6", hostiles.charger),
    (r"enemy7", hostiles.flier),
    (r"enemy2$", hostiles.chaser),
    (r"enemy4", hostiles.saucer),
    (r"enemy", hostiles.raider),
    (r"object302|explo", hostiles.explosion),
    (r"object310|object352|pickup", items.pickup),
    (r"switchmarker|warp", ui.ring_marker),
    (r"object694|locked", ui.locked_tile),
    (r"^spr_level", ui.level_tile),
    (r"strip", ui.strip),
    (r"deneme11$", ui.pause_control),
    (r"deneme3$|deneme21$", ui.pause_choice),
    (r"object296$", ui.restart_picture),
    (r"menu112$", ui.menu_picture),
    (r"object2761", ui.corner_button),
    (r"menu12$|menu1111$|menu1121$", ui.labelled_button),
    (r"getback|mute", ui.icon_button),
    (r"^spr_obj", ui.text_button),
]


def painter_for(name):
    for pattern, painter in RULES:
        if re.search(pattern, name):
            return painter
    return ui.emblem


def is_background(name):
    return name.startswith("bg_")
