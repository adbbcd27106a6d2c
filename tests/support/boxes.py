"""Screen boxes, (x, y, width, height): grown, shrunk, and compared within a
tolerance, a pixel unless told; where a box should be is the tests'.
"""


def grown(box, by):
    x, y, width, height = box
    return [x - by, y - by, width + 2 * by, height + 2 * by]


def shrunk(box, by):
    """The box without a margin of that width: a frame, say."""
    return grown(box, -by)


def within(inner, outer, tolerance=1):
    return (inner[0] >= outer[0] - tolerance and inner[1] >= outer[1] - tolerance
            and inner[0] + inner[2] <= outer[0] + outer[2] + tolerance
            and inner[1] + inner[3] <= outer[1] + outer[3] + tolerance)


def same(one, other, tolerance=1):
    return all(abs(a - b) <= tolerance for a, b in zip(one, other))


def centre(box):
    """The box's middle, as xdotool takes it."""
    x, y, width, height = box
    return str(x + width // 2), str(y + height // 2)
