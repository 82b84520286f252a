#!/usr/bin/python3
"""Draws the demo course's pictures: emoji from Noto Color Emoji, on white,
as a JPEG named after the word. Usage: draw_pictures.py PICTURES.txt OUTDIR,
where each line of PICTURES.txt is "name codepoint[+codepoint...]": several
code points are drawn as one group (the font's own group glyphs, such as
the family, are grey outlines, not colour pictures)."""
import sys

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
SIZE = 109  # the one size the bitmap font holds


def glyph(codepoint):
    font = ImageFont.truetype(FONT, SIZE)
    canvas = Image.new("RGBA", (136, 128), (255, 255, 255, 0))
    ImageDraw.Draw(canvas).text((0, 0), chr(codepoint), font=font, embedded_color=True)
    return canvas


def draw(codepoints, path):
    picture = Image.new("RGBA", (136, 128), "white")
    if len(codepoints) == 1:
        picture.alpha_composite(glyph(codepoints[0]))
    else:
        # the first two side by side at the back, the others smaller in front
        back, front = codepoints[:2], codepoints[2:]
        for i, c in enumerate(back):
            picture.alpha_composite(glyph(c).resize((80, 75)), (i * 56, 4))
        for i, c in enumerate(front):
            step = 136 // (len(front) + 1)
            picture.alpha_composite(glyph(c).resize((58, 55)), (step * (i + 1) - 29, 70))
    picture.convert("RGB").resize((200, 188)).save(path, "JPEG", quality=85)


def main():
    listing, out = sys.argv[1], sys.argv[2]
    with open(listing, encoding="utf-8") as lines:
        for line in lines:
            if line.strip() and not line.startswith("#"):
                name, codepoints = line.split()
                draw([int(c, 16) for c in codepoints.split("+")], f"{out}/{name}.jpg")


if __name__ == "__main__":
    main()
