#!/usr/bin/python3
"""Draws the demo course's pictures: one emoji from Noto Color Emoji per
word, on white, as a JPEG named after the word. Usage: draw_pictures.py
PICTURES.txt OUTDIR, where each line of PICTURES.txt is "name codepoint"."""
import sys

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
SIZE = 109  # the one size the bitmap font holds


def draw(codepoint, path):
    font = ImageFont.truetype(FONT, SIZE)
    canvas = Image.new("RGBA", (136, 128), "white")
    ImageDraw.Draw(canvas).text((0, 0), chr(codepoint), font=font, embedded_color=True)
    canvas.convert("RGB").resize((200, 188)).save(path, "JPEG", quality=85)


def main():
    listing, out = sys.argv[1], sys.argv[2]
    with open(listing, encoding="utf-8") as lines:
        for line in lines:
            if line.strip() and not line.startswith("#"):
                name, codepoint = line.split()
                draw(int(codepoint, 16), f"{out}/{name}.jpg")


if __name__ == "__main__":
    main()
