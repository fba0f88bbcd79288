"""Twenty logos for products and companies (256 x 256): a badge shape and a mark, each its own pair of colours."""
import math
from common import *

C = 128


def mark(kind, fg, fg2):
    if kind == 'leaf':
        return [path('M70 186Q60 80 186 70Q196 176 90 186Z', fill=fg), path('M80 176Q120 130 160 96', stroke=fg2, sw=8)]
    if kind == 'bolt':
        return [poly([(140, 40), (78, 138), (124, 138), (108, 216), (178, 110), (132, 110), (150, 40)], fill=fg)]
    if kind == 'stack':
        return [poly([(C, 60 + k * 34), (196, 96 + k * 34), (C, 132 + k * 34), (60, 96 + k * 34)],
                     fill=[fg, fg2, fg][k], stroke=PAPER, sw=5) for k in (2, 1, 0)]
    if kind == 'hex':
        pts = [(C + 70 * math.cos(math.radians(30 + k * 60)), C + 70 * math.sin(math.radians(30 + k * 60)))
               for k in range(6)]
        return [poly(pts, fill=fg), circle(C, C, 28, fill=fg2)]
    if kind == 'planet':
        return [ellipse(C, C, 92, 28, stroke=fg2, sw=12), circle(C, C, 52, fill=fg),
                path('M%s %sQ%s %s %s %s' % (n(C - 88), n(C + 4), n(C), n(C + 52), n(C + 88), n(C - 4)), stroke=fg2,
                     sw=12)]
    if kind == 'mountain':
        return [circle(170, 86, 22, fill=fg2), poly([(40, 196), (104, 90), (140, 146), (164, 116), (216, 196)],
                                                    fill=fg)]
    if kind == 'wave':
        return [path('M44 %sQ86 %s 128 %sT212 %s' % (n(110 + k * 34), n(70 + k * 34), n(110 + k * 34),
                                                     n(110 + k * 34)), stroke=[fg, fg2, fg][k], sw=16)
                for k in range(3)]
    if kind == 'star':
        return [poly(star_points(C, C + 6, 84, 36), fill=fg), circle(C, C + 6, 16, fill=fg2)]
    if kind == 'heart':
        return [path('M128 196L60 128C30 96 64 44 104 70L128 90L152 70C192 44 226 96 196 128Z', fill=fg),
                circle(98, 102, 12, fill=fg2)]
    if kind == 'cloud':
        return [path('M70 170Q30 170 40 132Q50 104 84 112Q92 62 140 66Q184 70 186 114Q222 114 220 146Q216 172 186 170Z',
                     fill=fg), path('M96 140H160', stroke=fg2, sw=10)]
    if kind == 'cube':
        return [poly([(C, 48), (200, 88), (C, 128), (56, 88)], fill=fg2), poly([(56, 88), (C, 128), (C, 210), (56, 170)],
                                                                              fill=fg),
                poly([(200, 88), (C, 128), (C, 210), (200, 170)], fill=shade(fg, 0.25))]
    if kind == 'diamond':
        return [poly([(84, 64), (172, 64), (206, 104), (C, 204), (50, 104)], fill=fg),
                poly([(50, 104), (206, 104), (C, 204)], fill=fg2), path('M84 64L104 104L128 64L152 104L172 64',
                                                                        stroke=PAPER, sw=4)]
    if kind == 'flame':
        return [path('M128 214Q54 200 70 130Q82 96 108 70Q110 110 132 118Q122 72 156 40Q156 100 186 128Q204 200 128 214Z',
                     fill=fg), path('M128 200Q96 192 104 160Q112 140 128 128Q136 160 152 164Q160 196 128 200Z',
                                    fill=fg2)]
    if kind == 'drop':
        return [path('M128 40Q196 126 190 156Q184 208 128 208Q72 208 66 156Q60 126 128 40Z', fill=fg),
                path('M96 150Q98 176 120 184', stroke=fg2, sw=10)]
    if kind == 'crown':
        return [poly([(52, 178), (44, 82), (92, 124), (128, 60), (164, 124), (212, 82), (204, 178)], fill=fg),
                rect(52, 178, 152, 22, 8, fill=fg2), circle(128, 60, 12, fill=fg2)]
    if kind == 'arrow':
        return [path('M56 170L112 114L142 144L196 90', stroke=fg, sw=24), poly([(160, 70), (214, 70), (214, 124)],
                                                                                 fill=fg2)]
    if kind == 'atom':
        return [g([ellipse(C, C, 90, 32, stroke=fg, sw=10)], transform=rotate(a, C, C)) for a in (0, 60, 120)] + \
               [circle(C, C, 18, fill=fg2)]
    if kind == 'ghost':
        return [path('M66 206V116Q66 56 128 56Q190 56 190 116V206L168 186L148 206L128 186L108 206L88 186Z', fill=fg),
                circle(104, 118, 12, fill=fg2), circle(152, 118, 12, fill=fg2)]
    if kind == 'flower':
        return [circle(C + 44 * math.cos(math.radians(k * 72)), C + 44 * math.sin(math.radians(k * 72)), 34, fill=fg)
                for k in range(5)] + [circle(C, C, 26, fill=fg2)]
    if kind == 'moon':
        return [path('M150 44A88 88 0 1 0 214 150A70 70 0 1 1 150 44Z', fill=fg),
                poly(star_points(168, 96, 18, 8), fill=fg2)]
    raise ValueError(kind)


LOGOS = [
    ('leaf', 'circle', LEAF_S, PAPER, LEAF_L), ('bolt', 'squircle', NAVY, MUSTARD, MUSTARD),
    ('stack', 'circle', LILAC, PAPER, LILAC_L), ('hex', 'squircle', TEAL, PAPER, MUSTARD),
    ('planet', 'circle', NAVY_S, CORAL_L, MUSTARD_L), ('mountain', 'squircle', SKY, NAVY_L, PAPER),
    ('wave', 'circle', TEAL_S, PAPER, SKY_L), ('star', 'shield', CORAL, MUSTARD_L, PAPER),
    ('heart', 'squircle', PINK_L, CORAL, PAPER), ('cloud', 'circle', SKY_S, PAPER, SKY_S),
    ('cube', 'squircle', MUSTARD_L, TEAL, TEAL_L), ('diamond', 'circle', NAVY, SKY, SKY_L),
    ('flame', 'shield', NAVY_S, CORAL, MUSTARD), ('drop', 'squircle', PAPER, TEAL, PAPER),
    ('crown', 'circle', LILAC_S, MUSTARD, CORAL_L), ('arrow', 'squircle', LEAF_L, NAVY, CORAL),
    ('atom', 'circle', PAPER, LILAC_S, CORAL), ('ghost', 'squircle', LILAC, PAPER, NAVY),
    ('flower', 'shield', LEAF, PINK_L, MUSTARD), ('moon', 'circle', NAVY, MUSTARD_L, PAPER),
]


def build(root):
    for i, (kind, shape, bg, fg, fg2) in enumerate(LOGOS):
        d = Doc(256, 256)
        if shape == 'circle':
            d.add(circle(C, C + 5, 120, fill=SHADOW, fo=0.18), circle(C, C, 120, fill=bg))
            edge = circle(C, C, 120, stroke=INK, sw=8)
        elif shape == 'squircle':
            d.add(rect(8, 13, 240, 240, 64, fill=SHADOW, fo=0.18), rect(8, 8, 240, 240, 64, fill=bg))
            edge = rect(8, 8, 240, 240, 64, stroke=INK, sw=8)
        else:
            sp = 'M128 8L236 40Q240 180 128 248Q16 180 20 40Z'
            d.add(path(sp, fill=bg))
            edge = path(sp, stroke=INK, sw=8)
        d.add(mark(kind, fg, fg2))
        d.add(edge)
        d.save(root, 'art/logos/logo_%02d.svg' % i)
