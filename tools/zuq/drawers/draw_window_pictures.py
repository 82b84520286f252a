#!/usr/bin/python3
"""Draws the pictures the courseware's windows and pages are dressed in:
the title decoration, the frames behind a page and behind the Key, the
page icons (with their printing variants), the help page's pictures and
the course's icon, which its desktop launcher shows.
Usage: draw_window_pictures.py CD_DIR."""
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

AMIRI = "/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Bold.ttf"
DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

WINDOW = (0x6C, 0x63, 0x7C)  # the lesson and title windows' back colour
MENU = (0x99, 0x94, 0xCD)    # the Key's window
GOLD = (0xE8, 0xC1, 0x5A)
DARK_GOLD = (0x8C, 0x6A, 0x1E)
PAPER = (0xFB, 0xF6, 0xE9)
PLUM = (0x4B, 0x3E, 0x6C)
WINE = (0x4B, 0x16, 0x2B)


def star(draw, cx, cy, r, fill, outline=None):
    """An eight-pointed star: points on r, hollows on r * 0.62."""
    points = []
    for i in range(16):
        radius = r if i % 2 == 0 else r * 0.62
        angle = math.pi * i / 8 - math.pi / 2
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    draw.polygon(points, fill=fill, outline=outline)


def gradient(size, top, bottom):
    w, h = size
    image = Image.new("RGB", size)
    draw = ImageDraw.Draw(image)
    for y in range(h):
        t = y / max(1, h - 1)
        draw.line([(0, y), (w, y)], fill=tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    return image


def shade(colour, factor):
    return tuple(max(0, min(255, round(c * factor))) for c in colour)


def frame(size, inner, back, name_path, band=True):
    """A frame of the window's colour round the box `inner` (left, top,
    right, bottom), which a page covers: with a gold band and corner stars
    round it when `band` (the Key's movie draws its own), and stars along
    the margins, none of them on a corner star."""
    image = gradient(size, shade(back, 1.25), shade(back, 0.8))
    draw = ImageDraw.Draw(image)
    w, h = size
    left, top, right, bottom = inner
    draw.rounded_rectangle([3, 3, w - 4, h - 4], radius=14, outline=GOLD, width=3)
    draw.rounded_rectangle([9, 9, w - 10, h - 10], radius=10, outline=shade(GOLD, 0.7), width=1)
    corners = ((left - 7, top - 7), (right + 6, top - 7), (left - 7, bottom + 6), (right + 6, bottom + 6))
    if band:
        # the band just outside the page
        draw.rectangle([left - 7, top - 7, right + 6, bottom + 6], outline=GOLD, width=3)
        draw.rectangle([left - 2, top - 2, right + 1, bottom + 1], fill=PAPER, outline=DARK_GOLD, width=1)
        for cx, cy in corners:
            star(draw, cx, cy, 10, GOLD, DARK_GOLD)
    # stars along every margin wide enough to hold them
    margins = [((0, 0, w, top - 7), "h"), ((0, bottom + 7, w, h), "h"),
               ((0, 0, left - 7, h), "v"), ((right + 7, 0, w, h), "v")]
    for (x0, y0, x1, y1), way in margins:
        span = (x1 - x0) if way == "h" else (y1 - y0)
        depth = (y1 - y0) if way == "h" else (x1 - x0)
        if depth < 22:
            continue
        count = max(1, span // 46)
        for i in range(count):
            along = (i + 0.5) * span / count
            cx, cy = (x0 + along, (y0 + y1) / 2) if way == "h" else ((x0 + x1) / 2, y0 + along)
            if band and any(abs(cx - x) < 24 and abs(cy - y) < 24 for x, y in corners):
                continue
            star(draw, cx, cy, min(9, depth / 3), shade(GOLD, 0.95 if i % 2 else 0.8))
    image.save(name_path, "JPEG", quality=90)


def title_picture(path):
    """Bottom left of the title screen. The book movie stands on its upper
    right part and the title movie reaches over its right edge down to 313
    pixels from its top, so those parts are the plain window colour and the
    band lies below them."""
    w, h = 334, 383
    image = Image.new("RGB", (w, h), WINDOW)
    draw = ImageDraw.Draw(image)
    # a gate of stars climbing the left edge and a band along the bottom
    for i in range(8):
        star(draw, 34, 30 + i * 44, 14 if i % 2 == 0 else 10, GOLD if i % 2 == 0 else (0xF6, 0xE3, 0xB4))
    draw.line([(60, 8), (60, h - 70)], fill=shade(GOLD, 0.8), width=2)
    draw.rounded_rectangle([70, 318, w - 8, h - 6], radius=14, fill=shade(WINDOW, 1.2), outline=GOLD, width=2)
    font = ImageFont.truetype(AMIRI, 30)
    text = "اقرأ واكتب وتكلم"
    draw.text(((70 + w - 8) / 2, 338), text, font=font, fill=(0xFB, 0xF3, 0xDA), anchor="mm", direction="rtl")
    small = ImageFont.truetype(DEJAVU, 12)
    draw.text(((70 + w - 8) / 2, 364), "Read, write and speak", font=small, fill=(0xE6, 0xE0, 0xF0), anchor="mm")
    image.save(path, "JPEG", quality=90)


BOARD = (0xBE, 0xB5, 0x45)  # the exercise board's olive field
LIGHT = (0xF4, 0xEE, 0xC8)


def flower(draw, cx, cy, r, petal, heart):
    """A small four-petalled flower with leaves between the petals."""
    for i in range(4):
        angle = math.pi * i / 2 + math.pi / 4
        lx, ly = cx + r * 0.9 * math.cos(angle), cy + r * 0.9 * math.sin(angle)
        draw.ellipse([lx - r * 0.28, ly - r * 0.28, lx + r * 0.28, ly + r * 0.28], fill=shade(BOARD, 0.72))
    for i in range(4):
        angle = math.pi * i / 2
        px, py = cx + r * 0.55 * math.cos(angle), cy + r * 0.55 * math.sin(angle)
        draw.ellipse([px - r * 0.42, py - r * 0.42, px + r * 0.42, py + r * 0.42], fill=petal)
    draw.ellipse([cx - r * 0.3, cy - r * 0.3, cx + r * 0.3, cy + r * 0.3], fill=heart)


def board_picture(path):
    """The exercise board's background: the plain olive field, a thin light
    frame along the edges, small flowers at the corners and edge midpoints."""
    w, h = 624, 484
    image = Image.new("RGB", (w, h), BOARD)
    draw = ImageDraw.Draw(image)
    draw.rectangle([4, 4, w - 5, h - 5], outline=LIGHT, width=1)
    draw.rectangle([7, 7, w - 8, h - 8], outline=shade(LIGHT, 0.9), width=1)
    for x, y in ((12, 12), (w - 13, 12), (12, h - 13), (w - 13, h - 13), (w // 2, 7), (w // 2, h - 8), (7, h // 2),
                 (w - 8, h // 2)):
        flower(draw, x, y, 9, LIGHT, GOLD)
    image.save(path, "JPEG", quality=92)


def speaker(draw, x, y, colour, filled):
    body = [(x + 4, y + 12), (x + 11, y + 12), (x + 19, y + 5), (x + 19, y + 27), (x + 11, y + 20), (x + 4, y + 20)]
    draw.polygon(body, fill=colour if filled else None, outline=colour)
    draw.arc([x + 17, y + 9, x + 25, y + 23], -60, 60, fill=colour, width=2)
    draw.arc([x + 17, y + 4, x + 31, y + 28], -60, 60, fill=colour, width=2)


def pencil(draw, x, y, body, tip, filled):
    shaft = [(x + 6, y + 22), (x + 22, y + 6), (x + 27, y + 11), (x + 11, y + 27)]
    draw.polygon(shaft, fill=body if filled else None, outline=tip)
    draw.polygon([(x + 6, y + 22), (x + 11, y + 27), (x + 3, y + 30)], fill=tip)
    draw.line([(x + 19, y + 9), (x + 24, y + 14)], fill=tip, width=2)


def icons(folder):
    """The page icons, and the plain black variants a printed page gets."""
    for name, printing in (("voice", False), ("voice2", True), ("pen", False), ("pen2", True)):
        image = Image.new("RGB", (32, 32), "white")
        draw = ImageDraw.Draw(image)
        if not printing:
            draw.ellipse([0, 0, 31, 31], fill=(0xF2, 0xEC, 0xFA), outline=PLUM)
        if name.startswith("voice"):
            speaker(draw, 0, 0, (0, 0, 0) if printing else PLUM, True)
        else:
            pencil(draw, 0, 0, (0xFF, 0xFF, 0xFF) if printing else GOLD, (0, 0, 0) if printing else WINE, True)
        image.save(os.path.join(folder, name + ".gif"), "GIF")


def help_window_picture(path):
    """A sketch of the lesson window with its parts named."""
    w, h = 520, 390
    image = Image.new("RGB", (w, h), WINDOW)
    draw = ImageDraw.Draw(image)
    label = ImageFont.truetype(DEJAVU_BOLD, 12)
    draw.rectangle([14, 46, 356, 336], fill=PAPER, outline=GOLD, width=3)
    draw.text((185, 190), "the page", font=label, fill=PLUM, anchor="mm")
    for i in range(6):  # the toolbar
        x = 300 + i * 35
        draw.rounded_rectangle([x, 8, x + 30, 38], radius=6, fill=(0x7A, 0x2A, 0x26) if i == 5 else PLUM, outline=GOLD)
    draw.text((290, 23), "the toolbar", font=label, fill="white", anchor="rm")
    draw.rectangle([372, 70, 506, 336], fill=(0xEE, 0xE8, 0xF7), outline=GOLD, width=2)
    draw.rectangle([392, 92, 486, 170], fill="white", outline=PLUM)
    draw.text((439, 200), "the word", font=label, fill=PLUM, anchor="mm")
    draw.text((439, 216), "card", font=label, fill=PLUM, anchor="mm")
    strip = [(0x0F, 0x5E, 0x3D), (0xFF, 0xFF, 0xFF), (0x80, 0x00, 0x80), (0xFF, 0x00, 0x00)]
    for i, colour in enumerate(strip):  # page 1 on the right
        x = 330 - i * 20
        draw.rectangle([x, 352, x + 14, 366], fill=colour, outline="black")
    draw.text((180, 359), "the page buttons", font=label, fill="white", anchor="mm")
    image.save(path, "PNG")


def course_icon(path):
    """The launcher's icon: the letter ain on a gold star, on the windows' plum."""
    size = 128
    image = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle([4, 4, size - 5, size - 5], radius=22, fill=WINDOW, outline=GOLD, width=4)
    star(draw, size / 2, size / 2, 50, GOLD, DARK_GOLD)
    font = ImageFont.truetype(AMIRI, 64)
    draw.text((size / 2, size / 2 - 4), "ع", font=font, fill=WINE, anchor="mm")
    image.save(path, "PNG")


def main():
    cd = sys.argv[1]
    data, images, help_images = (os.path.join(cd, *p) for p in (("Data",), ("Images",), ("Help", "Images")))
    for folder in (data, images, help_images):
        os.makedirs(folder, exist_ok=True)
    title_picture(os.path.join(data, "title.jpg"))
    frame((627, 528), (33, 25, 594, 503), WINDOW, os.path.join(data, "frame1.jpg"))
    frame((804, 494), (80, 16, 793, 481), WINDOW, os.path.join(data, "frame2.jpg"))
    frame((771, 584), (32, 23, 735, 552), MENU, os.path.join(data, "menu.jpg"), band=False)
    board_picture(os.path.join(data, "Special.jpg"))
    icons(images)
    course_icon(os.path.join(data, "velmor.png"))
    help_window_picture(os.path.join(help_images, "window.png"))


if __name__ == "__main__":
    main()
