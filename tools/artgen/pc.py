"""Computer cases and monitors of the catalogue (8 each, better as the number grows) and the broken overlay.

Cases share a 120 x 210 canvas (anchor bottom centre, on the floor beside the desk);
monitors share a 240 x 170 canvas (anchor bottom centre, on the desk top), with the
keyboard on the left in front, where the seated character's hands are.
"""
import math
from common import *

CW, CH = 120, 210
MW, MH = 240, 170
SCX, SCY = 124, 70   # screen centre of every monitor


def fan(cx, cy, r, glow, d, spin=0):
    out = [circle(cx, cy, r * 1.35, fill=d.radial(cx, cy, r * 1.35, [(0, glow, 0.55), (0.7, glow, 0.2), (1, glow, 0)])),
           circle(cx, cy, r, fill=INK), circle(cx, cy, r - 3, stroke=glow, sw=3.5)]
    for i in range(4):
        a = math.radians(spin + i * 90)
        x1, y1 = cx + r * 0.78 * math.cos(a), cy + r * 0.78 * math.sin(a)
        a2 = a + 0.9
        x2, y2 = cx + r * 0.78 * math.cos(a2), cy + r * 0.78 * math.sin(a2)
        out.append(path('M%s %sQ%s %s %s %sQ%s %s %s %sZ' % (n(cx), n(cy), n(x1), n(y1), n(x2), n(y2), n(x2 - 2),
                                                              n(y2 - 1), n(cx), n(cy)), fill=STEEL_S))
    out.append(circle(cx, cy, r * 0.22, fill=glow))
    return out


CASES = [
    # body, shade, w, h, style
    ('#e9dcc0', '#d3c29f', 62, 118, 'beige'),
    (STEEL_L, mix(STEEL_L, STEEL, 0.5), 68, 134, 'grey'),
    (STEEL_S, shade(STEEL_S), 74, 148, 'graphite'),
    (NAVY_S, shade(NAVY_S), 80, 160, 'mesh'),
    ('#2b2430', '#1e1922', 86, 172, 'gamer'),
    ('#2b2430', '#1e1922', 92, 182, 'glass'),
    (PAPER, PAPER_S, 98, 192, 'white'),
    ('#241d2a', '#171219', 106, 198, 'pro'),
]


def case(root, i):
    body, body_s, w, h, kind = CASES[i]
    d = Doc(CW, CH)
    fy = CH - 10
    x, y = (CW - w) / 2, fy - h
    if kind == 'pro':
        d.add(ellipse(CW / 2, fy - h / 2, 62, h / 2 + 10, fill=d.radial(CW / 2, fy - h / 2, h / 2 + 10, [
            (0, LILAC, 0.35), (0.7, PINK, 0.12), (1, PINK, 0)])))
    d.add(shadow(CW / 2, fy, w / 2 + 8, 6))
    for fx in (x + 8, x + w - 18):
        d.add(rect(fx, fy - 8, 10, 8, 2, fill=INK))
    d.add(box(x, y, w, h - 6, body, body_s, rx=7 if i < 4 else 9, side=0.2, lw=LINE_PROP if i > 1 else 5))
    cx = x + (w * 0.8) / 2 + 1  # centre of the front face (left of the side shade)
    fw = w * 0.8
    if kind == 'beige':
        d.add(rect(x + 8, y + 14, fw - 12, 10, 2, fill=body_s), rect(x + 8, y + 14, fw - 12, 10, 2, stroke=INK, sw=3),
              rect(x + 14, y + 18, fw - 28, 3, fill=INK))
        d.add(rect(x + 8, y + 32, fw - 12, 10, 2, fill=body_s), rect(x + 8, y + 32, fw - 12, 10, 2, stroke=INK, sw=3))
        d.add(circle(cx, y + 64, 6, fill=CORAL), circle(cx, y + 64, 6, stroke=INK, sw=3))
        d.add(rect(x + 10, y + 84, fw - 16, 14, 3, fill=SKY_L), rect(x + 10, y + 84, fw - 16, 14, 3, stroke=INK, sw=2.5))
    elif kind == 'grey':
        for k in range(2):
            d.add(rect(x + 8, y + 12 + k * 18, fw - 12, 13, 2, fill=STEEL),
                  rect(x + 8, y + 12 + k * 18, fw - 12, 13, 2, stroke=INK, sw=3), rect(x + fw - 16, y + 17 + k * 18, 6, 3,
                                                                                    fill=INK))
        d.add(circle(cx, y + 68, 7, fill=STEEL_S), circle(cx, y + 68, 7, stroke=INK, sw=3), circle(cx + 12, y + 82, 3,
                                                                                                   fill=LEAF_L))
        for k in range(5):
            d.add(line(x + 12, y + 96 + k * 7, x + fw - 6, y + 96 + k * 7, stroke=STEEL, sw=3))
    elif kind == 'graphite':
        d.add(rect(x + 8, y + 12, fw - 12, 14, 3, fill=INK), rect(x + 8, y + 12, fw - 12, 14, 3, stroke=INK, sw=3))
        d.add(rect(x + 6, y + 36, 5, h - 56, 2, fill=GLOW), circle(cx + 4, y + 46, 7, fill=INK),
              circle(cx + 4, y + 46, 4, stroke=GLOW, sw=2.5))
        for k in range(7):
            d.add(line(x + 20, y + 70 + k * 9, x + fw - 6, y + 70 + k * 9, stroke=shade(STEEL_S, 0.3), sw=3.5))
    elif kind == 'mesh':
        d.add(rect(x + 7, y + 10, fw - 10, 12, 3, fill=INK), circle(x + fw - 6, y + 16, 3, fill=TEAL_L))
        d.add(fan(cx + 1, y + 74, 26, TEAL_L, d, 10))
        d.add(fan(cx + 1, y + 128, 18, TEAL_L, d, 40))
    elif kind == 'gamer':
        d.add(path('M%s %sL%s %sL%s %s' % (n(x + 6), n(y + 24), n(cx), n(y + 40), n(x + fw - 2), n(y + 24)),
                   stroke=CORAL, sw=4))
        d.add(path('M%s %sL%s %sL%s %s' % (n(x + 6), n(fy - 26), n(cx), n(fy - 40), n(x + fw - 2), n(fy - 26)),
                   stroke=CORAL, sw=4))
        d.add(fan(cx + 1, y + 70, 22, CORAL_L, d, 0), fan(cx + 1, y + 122, 22, CORAL_L, d, 45))
        d.add(circle(cx, y + 12, 4, fill=CORAL_L))
    elif kind == 'glass':
        d.add(rect(x + 6, y + 8, fw - 8, h - 26, 6, fill=SCREEN_S))
        d.add(fan(cx + 1, y + 48, 20, GLOW, d, 20), fan(cx + 1, y + 98, 20, GLOW, d, 65),
              fan(cx + 1, y + 146, 20, GLOW, d, 5))
        d.add(poly([(x + 12, y + 14), (x + 22, y + 14), (x + 10, y + 60), (x + 8, y + 60)], fill=PAPER, fo=0.25))
    elif kind == 'white':
        d.add(rect(x + 6, y + 8, fw - 8, h - 26, 8, fill=mix(PAPER_S, STEEL_L, 0.5)))
        cols = [PINK, LILAC_L, TEAL_L]
        for k, c in enumerate(cols):
            d.add(fan(cx + 1, y + 42 + k * 50, 20, c, d, k * 30))
        d.add(rect(x + 4, fy - 22, fw, 5, 2, fill=d.linear(x, 0, x + fw, 0, [(0, PINK), (0.5, LILAC), (1, TEAL_L)])))
    else:  # pro
        d.add(rect(x + 6, y + 8, fw - 8, h - 26, 8, fill=SCREEN_S))
        d.add(rect(x + 6, y + 8, fw - 8, h - 26, 8, stroke=MUSTARD, sw=3))
        cols = [PINK, LILAC_L, GLOW]
        for k, c in enumerate(cols):
            d.add(fan(cx + 1, y + 44 + k * 52, 21, c, d, k * 25))
        d.add(rect(x + 14, fy - 26, fw - 20, 10, 3, fill=d.linear(x, 0, x + fw, 0, [(0, PINK), (0.5, LILAC_L),
                                                                                      (1, GLOW)])))
        d.add(rect(x - 2, y - 2, w + 4, 8, 4, fill=MUSTARD), rect(x - 2, y - 2, w + 4, 8, 4, stroke=INK, sw=3))
        d.add(poly([(x + 12, y + 14), (x + 24, y + 14), (x + 10, y + 70), (x + 8, y + 70)], fill=PAPER, fo=0.22))
    d.save(root, 'art/pc/case_%d.svg' % i)


def keyboard(x, w, y, base, keys, glow=None, d=None):
    out = []
    if glow and d:
        out.append(ellipse(x + w / 2, y + 8, w / 2 + 12, 12, fill=d.radial(x + w / 2, y + 8, w / 2 + 12, [
            (0, glow, 0.5), (1, glow, 0)])))
    out.append(path('M%s %sL%s %sL%s %sL%s %sZ' % (n(x + 6), n(y), n(x + w - 6), n(y), n(x + w), n(y + 12), n(x),
                                                    n(y + 12)), fill=base, stroke=INK, sw=4))
    kx = x + 10
    while kx < x + w - 12:
        out.append(rect(kx, y + 2.5, 7, 4, 1.5, fill=keys if not isinstance(keys, list) else
                        keys[int((kx - x) / w * len(keys))]))
        kx += 10
    return out


def screen_content(d, x, y, w, h, seed, palette):
    return code_lines(x + 8, y + 8, w * 0.62, h - 16, seed=seed, colours=palette) + [
        rect(x + w * 0.7, y + 8, w * 0.24, h * 0.38, 4, fill=palette[0], fo=0.35),
        rect(x + w * 0.7, y + h * 0.52, w * 0.24, h * 0.3, 4, fill=palette[1], fo=0.3)]


def monitor(root, i):
    d = Doc(MW, MH)
    base_y = MH - 4
    code = [TEAL_L, MUSTARD_L, CORAL_L, LILAC_L, PAPER]
    if i == 0:
        body, body_s = '#e9dcc0', '#d3c29f'
        d.add(shadow(SCX + 10, base_y, 70, 5))
        d.add(rect(SCX - 40, SCY - 40, 110, 84, 16, fill=body_s), rect(SCX - 40, SCY - 40, 110, 84, 16, stroke=INK,
                                                                        sw=5))
        d.add(box(SCX - 55, SCY - 48, 110, 98, body, body_s, rx=12, side=0.12, lw=5))
        d.add(rect(SCX - 42, SCY - 38, 84, 64, 12, fill=SCREEN), rect(SCX - 42, SCY - 38, 84, 64, 12, stroke=INK, sw=4))
        d.add(code_lines(SCX - 34, SCY - 30, 60, 48, seed=1, colours=[LEAF_L, LEAF_L, LEAF]))
        d.add(rect(SCX - 30, SCY + 50, 60, base_y - SCY - 50, 4, fill=body_s),
              rect(SCX - 30, SCY + 50, 60, base_y - SCY - 50, 4, stroke=INK, sw=4))
        d.add(circle(SCX + 40, SCY + 38, 4, fill=LEAF))
        d.add(keyboard(12, 96, base_y - 12, body, body_s))
    elif i == 1:
        body, body_s = STEEL_L, mix(STEEL_L, STEEL, 0.5)
        d.add(shadow(SCX + 10, base_y, 80, 5))
        d.add(rect(SCX - 44, SCY - 44, 124, 94, 18, fill=body_s), rect(SCX - 44, SCY - 44, 124, 94, 18, stroke=INK,
                                                                        sw=5))
        d.add(box(SCX - 62, SCY - 54, 124, 108, body, body_s, rx=12, side=0.12, lw=5))
        d.add(rect(SCX - 48, SCY - 42, 96, 72, 12, fill=SCREEN), rect(SCX - 48, SCY - 42, 96, 72, 12, stroke=INK, sw=4))
        d.add(screen_content(d, SCX - 48, SCY - 42, 96, 72, 2, code))
        d.add(rect(SCX - 34, SCY + 54, 68, base_y - SCY - 54, 4, fill=body_s),
              rect(SCX - 34, SCY + 54, 68, base_y - SCY - 54, 4, stroke=INK, sw=4))
        d.add(keyboard(8, 104, base_y - 12, STEEL_L, STEEL))
    else:
        # flat screens: (w, h, bezel colour, curved, stand style)
        sizes = {2: (124, 98, INK, False), 3: (150, 92, INK, False), 4: (170, 102, INK, False),
                5: (196, 90, INK, True), 6: (104, 74, INK, False), 7: (206, 114, INK, True)}[i]
        sw_, sh_, bez, curved = sizes
        glow = {4: TEAL_L, 5: LILAC_L, 6: GLOW, 7: PINK}.get(i)
        if i == 7:
            d.add(ellipse(SCX, SCY, 150, 90, fill=d.radial(SCX, SCY, 150, [(0, LILAC, 0.45), (0.6, PINK, 0.18),
                                                                           (1, PINK, 0)])))
        d.add(shadow(SCX, base_y, 60, 4))
        foot_w = 70 if i < 5 else 90
        neck = STEEL if i < 4 else STEEL_S
        d.add(rect(SCX - 8, SCY + 20, 16, base_y - SCY - 26, 4, fill=neck),
              rect(SCX - 8, SCY + 20, 16, base_y - SCY - 26, 4, stroke=INK, sw=4))
        d.add(path('M%s %sQ%s %s %s %sH%sQ%s %s %s %sZ' % (
            n(SCX - foot_w / 2), n(base_y), n(SCX - foot_w / 2 + 6), n(base_y - 10), n(SCX - 14), n(base_y - 10),
            n(SCX + 14), n(SCX + foot_w / 2 - 6), n(base_y - 10), n(SCX + foot_w / 2), n(base_y)), fill=neck,
            stroke=INK, sw=4))
        screens = [(SCX, SCY)] if i != 6 else [(SCX - 54, SCY + 4), (SCX + 54, SCY + 4)]
        for k, (cx, cy) in enumerate(screens):
            x0, y0 = cx - sw_ / 2, cy - sh_ / 2
            bz = 9 if i < 4 else 5
            if curved:
                p = 'M%s %sQ%s %s %s %sV%sQ%s %s %s %sZ' % (
                    n(x0), n(y0), n(cx), n(y0 + 12), n(x0 + sw_), n(y0), n(y0 + sh_), n(cx), n(y0 + sh_ + 12),
                    n(x0), n(y0 + sh_))
                d.add(path(p, fill=bez))
                ip = 'M%s %sQ%s %s %s %sV%sQ%s %s %s %sZ' % (
                    n(x0 + bz), n(y0 + bz), n(cx), n(y0 + bz + 12), n(x0 + sw_ - bz), n(y0 + bz), n(y0 + sh_ - bz),
                    n(cx), n(y0 + sh_ - bz + 12), n(x0 + bz), n(y0 + sh_ - bz))
                d.add(path(ip, fill=SCREEN))
                d.add(screen_content(d, x0 + bz, y0 + bz + 6, sw_ - 2 * bz, sh_ - 2 * bz - 2, 7 + i,
                                     code if i == 5 else [PINK_L, LILAC_L, GLOW, MUSTARD_L, PAPER]))
                d.add(path(p, stroke=INK, sw=5))
                if i == 7:
                    d.add(path('M%s %sQ%s %s %s %s' % (n(x0 + 8), n(y0 + sh_ + 6), n(cx), n(y0 + sh_ + 20),
                                                       n(x0 + sw_ - 8), n(y0 + sh_ + 6)),
                               stroke=d.linear(x0, 0, x0 + sw_, 0, [(0, PINK), (0.5, LILAC_L), (1, GLOW)]), sw=4))
            else:
                d.add(rect(x0, y0, sw_, sh_, 8, fill=bez))
                d.add(rect(x0 + bz, y0 + bz, sw_ - 2 * bz, sh_ - 2 * bz, 4, fill=SCREEN))
                d.add(screen_content(d, x0 + bz, y0 + bz, sw_ - 2 * bz, sh_ - 2 * bz, 3 + i + k, code))
                d.add(poly([(x0 + sw_ * 0.55, y0 + bz), (x0 + sw_ * 0.7, y0 + bz), (x0 + sw_ * 0.5, y0 + sh_ - bz),
                            (x0 + sw_ * 0.35, y0 + sh_ - bz)], fill=PAPER, fo=0.07))
                d.add(rect(x0, y0, sw_, sh_, 8, stroke=INK, sw=5))
                if i >= 3:
                    d.add(circle(cx, y0 + sh_ - 3, 1.8, fill=GLOW if i > 3 else STEEL_L))
        kb_base = {2: INK, 3: INK, 4: '#2b2430', 5: '#2b2430', 6: PAPER, 7: '#241d2a'}[i]
        keys = {2: STEEL_S, 3: STEEL, 4: TEAL_L, 5: [PINK, LILAC_L, GLOW, LEAF_L, MUSTARD_L], 6: STEEL_L,
                7: [CORAL_L, MUSTARD_L, LEAF_L, GLOW, LILAC_L, PINK]}[i]
        d.add(keyboard(6, 108 if i < 5 else 114, base_y - 12, kb_base, keys, glow, d))
        if i >= 5:
            # a mouse on a pad at the right
            d.add(rect(MW - 44, base_y - 4, 40, 5, 2, fill=NAVY), ellipse(MW - 24, base_y - 7, 9, 5,
                                                                            fill=INK if i != 6 else PAPER,
                                                                            stroke=INK, sw=3))
    d.save(root, 'art/pc/monitor_%d.svg' % i)


def broken(root):
    d = Doc(MW, MH)
    cx, cy = SCX, SCY - 6
    cracks = [(-34, -22), (-8, -30), (28, -26), (36, 6), (12, 26), (-26, 20), (-38, -2)]
    p = ''
    for dx, dy in cracks:
        mx, my = cx + dx * 0.45 + (4 if dy > 0 else -3), cy + dy * 0.45
        p += 'M%s %sL%s %sL%s %s' % (n(cx), n(cy), n(mx), n(my), n(cx + dx), n(cy + dy))
    d.add(path(p, stroke=PAPER, sw=4.5), path(p, stroke=INK, sw=1.8))
    d.add(circle(cx, cy, 6, fill=PAPER), circle(cx, cy, 6, stroke=INK, sw=2))
    # smoke
    for k, (dx, dy, r) in enumerate([(44, -30, 12), (56, -42, 15), (50, -58, 18)]):
        d.add(circle(cx + dx, cy + dy, r, fill=STEEL_L if k % 2 else PAPER_S, fo=0.85))
        d.add(circle(cx + dx, cy + dy, r, stroke=STEEL_S, sw=3, so=0.6))
    # spark
    d.add(poly(star_points(cx - 44, cy - 26, 14, 5, 4), fill=MUSTARD, stroke=INK, sw=3))
    # warning sign
    wx, wy = cx + 6, cy + 52
    d.add(path('M%s %sL%s %sL%s %sZ' % (n(wx), n(wy - 30), n(wx + 28), n(wy + 16), n(wx - 28), n(wy + 16)),
               fill=MUSTARD, stroke=INK, sw=5))
    d.add(rect(wx - 3.5, wy - 14, 7, 18, 3, fill=INK), circle(wx, wy + 9, 4, fill=INK))
    d.save(root, 'art/pc/pc_broken.svg')


def build(root):
    for i in range(8):
        case(root, i)
        monitor(root, i)
    broken(root)
