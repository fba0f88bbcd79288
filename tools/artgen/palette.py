"""The colours of docs/art.md, as code."""
INK = '#3d2b3d'
PAPER, PAPER_S = '#fffaf1', '#efe4d3'
CREAM, CREAM_S, CREAM_L = '#f7e6c9', '#ecd2ab', '#fcf3e3'
WOOD, WOOD_S, WOOD_L = '#c8895b', '#a86d45', '#dea57a'
WALNUT, WALNUT_S, WALNUT_L = '#8a5636', '#6d4128', '#a8704c'
TEAL, TEAL_S, TEAL_L = '#3aa7a3', '#2b8784', '#7fd1c8'
CORAL, CORAL_S, CORAL_L = '#f0765a', '#d05a43', '#f7a58c'
MUSTARD, MUSTARD_S, MUSTARD_L = '#f4b942', '#d9972a', '#fad67f'
NAVY, NAVY_S, NAVY_L = '#2f3f66', '#222e4d', '#4f6294'
SKY, SKY_S, SKY_L = '#8ed4f2', '#62b6dd', '#c9ecfa'
LEAF, LEAF_S, LEAF_L = '#6bbf6a', '#4e9a55', '#9bd88f'
LILAC, LILAC_S, LILAC_L = '#a98ee0', '#8a6fc4', '#cbb9f0'
PINK, PINK_S, PINK_L = '#f5a3b5', '#e07e95', '#fac6d2'
STEEL, STEEL_S, STEEL_L = '#8b94a8', '#5d6478', '#c9cfdb'
SCREEN, SCREEN_S, GLOW = '#263049', '#1a2134', '#72e1ff'
SHADOW = '#2a1f2d'
SKINS = ['#fbd5b5', '#eab58c', '#c68a5f', '#8f5b3c']
BLUSH = '#f29a8a'
POOR, MIDDLING, GOOD = '#a61c15', '#ff8600', '#15a65e'

# Outline widths (px at 100 px per world unit, or reference px for UI).
LINE_PROP, LINE_INNER, LINE_CHAR, LINE_UI = 6, 3.5, 5, 4


def mix(a, b, t):
    """Blend two #rrggbb colours: t=0 gives a, t=1 gives b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return '#' + ''.join('%02x' % round(x + (y - x) * t) for x, y in zip(ca, cb))


def shade(c, t=0.15):
    return mix(c, '#3d2440', t)


def light(c, t=0.25):
    return mix(c, '#ffffff', t)
