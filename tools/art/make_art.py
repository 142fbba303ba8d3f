#!/usr/bin/env python3
"""Draws Velmorine's images and points the content's sprite files at them.

Every image is SVG text written by a small function below, so the art is made here and kept
with the code that made it. Run from the repository root:

    python3 tools/art/make_art.py           # writes assets/Images/**.svg and the sprite files
    python3 tools/art/make_art.py --check   # also prints the colour-blindness check, fails on a clash

To add a kind (a new bot, tower or ingredient), add one line to BOTS, TOWERS or INGREDIENTS:
the kind's name, its palette colour and a shape function (or reuse one). The sprite file of the
kind is written beside the others with the world size it is drawn at.

The images use only what SDL_image's SVG reader draws: paths, basic shapes, strokes, opacity
and linear or radial gradients (no text, filters or masks).
"""
import json
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

# --- palette -------------------------------------------------------------------------------------
# Okabe and Ito's eight colours, which stay apart for the common colour blindnesses, plus the
# neutrals of the ground and the frames.
OKABE_ITO = {
    "orange": "#E69F00",
    "sky": "#56B4E9",
    "green": "#009E73",
    "yellow": "#F0E442",
    "blue": "#0072B2",
    "vermillion": "#D55E00",
    "purple": "#CC79A7",
    "black": "#000000",
}
INK = "#1B1F24"          # outlines
LIGHT = "#F7F3E8"        # highlights, glove, face
STONE = "#8C8F86"        # tower bases and placements
STONE_DARK = "#5E625B"
GRASS = "#3E5A3A"
GRASS_LIGHT = "#4C6B45"
DIRT = "#8A6E4B"
DIRT_DARK = "#6E5539"
ENEMY = OKABE_ITO["vermillion"]
ALLY = OKABE_ITO["sky"]

# Pixels of the default 540 x 960 window per world unit: the battle camera shows 22 units high.
PIXELS_PER_UNIT_ON_SCREEN = 960.0 / 22.0


# --- SVG helpers ---------------------------------------------------------------------------------

def svg(width, height, body, defs=""):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
    if defs:
        head += f"<defs>\n{defs}</defs>\n"
    return head + body + "</svg>\n"


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def circle(cx, cy, r, fill, stroke=INK, width=2.0, extra=""):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{fill}" stroke="{stroke}" stroke-width="{fmt(width)}"{extra}/>\n'


def rect(x, y, w, h, fill, rx=0.0, stroke=INK, width=2.0, extra=""):
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(rx)}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{fmt(width)}"{extra}/>\n')


def polygon(points, fill, stroke=INK, width=2.0, extra=""):
    text = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return f'<polygon points="{text}" fill="{fill}" stroke="{stroke}" stroke-width="{fmt(width)}" stroke-linejoin="round"{extra}/>\n'


def path(d, fill, stroke=INK, width=2.0, extra=""):
    return f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{fmt(width)}" stroke-linejoin="round" stroke-linecap="round"{extra}/>\n'


def regular(cx, cy, r, sides, rotation=-90.0):
    return [(cx + r * math.cos(math.radians(rotation + i * 360.0 / sides)),
             cy + r * math.sin(math.radians(rotation + i * 360.0 / sides))) for i in range(sides)]


def star_points(cx, cy, outer, inner, spikes, rotation=-90.0):
    points = []
    for i in range(spikes * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180.0 / spikes)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def shade(hex_colour, factor):
    """Darker (factor < 1) or lighter (factor > 1) version of a colour."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor < 1:
        r, g, b = (int(c * factor) for c in (r, g, b))
    else:
        r, g, b = (int(c + (255 - c) * (factor - 1)) for c in (r, g, b))
    return f"#{min(r, 255):02X}{min(g, 255):02X}{min(b, 255):02X}"


def radial(gid, inner, outer, inner_opacity=1.0, outer_opacity=1.0):
    return (f'<radialGradient id="{gid}" cx="50%" cy="50%" r="50%">'
            f'<stop offset="0" stop-color="{inner}" stop-opacity="{inner_opacity}"/>'
            f'<stop offset="1" stop-color="{outer}" stop-opacity="{outer_opacity}"/></radialGradient>\n')


def linear(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>\n')


# --- bots (seen from above, facing up the screen) -------------------------------------------------
# Each kind has its own outline, so two kinds never differ by colour alone.

def bot_grunt(colour, s=64):
    """A round body with two horns: the plain melee bot."""
    c = s / 2
    body = polygon([(c - 15, c - 14), (c - 20, c - 27), (c - 6, c - 18)], shade(colour, 0.6))
    body += polygon([(c + 15, c - 14), (c + 20, c - 27), (c + 6, c - 18)], shade(colour, 0.6))
    body += circle(c, c + 2, 21, colour, width=3)
    body += circle(c - 7, c - 4, 4.5, LIGHT, width=1.5) + circle(c + 7, c - 4, 4.5, LIGHT, width=1.5)
    body += circle(c - 7, c - 5, 2, INK, width=0) + circle(c + 7, c - 5, 2, INK, width=0)
    body += path(f"M {c - 8} {c + 11} Q {c} {c + 6} {c + 8} {c + 11}", "none", width=2.5)
    return svg(s, s, body)


def bot_runner(colour, s=64):
    """A dart with speed streaks: the fast bot."""
    c = s / 2
    body = path(f"M {c - 20} {c + 22} L {c - 20} {c + 30}", "none", shade(colour, 0.6), 3)
    body += path(f"M {c + 20} {c + 22} L {c + 20} {c + 30}", "none", shade(colour, 0.6), 3)
    body += polygon([(c, 4), (c + 24, s - 10), (c, s - 20), (c - 24, s - 10)], colour, width=3)
    body += circle(c, c + 2, 5, LIGHT, width=1.5) + circle(c, c + 1, 2.2, INK, width=0)
    return svg(s, s, body)


def bot_brute(colour, s=64):
    """An armoured octagon with rivets and a visor: the heavy bot."""
    c = s / 2
    body = polygon(regular(c, c, 28, 8, -22.5), shade(colour, 0.55), width=3)
    body += polygon(regular(c, c, 20, 8, -22.5), colour, width=2)
    body += rect(c - 13, c - 8, 26, 7, LIGHT, rx=3, width=2)
    body += rect(c - 9, c - 6, 18, 3, INK, rx=1.5, width=0)
    for x, y in regular(c, c, 24, 8, 0):
        body += circle(x, y, 2.2, LIGHT, width=1)
    return svg(s, s, body)


def bot_guard(colour, s=64):
    """A shield with a sword stripe: the player's own bot."""
    c = s / 2
    shield = f"M {c} 5 L {c + 24} 13 L {c + 22} {c + 8} Q {c + 16} {s - 10} {c} {s - 4} Q {c - 16} {s - 10} {c - 22} {c + 8} L {c - 24} 13 Z"
    body = path(shield, colour, width=3)
    body += path(f"M {c} 14 L {c} {s - 16}", "none", LIGHT, 5)
    body += path(f"M {c - 9} {c - 2} L {c + 9} {c - 2}", "none", LIGHT, 5)
    return svg(s, s, body)


# name: (shape, colour, world size in units)
BOTS = {
    "MeleeBot": (bot_grunt, ENEMY, 0.8),
    "FastMeleeBot": (bot_runner, OKABE_ITO["orange"], 64 / 96),
    "HeavyMeleeBot": (bot_brute, shade(ENEMY, 0.8), 64 / 48),
    "PlayerMeleeBot": (bot_guard, ALLY, 0.8),
}


# --- towers (a stone base with a turret; pips on the rim count the level) ---------------------------

def tower_base(s, level, accent):
    c = s / 2
    body = polygon(regular(c, c, s * 0.47, 8, -22.5), STONE, width=3)
    body += polygon(regular(c, c, s * 0.38, 8, -22.5), STONE_DARK, stroke=shade(STONE_DARK, 0.7), width=1.5)
    # Level pips along the bottom rim: one, two or three.
    for i in range(level):
        x = c + (i - (level - 1) / 2) * 13
        body += circle(x, s * 0.89, 4.5, accent, width=1.5)
    return body


def turret_gun(colour, s, level):
    """Straight bullets: twin barrels."""
    c = s / 2
    body = ""
    gap = 7 if level < 3 else 9
    for dx in ((-gap, gap) if level > 1 else (0,)):
        body += rect(c + dx - 4, 6, 8, c - 4, shade(colour, 0.7), rx=2, width=2)
    body += circle(c, c, s * 0.24, colour, width=3)
    if level >= 3:
        body += polygon(star_points(c, c, s * 0.14, s * 0.07, 5), LIGHT, width=1.5)
    return body


def turret_coil(colour, s, level):
    """Electric chains: a coil of rings with a bolt."""
    c = s / 2
    body = circle(c, c, s * 0.3, shade(colour, 0.7), width=3)
    for i in range(level):
        body += circle(c, c, s * (0.24 - 0.05 * i), "none", stroke=LIGHT, width=2.5)
    bolt = [(c + 2, c - 16), (c - 8, c + 2), (c, c + 2), (c - 3, c + 16), (c + 9, c - 3), (c + 1, c - 3)]
    body += polygon(bolt, OKABE_ITO["yellow"], width=2)
    return body


def turret_lens(colour, s, level):
    """Laser: a long emitter on a prism."""
    c = s / 2
    body = rect(c - 3, 4, 6, c - 6, shade(colour, 0.6), rx=2, width=2)
    body += polygon(regular(c, c + 3, s * 0.27, 3), colour, width=3)
    body += circle(c, c + 3, s * (0.07 + 0.015 * level), LIGHT, width=2)
    for i in range(1, level):
        body += path(f"M {c - 12 - 4 * i} {c + 16 + 3 * i} L {c + 12 + 4 * i} {c + 16 + 3 * i}", "none", LIGHT, 2)
    return body


def turret_mortar(colour, s, level):
    """Artillery: one wide mortar mouth."""
    c = s / 2
    body = polygon(regular(c, c, s * 0.3, 4, 0), shade(colour, 0.7), width=3)
    body += circle(c, c, s * (0.19 + 0.02 * level), colour, width=3)
    body += circle(c, c, s * 0.11, INK, width=0)
    for x, y in regular(c, c, s * 0.26, 4, 45)[:level + 1]:
        body += circle(x, y, 2.5, LIGHT, width=1)
    return body


# name: (turret, colour)
TOWERS = {
    "StraightBulletTower": (turret_gun, OKABE_ITO["yellow"]),
    "ElectricTower": (turret_coil, OKABE_ITO["sky"]),
    "LaserTower": (turret_lens, OKABE_ITO["purple"]),
    "ArtilleryTower": (turret_mortar, OKABE_ITO["blue"]),
}
TOWER_LEVELS = (1, 2, 3)
TOWER_IMAGE = 96          # drawn 90 wide on a card, about 50 on the field
TOWER_WORLD = 72 / 64     # world units


def tower_image(turret, colour, level):
    s = TOWER_IMAGE
    return svg(s, s, tower_base(s, level, LIGHT) + turret(colour, s, level))


def tower_face(s=24):
    c = s / 2
    return svg(s, s, circle(c, c, 10, LIGHT, width=2) + circle(c, c - 1, 4.5, INK, width=0) + circle(c + 1.5, c - 2.5, 1.5, "#FFFFFF", width=0))


# --- ingredients -----------------------------------------------------------------------------------

def ingredient_power(colour, level, s=64):
    c = s / 2
    body = polygon([(c, 4), (c + 22, c - 6), (c, s - 4), (c - 22, c - 6)], colour, width=3)
    body += polygon([(c, 4), (c + 8, c - 6), (c, s - 4), (c - 8, c - 6)], shade(colour, 1.35), width=1.5)
    body += path(f"M {c - 22} {c - 6} L {c + 22} {c - 6}", "none", width=1.5)
    if level > 1:
        body += polygon(star_points(c + 20, 14, 8, 3.5, 4), OKABE_ITO["yellow"], width=1.5)
    return svg(s, s, body)


def ingredient_frost(colour, level, s=64):
    c = s / 2
    body = polygon(regular(c, c, 27, 6), shade(colour, 0.75), width=3)
    for i in range(3):
        a = math.radians(90 + i * 60)
        dx, dy = 20 * math.cos(a), 20 * math.sin(a)
        body += path(f"M {fmt(c - dx)} {fmt(c - dy)} L {fmt(c + dx)} {fmt(c + dy)}", "none", LIGHT, 3.5)
    body += circle(c, c, 5 + 2 * level, LIGHT, width=1.5)
    return svg(s, s, body)


def ingredient_orbs(colour, level, s=64):
    c = s / 2
    body = circle(c, c, 22, "none", stroke=shade(colour, 0.6), width=2, extra=' stroke-dasharray="5 4"')
    count = 3 if level == 1 else 4
    for x, y in regular(c, c, 20, count):
        body += circle(x, y, 8, colour, width=2.5) + circle(x - 2.5, y - 2.5, 2.5, LIGHT, width=0)
    body += circle(c, c, 6, LIGHT, width=2)
    return svg(s, s, body)


# name: (shape, colour per level)
INGREDIENTS = {
    "PowerCrystal": (ingredient_power, (OKABE_ITO["orange"], OKABE_ITO["vermillion"])),
    "FrostCrystal": (ingredient_frost, (OKABE_ITO["sky"], OKABE_ITO["blue"])),
    "GuardianOrbs": (ingredient_orbs, (OKABE_ITO["purple"], shade(OKABE_ITO["purple"], 0.75))),
}


def guardian_orb(s=32):
    c = s / 2
    defs = radial("g", shade(OKABE_ITO["purple"], 1.5), OKABE_ITO["purple"])
    return svg(s, s, circle(c, c, 13, "url(#g)", width=2.5) + circle(c - 4, c - 4, 3.5, LIGHT, width=0), defs)


# --- projectiles and effects ----------------------------------------------------------------------

def bullet(s=16):
    c = s / 2
    return svg(s, s, polygon([(c, 1), (c + 5, c), (c, s - 1), (c - 5, c)], OKABE_ITO["yellow"], width=1.5))


def shell(s=20):
    c = s / 2
    body = circle(c, c + 1, 7.5, "#3A3D42", width=1.5) + circle(c - 2.5, c - 1.5, 2, "#9AA0A8", width=0)
    body += path(f"M {c + 4} {c - 5} L {c + 7} {c - 8.5}", "none", OKABE_ITO["orange"], 2)
    return svg(s, s, body)


def puff(s=16):
    """Soft white disc that particles tint: smoke, dust, explosions."""
    c = s / 2
    return svg(s, s, circle(c, c, c, "url(#p)", stroke="none", width=0), radial("p", "#FFFFFF", "#FFFFFF", 1.0, 0.0))


def spark(s=16):
    """Four-pointed white spark for electric and laser hits (tinted by the particle)."""
    c = s / 2
    return svg(s, s, polygon(star_points(c, c, c, c * 0.3, 4), "#FFFFFF", stroke="none", width=0))


# --- the main point, placements, areas, ground -----------------------------------------------------

def main_point(cracks=0, s=128):
    c = s / 2
    body = polygon(regular(c, c, 60, 6), STONE, width=4)
    body += polygon(regular(c, c, 46, 6), "#4A5A6A", stroke=shade(STONE_DARK, 0.7), width=2)
    for x, y in regular(c, c, 53, 6):
        body += rect(x - 6, y - 6, 12, 12, STONE_DARK, rx=2, width=2)
    body += polygon(regular(c, c, 26, 4, 0), OKABE_ITO["sky"], width=3)
    body += polygon([(c, c - 26), (c + 10, c), (c, c + 26), (c - 10, c)], shade(OKABE_ITO["sky"], 1.45), width=1.5)
    if cracks:
        crack_paths = [
            f"M {c - 40} {c - 20} L {c - 28} {c - 12} L {c - 30} {c} L {c - 18} {c + 6}",
            f"M {c + 42} {c + 14} L {c + 30} {c + 10} L {c + 28} {c + 24} L {c + 16} {c + 28}",
            f"M {c - 6} {c + 52} L {c - 2} {c + 38} L {c + 10} {c + 34} L {c + 8} {c + 22}",
        ]
        body = ""  # an overlay: only the cracks, drawn over the whole keep
        for d in crack_paths[:cracks]:
            body += path(d, "none", INK, 4)
            body += path(d, "none", OKABE_ITO["vermillion"], 1.5)
    return svg(s, s, body)


def placement(s=96):
    c = s / 2
    body = circle(c, c, 44, STONE_DARK, stroke=shade(STONE_DARK, 0.6), width=3, extra=' fill-opacity="0.85"')
    body += circle(c, c, 36, "none", stroke=STONE, width=3, extra=' stroke-dasharray="8 6"')
    body += path(f"M {c - 10} {c} L {c + 10} {c} M {c} {c - 10} L {c} {c + 10}", "none", STONE, 4)
    return svg(s, s, body)


def ingredient_placement(allowed, s=128):
    c = s / 2
    colour = OKABE_ITO["green"] if allowed else OKABE_ITO["vermillion"]
    body = circle(c, c, 58, "none", stroke=colour, width=7, extra=' stroke-dasharray="14 8"')
    mark = (f"M {c - 16} {c - 52} L {c - 6} {c - 42} L {c + 14} {c - 62}" if allowed
            else f"M {c - 12} {c - 60} L {c + 12} {c - 40} M {c + 12} {c - 60} L {c - 12} {c - 40}")
    body += circle(c, c - 51, 15, colour, width=2.5)
    body += path(mark, "none", LIGHT, 4.5)
    return svg(s, s, body)


# The battle ground: the field seen by the battle camera, with the two roads from the spawn
# areas to the destination area in front of the main point. Sized to cover the picture with room
# for the camera's shake.
GROUND_UNITS = (13.75, 23.75)
GROUND_CENTRE = (0.0, 1.0)  # world x, z
SPAWNS = ((-2.5, 10.0), (2.5, 10.0))
DESTINATION = (0.0, -6.5)


def to_ground(x, z, s):
    w, h = GROUND_UNITS
    return ((x - GROUND_CENTRE[0] + w / 2) * s, (GROUND_CENTRE[1] + h / 2 - z) * s)


def ground():
    s = PIXELS_PER_UNIT_ON_SCREEN
    w, h = (round(u * s) for u in GROUND_UNITS)
    defs = linear("sky", GRASS_LIGHT, GRASS)
    body = rect(0, 0, w, h, "url(#sky)", stroke="none", width=0)
    # Tufts of grass in a fixed scatter, so every level looks lived in without noise.
    for i in range(70):
        x = (i * 97.3) % w
        y = (i * 151.7 + (i % 7) * 37) % h
        body += path(f"M {fmt(x)} {fmt(y)} l -3 -7 M {fmt(x)} {fmt(y)} l 0 -9 M {fmt(x)} {fmt(y)} l 3 -7", "none",
                     shade(GRASS_LIGHT, 1.25), 1.5, extra=' stroke-opacity="0.6"')
    dx, dz = DESTINATION
    for sx, sz in SPAWNS:
        x0, y0 = to_ground(sx, sz + 1.2, s)
        xm, ym = to_ground((sx + dx) / 2, (sz + dz) / 2, s)
        x1, y1 = to_ground(dx + sx * 0.35, dz, s)
        road = f"M {fmt(x0)} {fmt(y0)} Q {fmt(xm)} {fmt(ym)} {fmt(x1)} {fmt(y1)}"
        body += path(road, "none", DIRT_DARK, 58, extra=' stroke-opacity="0.9"')
        body += path(road, "none", DIRT, 46)
        body += path(road, "none", shade(DIRT, 1.2), 3, extra=' stroke-dasharray="10 14"')
    return svg(w, h, body, defs)


def area(colour, units, stripes_down):
    """A hatched zone: spawn (stripes one way) or destination (the other way)."""
    s = PIXELS_PER_UNIT_ON_SCREEN
    w, h = round(units[0] * s), round(units[1] * s)
    body = rect(2, 2, w - 4, h - 4, colour, rx=10, stroke=shade(colour, 0.6), width=4, extra=' fill-opacity="0.35"')
    step = 16
    for x in range(-h, w, step):
        if stripes_down:
            d = f"M {x} 4 L {x + h - 8} {h - 4}"
        else:
            d = f"M {x + h - 8} 4 L {x} {h - 4}"
        body += path(d, "none", colour, 4, extra=' stroke-opacity="0.55"')
    body += rect(2, 2, w - 4, h - 4, "none", rx=10, stroke=shade(colour, 1.3), width=3, extra=' stroke-dasharray="12 8"')
    return svg(w, h, body)


# --- the interface ---------------------------------------------------------------------------------

def rounded_frame(s, radius, border_colour, fill, border=3.0):
    return svg(s, s, rect(border / 2, border / 2, s - border, s - border, fill, rx=radius, stroke=border_colour, width=border))


def button(s=64):
    """White so that a button's colour tints it; a darker lip reads as something to press."""
    defs = linear("b", "#FFFFFF", "#D8D8D8")
    body = rect(1.5, 5, s - 3, s - 6.5, "#8C8C8C", rx=14, stroke=INK, width=3)
    body += rect(1.5, 1.5, s - 3, s - 10, "url(#b)", rx=14, stroke=INK, width=3)
    body += rect(10, 6, s - 20, 6, "#FFFFFF", rx=3, stroke="none", width=0, extra=' fill-opacity="0.6"')
    return svg(s, s, body, defs)


def panel(s=96):
    defs = linear("p", "#FFFFFF", "#E4E4E4")
    body = rect(2, 2, s - 4, s - 4, "url(#p)", rx=22, stroke=INK, width=4)
    body += rect(9, 9, s - 18, s - 18, "none", rx=16, stroke="#FFFFFF", width=2, extra=' stroke-opacity="0.7"')
    return svg(s, s, body, defs)


def card_frame(s=96):
    body = rect(2, 2, s - 4, s - 4, "#FFFFFF", rx=14, stroke=INK, width=4)
    body += rect(10, 10, s - 20, s - 20, "none", rx=9, stroke="#000000", width=1.5, extra=' stroke-opacity="0.25"')
    for x, y in ((12, 12), (s - 12, 12), (12, s - 12), (s - 12, s - 12)):
        body += circle(x, y, 3, "#000000", stroke="none", width=0, extra=' fill-opacity="0.25"')
    return svg(s, s, body)


def bar(s=32):
    return svg(s, s, rect(1, 1, s - 2, s - 2, "#FFFFFF", rx=7, stroke="none", width=0))


def fill(s=8):
    """A plain square for dimmers and flat backgrounds that take their colour from the image."""
    return svg(s, s, rect(0, 0, s, s, "#FFFFFF", stroke="none", width=0))


def badge(w=56, h=24):
    body = polygon([(2, 2), (w - 2, 2), (w - 8, h / 2), (w - 2, h - 2), (2, h - 2), (8, h / 2)], "#FFFFFF", width=2)
    return svg(w, h, body)


def star(filled, s=24):
    c = s / 2
    points = star_points(c, c + 1, 11, 4.8, 5)
    if filled:
        return svg(s, s, polygon(points, "#FFFFFF", width=2))
    return svg(s, s, polygon(points, "none", stroke="#FFFFFF", width=2.5))


def level_badge(s=48):
    return svg(s, s, polygon(regular(s / 2, s / 2, 22, 6), "#FFFFFF", width=3))


def marker(s=36):
    c = s / 2
    return svg(s, s, circle(c, c, 15, "#FFFFFF", width=3) + circle(c, c, 7, "none", stroke=INK, width=2))


def chest(s=36):
    c = s / 2
    body = rect(4, 14, s - 8, 18, "#B5651D", rx=3, width=2.5)
    body += path(f"M 4 16 Q {c} 0 {s - 4} 16 Z", "#D08C3C", width=2.5)
    body += rect(4, 17, s - 8, 4, OKABE_ITO["yellow"], width=1.5)
    body += rect(c - 3.5, 17, 7, 9, OKABE_ITO["yellow"], rx=1.5, width=1.5)
    return svg(s, s, body)


def coin(s=64):
    c = s / 2
    defs = radial("c", "#FFE58A", OKABE_ITO["orange"])
    body = circle(c, c, 28, "url(#c)", width=3) + circle(c, c, 21, "none", stroke=shade(OKABE_ITO["orange"], 0.7), width=2)
    body += path(f"M {c - 9} {c - 10} L {c} {c + 11} L {c + 9} {c - 10}", "none", shade(OKABE_ITO["orange"], 0.55), 5)
    return svg(s, s, body, defs)


def hand(s=64):
    """A white glove pointing up-left, with a dark outline that reads on any background."""
    glove = ("M 22 6 Q 27 2 31 6 L 31 28 L 34 27 Q 38 25 41 28 L 42 30 Q 46 27 50 30 L 51 33 "
             "Q 55 31 58 35 L 58 48 Q 58 60 46 61 L 32 61 Q 24 61 20 54 L 9 38 Q 7 33 12 32 "
             "Q 16 31 19 35 L 22 39 Z")
    body = path(glove, LIGHT, INK, 3.5)
    body += path("M 34 28 L 34 40 M 42 31 L 42 41 M 50 33 L 50 42", "none", INK, 2)
    body += rect(24, 52, 26, 8, OKABE_ITO["sky"], rx=3, width=2)
    return svg(s, s, body)


def speaker(s=110):
    c = s / 2
    body = circle(c, c, 50, OKABE_ITO["blue"], width=4)
    body += circle(c, c - 10, 18, LIGHT, width=3)
    body += path(f"M {c - 30} {c + 36} Q {c} {c + 4} {c + 30} {c + 36}", LIGHT, INK, 3)
    return svg(s, s, body)


def menu_background(w=540, h=960):
    defs = linear("n", "#16202E", "#2C3E50")
    body = rect(0, 0, w, h, "url(#n)", stroke="none", width=0)
    for i in range(40):
        x, y = (i * 131.7) % w, (i * 71.3) % (h * 0.45)
        body += circle(x, y, 1.2 + (i % 3) * 0.6, "#FFFFFF", stroke="none", width=0, extra=' fill-opacity="0.5"')
    body += path(f"M 0 {h * 0.62} Q {w * 0.3} {h * 0.52} {w * 0.55} {h * 0.6} T {w} {h * 0.56} L {w} {h} L 0 {h} Z",
                 "#22352A", "none", 0)
    body += path(f"M 0 {h * 0.74} Q {w * 0.4} {h * 0.66} {w} {h * 0.72} L {w} {h} L 0 {h} Z", GRASS, "none", 0)
    body += path(f"M {w * 0.5} {h} Q {w * 0.42} {h * 0.85} {w * 0.5} {h * 0.72}", "none", DIRT, 26)
    return svg(w, h, body, defs)


# --- what is written, and the sprite files that point at it ----------------------------------------

def images():
    """(image path under assets/, SVG text, sprite files [(path, world size or None, extra fields)])."""
    out = []

    def add(image, text, sprites):
        out.append((image, text, sprites))

    for name, (shape, colour, world) in BOTS.items():
        add(f"Images/Bots/{name}.svg", shape(colour), [(f"Prefabs/Bots/Sprites/{name}.json", world, {})])
    add("Images/Effects/Puff.svg", puff(), [("Prefabs/Bots/Sprites/Puff.json", 0.25, {})])
    for name, (turret, colour) in TOWERS.items():
        for level in TOWER_LEVELS:
            add(f"Images/Towers/{name}_{level}.svg", tower_image(turret, colour, level),
                [(f"Prefabs/Towers/Sprites/{name}_{level}.json", TOWER_WORLD, {})])
    add("Images/Towers/TowerFace.svg", tower_face(), [("Prefabs/Towers/Sprites/TowerFace.json", 24 / 64, {})])
    add("Images/Towers/IngredientPlacementEnabled.svg", ingredient_placement(True),
        [("Prefabs/Towers/Sprites/IngredientPlacementEnabled.json", 2.0, {})])
    add("Images/Towers/IngredientPlacementDisabled.svg", ingredient_placement(False),
        [("Prefabs/Towers/Sprites/IngredientPlacementDisabled.json", 2.0, {})])
    add("Images/Effects/ElectricSpark.svg", spark(), [("Prefabs/Towers/Sprites/ElectricSpark.json", 0.25, {})])
    add("Images/Effects/LaserSpark.svg", spark(), [("Prefabs/Towers/Sprites/LaserSpark.json", 0.25, {})])
    add("Images/Bullets/Bullet.svg", bullet(), [("Prefabs/Bullets/Sprites/Bullet.json", 0.25, {})])
    add("Images/Bullets/ArtilleryShell.svg", shell(), [("Prefabs/Bullets/Sprites/ArtilleryShell.json", 20 / 64, {})])
    for name, (shape, colours) in INGREDIENTS.items():
        for level, colour in enumerate(colours, start=1):
            add(f"Images/Ingredients/{name}_{level}.svg", shape(colour, level),
                [(f"Prefabs/Ingredients/Sprites/{name}_{level}.json", 1.0, {})])
    add("Images/Ingredients/GuardianOrb.svg", guardian_orb(), [("Prefabs/Ingredients/Sprites/GuardianOrb.json", 0.5, {})])
    add("Images/Ingredients/OrbSpark.svg", spark(), [("Prefabs/Ingredients/Sprites/OrbSpark.json", 0.25, {})])
    add("Images/Level/MainPoint.svg", main_point(), [("Sprites/MainPoint.json", 2.0, {})])
    for cracks, share in ((1, 75), (2, 50), (3, 25)):
        add(f"Images/Level/MainPointDamaged{share}.svg", main_point(cracks), [(f"Sprites/MainPointDamaged{share}.json", 2.0, {})])
    add("Images/Level/Placement.svg", placement(), [("Sprites/Placement.json", 1.5, {})])
    add("Images/Level/Ground.svg", ground(), [("Sprites/Ground.json", GROUND_UNITS[0], {})])
    add("Images/Level/SpawnArea.svg", area(OKABE_ITO["vermillion"], (3.0, 1.5), True), [("Sprites/SpawnArea.json", 3.0, {})])
    add("Images/Level/DestinationArea.svg", area(OKABE_ITO["sky"], (5.0, 1.5), False),
        [("Sprites/DestinationArea.json", 5.0, {})])
    # Interface images are measured in canvas units (100 pixels per unit, the canvas default).
    ui = {"pixelsPerUnit": 100}
    add("Images/UI/Button.svg", button(), [("Sprites/UI/Button.json", None, {**ui, "border": [18, 18, 18, 18]})])
    add("Images/UI/Panel.svg", panel(), [("Sprites/UI/Panel.json", None, {**ui, "border": [30, 30, 30, 30]})])
    add("Images/UI/CardFrame.svg", card_frame(), [("Sprites/UI/CardFrame.json", None, {**ui, "border": [20, 20, 20, 20]})])
    add("Images/UI/Bar.svg", bar(), [("Sprites/UI/Bar.json", None, {**ui, "border": [9, 9, 9, 9]})])
    add("Images/UI/Fill.svg", fill(), [("Sprites/UI/Fill.json", None, ui)])
    add("Images/UI/Badge.svg", badge(), [("Sprites/UI/Badge.json", None, ui)])
    add("Images/UI/Star.svg", star(True), [("Sprites/UI/Star.json", None, ui)])
    add("Images/UI/StarSlot.svg", star(False), [("Sprites/UI/StarSlot.json", None, ui)])
    add("Images/UI/LevelBadge.svg", level_badge(), [("Sprites/UI/LevelBadge.json", None, ui)])
    add("Images/UI/Marker.svg", marker(), [("Prefabs/Views/MenuMarkerSprite.json", None, ui)])
    add("Images/UI/Chest.svg", chest(), [("Prefabs/Views/MenuChestSprite.json", None, ui)])
    add("Images/UI/Coin.svg", coin(), [("Settings/Money/CoinIcon.json", None, {"pixelsPerUnit": 64})])
    add("Images/UI/Hand.svg", hand(), [("Sprites/UI/Hand.json", None, ui)])
    add("Images/UI/Speaker.svg", speaker(), [("Sprites/UI/Speaker.json", None, ui)])
    add("Images/UI/MenuBackground.svg", menu_background(), [("Sprites/UI/MenuBackground.json", None, ui)])
    return out


def document_size(text):
    head = text.split(">", 1)[0]
    width = float(head.split('width="', 1)[1].split('"', 1)[0])
    height = float(head.split('height="', 1)[1].split('"', 1)[0])
    return width, height


def sprite_fields(image, text, world, extra):
    width, height = document_size(text)
    fields = {"texturePath": image, "rect": [0, 0, int(width), int(height)]}
    if world is not None:
        fields["pixelsPerUnit"] = round(width / world, 3)
    fields.update(extra)
    return {"type": "Sprite", "fields": fields}


def write(relative, text):
    full = os.path.join(ASSETS, relative)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


# --- colour blindness ------------------------------------------------------------------------------
# Simulated with the matrices of Machado, Oliveira and Fernandes (2009) at full severity, in
# linear RGB; colours that must stay apart are compared by their distance in CIE Lab.

SIMULATIONS = {
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216), (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413), (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602), (0.004733, 0.691367, 0.303900)),
}


def to_linear(c):
    c /= 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def lab(rgb_linear):
    r, g, b = rgb_linear
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883
    f = lambda t: t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    return 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))


def seen(hex_colour, matrix=None):
    rgb = [to_linear(int(hex_colour[i:i + 2], 16)) for i in (1, 3, 5)]
    if matrix:
        rgb = [max(0.0, min(1.0, sum(m * c for m, c in zip(row, rgb)))) for row in matrix]
    return lab(rgb)


def distance(a, b):
    return math.sqrt(sum((x - y) ** 2 for x, y in zip(a, b)))


# Colours that must tell things apart where they meet on screen: the check fails on these.
MUST_DIFFER = {
    "enemy and ally bots": (ENEMY, ALLY),
    "enemy bots and the ground": (ENEMY, GRASS),
    "ally bots and the ground": (ALLY, GRASS),
    "allowed and refused ingredient places": (OKABE_ITO["green"], OKABE_ITO["vermillion"]),
}
# Tower kinds differ by their turret's shape first; their colours are only reported, so that a
# new kind can take the colour that suits it best.
SHOULD_DIFFER = {f"{a} and {b} towers": (TOWERS[a][1], TOWERS[b][1])
                 for i, a in enumerate(TOWERS) for b in list(TOWERS)[i + 1:]}
# Lab distance below which two colours read as one at a glance.
MIN_DISTANCE = 20.0


def closest(pairs, matrix):
    return min((distance(seen(a, matrix), seen(b, matrix)), what) for what, (a, b) in pairs.items())


def colour_check():
    failures = []
    lines = []
    for vision, matrix in [("normal", None)] + list(SIMULATIONS.items()):
        must = closest(MUST_DIFFER, matrix)
        towers = closest(SHOULD_DIFFER, matrix)
        lines.append(f"{vision:>13}: closest pair {must[1]} at {must[0]:.1f} (needs {MIN_DISTANCE:.0f}); "
                     f"closest towers {towers[1]} at {towers[0]:.1f}")
        for what, (a, b) in MUST_DIFFER.items():
            d = distance(seen(a, matrix), seen(b, matrix))
            if d < MIN_DISTANCE:
                failures.append(f"{vision}: {what} are only {d:.1f} apart")
    return lines, failures


def main():
    for image, text, sprites in images():
        write(image, text)
        for sprite, world, extra in sprites:
            write(sprite, json.dumps(sprite_fields(image, text, world, extra), indent=2) + "\n")
    if "--check" in sys.argv:
        lines, failures = colour_check()
        print("\n".join(lines))
        if failures:
            print("\n".join(failures))
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
