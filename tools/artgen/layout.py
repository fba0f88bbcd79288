"""World placement shared by the generator, docs/art.md and the preview layouts.

World units; 100 px per unit. Floor objects are anchored at their canvas bottom
centre, which sits FLOOR_MARGIN px below their feet (room for the contact shadow).
"""
PPU = 100
FLOOR = -3.0            # where the back wall meets the floor
FLOOR_MARGIN = 10       # px under the feet inside every floor sprite
PLACE_Y = FLOOR - FLOOR_MARGIN / PPU   # anchor y of an object standing at the wall
FRONT_Y = -3.45         # anchor y of a character standing in front of the furniture
DESK_TOP = -1.70        # world y of the home desk's surface
ROOM_CENTRES = [0, 48, 106, 175, 268]
