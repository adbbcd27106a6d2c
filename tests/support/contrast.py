"""Colour contrast as WCAG measures it, and the contrast of the text in an
area of pixels against its background; the least a text needs is the
tests'.
"""


def luminance(pixel):
    def linear(channel):
        value = channel / 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4

    red, green, blue = pixel
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue)


def contrast(first, second):
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def text_contrast(pixels):
    """The background is the area's commonest colour; the text's colour, the
    pixel that stands out from it most (anti-aliased edges stand out less).
    The ratio (None where nothing but the background is there), the
    background and the text's colour."""
    counts = {}
    for pixel in pixels:
        counts[pixel] = counts.get(pixel, 0) + 1
    background = max(counts, key=counts.get)
    strongest = max(counts, key=lambda pixel: contrast(pixel, background))
    if strongest == background:
        return None, background, strongest
    return contrast(strongest, background), background, strongest
