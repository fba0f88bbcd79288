"""Day and night layers seen through the windows, and the night shade."""
import random
from common import *

W, H = 3200, 1000


def _sky(root, name, stops, stars=0):
    d = Doc(W, H)
    d.add(rect(0, 0, W, H, fill=d.linear(0, 0, 0, H, stops)))
    rnd = random.Random(7)
    for _ in range(stars):
        x, y = rnd.uniform(10, W - 10), rnd.uniform(10, H * 0.7)
        r = rnd.choice([2, 2, 2.5, 3, 4])
        d.add(circle(x, y, r, fill=PAPER, fo=rnd.choice([0.5, 0.7, 0.9, 1])))
        if r >= 4:
            d.add(path('M%s %sV%sM%s %sH%s' % (n(x), n(y - 10), n(y + 10), n(x - 10), n(y), n(x + 10)),
                       stroke=PAPER, sw=1.5, so=0.6))
    d.save(root, 'art/sky/%s.svg' % name)


def clouds(root):
    d = Doc(W, 420)
    rnd = random.Random(3)
    x = 120
    while x < W - 300:
        y = rnd.uniform(90, 300)
        s = rnd.uniform(0.7, 1.3)
        parts = [(-70, 10, 60, 40), (-10, -16, 78, 56), (60, 4, 62, 44), (110, 18, 44, 30)]
        for dx, dy, rx, ry in parts:
            d.add(ellipse(x + dx * s, y + dy * s + 10 * s, rx * s, ry * s, fill=SKY_L))
        for dx, dy, rx, ry in parts:
            d.add(ellipse(x + dx * s, y + dy * s, rx * s, ry * s, fill=PAPER))
        x += rnd.uniform(420, 700)
    d.save(root, 'art/sky/clouds.svg')


def sun(root):
    d = Doc(240, 240)
    d.add(circle(120, 120, 118, fill=d.radial(120, 120, 118, [(0, MUSTARD_L, 0.7), (0.45, MUSTARD_L, 0.35),
                                                                (1, MUSTARD_L, 0)])))
    d.add(circle(120, 120, 52, fill=MUSTARD), circle(106, 106, 30, fill=MUSTARD_L, fo=0.7))
    d.save(root, 'art/sky/sun.svg')


def moon(root):
    d = Doc(200, 200)
    d.add(circle(100, 100, 98, fill=d.radial(100, 100, 98, [(0, PAPER, 0.35), (1, PAPER, 0)])))
    d.add(path('M118 48A52 52 0 1 0 152 128A42 42 0 1 1 118 48Z', fill=CREAM_L))
    d.add(circle(82, 118, 7, fill=CREAM_S), circle(98, 140, 4, fill=CREAM_S), circle(74, 90, 4, fill=CREAM_S))
    d.save(root, 'art/sky/moon.svg')


def skyline(root):
    rnd = random.Random(11)
    h = 340
    towers = []
    x = 0
    while x < W:
        bw = rnd.choice([90, 110, 130, 150, 180])
        bh = rnd.uniform(120, 320)
        towers.append((x, bw, bh, rnd.random()))
        x += bw + rnd.choice([0, 0, 10, 20])
    for night in (False, True):
        d = Doc(W, h)
        for i, (x, bw, bh, k) in enumerate(towers):
            far = i % 2 == 0
            if night:
                col = mix(NAVY, NAVY_S, 0.5 if far else 0.0)
            else:
                col = mix(SKY_S, NAVY_L, 0.35 if far else 0.6)
            top = h - bh
            d.add(rect(x, top, bw, bh, 6, fill=col))
            if k > 0.7:
                d.add(rect(x + bw / 2 - 3, top - 40, 6, 40, fill=col), circle(x + bw / 2, top - 42, 6,
                                                                               fill=CORAL if night else col))
            wr = random.Random(i)
            for yy in range(int(top + 20), h - 10, 34):
                for xx in range(int(x + 16), int(x + bw - 24), 30):
                    lit = wr.random()
                    if night:
                        if lit < 0.45:
                            d.add(rect(xx, yy, 14, 18, 3, fill=MUSTARD_L if lit < 0.3 else CREAM_L, fo=0.9))
                    elif lit < 0.6:
                        d.add(rect(xx, yy, 14, 18, 3, fill=light(col, 0.25)))
        d.save(root, 'art/sky/skyline_%s.svg' % ('night' if night else 'day'))


def overlays(root):
    d = Doc(W, H)
    d.add(rect(0, 0, W, H, fill='#1b2350', fo=0.45))
    d.save(root, 'art/sky/night_shade.svg')
    d = Doc(320, 320)
    d.add(circle(160, 160, 158, fill=d.radial(160, 160, 158, [(0, PINK_L, 0.55), (0.4, LILAC, 0.3), (1, LILAC, 0)])))
    d.save(root, 'art/sky/lamp_glow.svg')
    d = Doc(360, 260)
    d.add(ellipse(180, 130, 178, 128, fill=d.radial(180, 130, 178, [(0, GLOW, 0.4), (0.5, GLOW, 0.15), (1, GLOW, 0)])))
    d.save(root, 'art/sky/screen_glow.svg')
    d = Doc(300, 300)
    d.add(circle(150, 150, 148, fill=d.radial(150, 150, 148, [(0, MUSTARD_L, 0.6), (0.5, MUSTARD_L, 0.2),
                                                                (1, MUSTARD_L, 0)])))
    d.save(root, 'art/sky/ceiling_glow.svg')


def build(root):
    _sky(root, 'sky_day', [(0, '#63bbea'), (0.6, SKY), (1, '#d8f2fb')])
    _sky(root, 'sky_dusk', [(0, '#4a4f8e'), (0.45, '#c77a8e'), (0.75, '#f3997a'), (1, '#fbd08a')])
    _sky(root, 'sky_night', [(0, '#0e1532'), (0.6, '#1d2a52'), (1, '#33436e')], stars=90)
    clouds(root)
    sun(root)
    moon(root)
    skyline(root)
    overlays(root)
