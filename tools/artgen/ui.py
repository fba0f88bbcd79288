"""Interface art in reference pixels of the 1280 x 720 layout: sliced frames, buttons, bars, toggles,
status indicators, badges. The 9-slice borders are listed in docs/art.md (BORDERS below)."""
from common import *

BORDERS = {}
BUTTON_COLOURS = {'teal': (TEAL, TEAL_S, TEAL_L), 'coral': (CORAL, CORAL_S, CORAL_L),
                  'mustard': (MUSTARD, MUSTARD_S, MUSTARD_L), 'leaf': (LEAF, LEAF_S, LEAF_L),
                  'lilac': (LILAC, LILAC_S, LILAC_L), 'navy': (NAVY_L, NAVY, light(NAVY_L, 0.3)),
                  'steel': (STEEL_L, STEEL, PAPER)}


def save(d, root, name, borders=None):
    rel = d.save(root, 'art/ui/%s.svg' % name)
    if borders:
        BORDERS[rel] = borders


def frames(root):
    d = Doc(96, 96)
    d.add(rect(3, 9, 90, 84, 26, fill=SHADOW, fo=0.2), rect(3, 3, 90, 84, 26, fill=PAPER),
          path('M5 66V62H91V66Q91 86 66 87H30Q5 86 5 66Z', fill=PAPER_S), rect(3, 3, 90, 84, 26, stroke=INK, sw=LINE_UI))
    save(d, root, 'panel', (32, 32, 32, 32))
    d = Doc(128, 128)
    d.add(rect(3, 9, 122, 116, 28, fill=SHADOW, fo=0.2), rect(3, 3, 122, 116, 28, fill=PAPER),
          path('M3 31Q3 3 31 3H97Q125 3 125 31V58H3Z', fill=TEAL),
          path('M14 16Q20 10 34 10H94', stroke=TEAL_L, sw=4), path('M3 58H125', stroke=INK, sw=LINE_UI),
          path('M5 98V94H123V98Q123 118 98 119H30Q5 118 5 98Z', fill=PAPER_S),
          rect(3, 3, 122, 116, 28, stroke=INK, sw=LINE_UI))
    save(d, root, 'window', (34, 64, 34, 34))
    d = Doc(64, 64)
    d.add(rect(2, 2, 60, 60, 16, fill=CREAM_L), rect(2, 2, 60, 60, 16, stroke=CREAM_S, sw=3))
    save(d, root, 'card', (20, 20, 20, 20))
    d = Doc(64, 64)
    d.add(rect(2, 2, 60, 60, 22, fill=NAVY_S, fo=0.82), rect(2, 2, 60, 60, 22, stroke=PAPER, sw=2, so=0.25))
    save(d, root, 'hud', (24, 24, 24, 24))
    d = Doc(96, 48)
    d.add(rect(2, 6, 92, 40, 20, fill=SHADOW, fo=0.2), rect(2, 2, 92, 40, 20, fill=PAPER),
          rect(2, 2, 92, 40, 20, stroke=INK, sw=LINE_UI))
    save(d, root, 'chip', (24, 22, 24, 24))
    d = Doc(96, 56)
    d.add(rect(2, 2, 92, 52, 14, fill=PAPER), path('M8 14Q8 8 16 8H80', stroke=PAPER_S, sw=4),
          rect(2, 2, 92, 52, 14, stroke=INK, sw=LINE_UI))
    save(d, root, 'input', (20, 20, 20, 20))
    d = Doc(64, 64)
    d.add(rect(0, 0, 64, 64, 18, fill=INK, fo=0.6))
    save(d, root, 'lock_overlay', (22, 22, 22, 22))
    d = Doc(16, 16)
    d.add(rect(0, 0, 16, 16, fill='#1d1526', fo=0.55))
    save(d, root, 'scrim', (0, 0, 0, 0))
    d = Doc(64, 8)
    d.add(rect(2, 2, 60, 4, 2, fill=CREAM_S))
    save(d, root, 'divider', (4, 0, 4, 0))
    # The keyboard's choice: a thick teal ring drawn around a card, its inside left open.
    d = Doc(96, 96)
    d.add(rect(4, 4, 88, 88, 30, stroke=TEAL, sw=8), rect(4, 4, 88, 88, 30, stroke=TEAL_L, sw=3))
    save(d, root, 'focus_ring', (36, 36, 36, 36))


def buttons(root):
    for name, (c, cs, cl) in BUTTON_COLOURS.items():
        d = Doc(96, 64)
        d.add(rect(2, 10, 92, 52, 18, fill=cs), rect(2, 2, 92, 50, 18, fill=c),
              path('M14 12Q16 9 24 9H70', stroke=cl, sw=4), rect(2, 2, 92, 60, 18, stroke=INK, sw=LINE_UI),
              path('M4 44Q6 52 20 52H76Q90 52 92 44', stroke=INK, sw=2, so=0.35))
        save(d, root, 'button_%s' % name, (24, 20, 24, 28))
        d = Doc(72, 72)
        d.add(circle(36, 40, 32, fill=cs), circle(36, 35, 31, fill=c), path('M18 24Q24 14 36 12', stroke=cl, sw=4),
              circle(36, 37, 33, stroke=INK, sw=LINE_UI))
        save(d, root, 'round_%s' % name)
    for on in (True, False):
        d = Doc(96, 56)
        c = PAPER if on else mix(STEEL_L, CREAM, 0.4)
        d.add(path('M2 56V22Q2 2 22 2H74Q94 2 94 22V56Z', fill=c),
              path('M2 56V22Q2 2 22 2H74Q94 2 94 22V56', stroke=INK, sw=LINE_UI))
        if on:
            d.add(rect(30, 8, 36, 5, 2.5, fill=TEAL))
        save(d, root, 'tab_%s' % ('on' if on else 'off'), (24, 24, 24, 12))


def bars(root):
    d = Doc(64, 28)
    d.add(rect(2, 2, 60, 24, 12, fill=NAVY_S, fo=0.3), rect(2, 2, 60, 24, 12, fill=PAPER_S, fo=0.6),
          rect(2, 2, 60, 24, 12, stroke=INK, sw=LINE_UI - 1))
    save(d, root, 'bar_bg', (14, 12, 14, 12))
    for name, c in (('leaf', LEAF), ('coral', CORAL), ('mustard', MUSTARD), ('teal', TEAL), ('lilac', LILAC),
                    ('sky', SKY_S)):
        d = Doc(64, 28)
        d.add(rect(4, 4, 56, 20, 10, fill=c), rect(10, 7, 44, 4, 2, fill=PAPER, fo=0.45))
        save(d, root, 'bar_fill_%s' % name, (14, 12, 14, 12))
    for on in (True, False):
        d = Doc(104, 56)
        d.add(rect(2, 2, 100, 52, 26, fill=LEAF if on else STEEL_L), rect(2, 2, 100, 52, 26, stroke=INK, sw=LINE_UI))
        kx = 76 if on else 28
        d.add(circle(kx, 30, 20, fill=SHADOW, fo=0.2), circle(kx, 27, 20, fill=PAPER), circle(kx, 27, 20, stroke=INK,
                                                                                             sw=LINE_UI - 1))
        save(d, root, 'toggle_%s' % ('on' if on else 'off'))


def indicators(root):
    # StatesIndicators: 0 the need is kept up, 1 the need is running down
    for name, c, up in (('indicator_rising', GOOD, True), ('indicator_falling', POOR, False)):
        d = Doc(48, 48)
        d.add(circle(24, 24, 21, fill=c), circle(24, 24, 21, stroke=PAPER, sw=4))
        arrow = 'M24 13L34 25H28V35H20V25H14Z' if up else 'M24 35L34 23H28V13H20V23H14Z'
        d.add(path(arrow, fill=PAPER))
        save(d, root, name)
    d = Doc(72, 72)
    d.add(poly(star_points(36, 36, 34, 26, 12, -90), fill=CORAL, stroke=INK, sw=3.5),
          rect(31, 16, 10, 26, 5, fill=PAPER), circle(36, 52, 5.5, fill=PAPER))
    save(d, root, 'badge_new')
    d = Doc(28, 28)
    d.add(circle(14, 14, 11, fill=CORAL), circle(14, 14, 11, stroke=PAPER, sw=4))
    save(d, root, 'badge_dot')
    d = Doc(96, 96)
    d.add(poly(star_points(48, 50, 46, 24), fill=MUSTARD_S), poly(star_points(48, 46, 46, 24), fill=MUSTARD),
          poly(star_points(48, 46, 30, 16), fill=MUSTARD_L, fo=0.6),
          poly(star_points(48, 46, 46, 24), stroke=INK, sw=LINE_UI))
    save(d, root, 'level_star')
    # lock shown on locked offers
    d = Doc(96, 96)
    d.add(path('M30 44V32Q30 14 48 14Q66 14 66 32V44', stroke=INK, sw=16),
          path('M30 44V32Q30 14 48 14Q66 14 66 32V44', stroke=STEEL_L, sw=7))
    d.add(box(18, 42, 60, 46, MUSTARD, MUSTARD_S, rx=12, side=0.2, lw=LINE_UI))
    d.add(circle(48, 60, 7, fill=INK), rect(44.5, 60, 7, 16, 3, fill=INK))
    save(d, root, 'lock')
    # the notice that the computer needs a repair
    d = Doc(96, 96)
    d.add(circle(48, 48, 42, fill=CORAL), circle(48, 48, 42, stroke=INK, sw=LINE_UI))
    d.add(g([rect(-7, -18, 14, 50, 7, fill=PAPER), circle(0, -24, 17, fill=PAPER),
             rect(-6, -48, 12, 26, 3, fill=CORAL), circle(0, 24, 3.5, fill=CORAL)],
            transform='translate(48 50) rotate(45)'))
    save(d, root, 'repair_notice')


def build(root):
    frames(root)
    buttons(root)
    bars(root)
    indicators(root)
