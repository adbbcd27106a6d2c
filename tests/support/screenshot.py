"""The X screen's pixels, from ImageMagick's import as a binary PPM: single
pixels, areas, the ink in a box and the columns two screenshots differ in;
what the pixels should be is the tests'.
"""

import subprocess

# A blinking caret draws this far each side of its position at most.
CARET_MARGIN = 3


class Screenshot:
    def __init__(self, session, path=None):
        """The session's screen now; kept as a picture at the path, if one
        is given."""
        self.data = session.capture(["import", "-window", "root", "-depth", "8", "ppm:-"])
        # P6\n<width> <height>\n255\n<pixels>, with no comments.
        _, rest = self.data.split(b"\n", 1)
        size, rest = rest.split(b"\n", 1)
        _, self.pixels = rest.split(b"\n", 1)
        self.width, self.height = (int(n) for n in size.split())
        if path:
            self.save(path)

    def save(self, path):
        subprocess.run(["convert", "ppm:-", path], input=self.data, check=True)

    def pixel(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self.pixels[offset:offset + 3])

    def rows(self, box):
        x, y, width, height = box
        return range(max(y, 0), min(y + height, self.height))

    def columns(self, box):
        x, y, width, height = box
        return range(max(x, 0), min(x + width, self.width))

    def area(self, box):
        """The box's pixels, those on the screen, row by row."""
        return [self.pixel(i, j) for j in self.rows(box) for i in self.columns(box)]

    def ink(self, box, background):
        """The smallest box around every pixel in the box that is not the
        background, or None."""
        found = None
        for j in self.rows(box):
            for i in self.columns(box):
                if self.pixel(i, j) != background:
                    if found is None:
                        found = [i, j, i, j]
                    else:
                        found = [min(found[0], i), min(found[1], j), max(found[2], i), max(found[3], j)]
        if found is None:
            return None
        return [found[0], found[1], found[2] - found[0] + 1, found[3] - found[1] + 1]

    def columns_unlike(self, other, box, carets=()):
        """The columns of the box where any pixel differs from the other
        screenshot's, but for those around a caret, which may blink."""
        return [i for i in self.columns(box)
                if not any(caret is not None and abs(i - caret) <= CARET_MARGIN for caret in carets)
                and any(self.pixel(i, j) != other.pixel(i, j) for j in self.rows(box))]
