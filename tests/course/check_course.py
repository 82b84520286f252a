#!/usr/bin/python3
"""Checks the demo course as the build laid it out: every manifest line
names an enciphered page that exists, each lesson mixes the page kinds and
markers, every page source has one body end tag, fits Windows-1256 and marks
each run of Arabic text with its direction and has a picture in every row
of its word tables, every word link of a page resolves to its word or
sentence file, picture, sound and Turkish definition, shows a card a
learner can read (no word type holding "<", no word link on a wide page,
where the card is hidden, a pair's tail a sentence so that the head's card
and picture stay together), every picture of the
course is a colour picture, and every movie is well-formed SVG with the
buttons its window listens to. Each exercise page parses, as the
courseware's board reads it, to the kind and item count its declaring link
states, with a text in every row, and is a page of a lesson.
Usage: check_course.py SOURCE_COURSE_DIR CD_DIR ZUQ"""
import html.parser
import os
import re
import subprocess
import sys
import tomllib
import xml.etree.ElementTree as ET

from PIL import Image

SVG = "{http://www.w3.org/2000/svg}"
# movie: (viewBox size, the commands its buttons must send)
MOVIES = {
    "Data/fpage.swf": ((521, 241), {"open", "help", "close", "e", "t"}),
    "Data/ilys.swf": ((153, 145), set()),
    "Data/velmor.dll": ((249, 233), set()),
    "Data/but.swf": ((348, 81), {"print", "left", "menu", "right", "menu2", "close"}),
    "Data/New/index.dll": ((793, 525), {"close"}),
    "Data/Exit.dll": ((25, 25), {"Exit"}),
    "Data/pen.dll": ((33, 41), {"answer"}),
}
TOOL_TIPS = ["Print this page", "Next page", "Key", "Previous page", "Table of Contents", "Exit"]
PICTURES = ["Data/title.jpg", "Data/Special.jpg", "Data/frame1.jpg", "Data/frame2.jpg", "Data/menu.jpg",
            "Data/velmor.png", "Help/help.htm",
            "Images/voice.gif", "Images/voice2.gif", "Images/pen.gif", "Images/pen2.gif"]

# Words that lack a file on purpose, so that the card shows what it does then.
NO_PICTURE = {"ismi"}
NO_SOUND = {"ghurfa"}
NO_TRANSLATION = {"ismi"}

faults = []

ARABIC = re.compile("[\u0600-\u06FF]")
VOID = {"area", "base", "br", "col", "hr", "img", "input", "link", "meta", "wbr"}


class DirectionCheck(html.parser.HTMLParser):
    """Collects the Arabic text that no element marks as right-to-left
    (dir="rtl" or lang="ar" on it or on an element around it): the browser's
    bidirectional layout would otherwise put its punctuation at the wrong end."""

    def __init__(self):
        super().__init__()
        self.open = []  # (tag, whether it marks Arabic)
        self.unmarked = []

    def handle_starttag(self, tag, attrs):
        if tag in VOID:
            return
        attrs = dict(attrs)
        marks = (attrs.get("dir") or "").lower() == "rtl" or (attrs.get("lang") or "").lower().startswith("ar")
        self.open.append((tag, marks))

    def handle_endtag(self, tag):
        for i in range(len(self.open) - 1, -1, -1):
            if self.open[i][0] == tag:
                del self.open[i:]
                return

    def handle_data(self, data):
        if ARABIC.search(data) and not any(marks for _, marks in self.open):
            self.unmarked.append(data.strip())


def fault(text):
    faults.append(text)


def check_pages(src, cd):
    for name in sorted(os.listdir(os.path.join(src, "pages"))):
        if not name.endswith(".htm"):
            continue
        text = open(os.path.join(src, "pages", name), encoding="utf-8").read()
        if text.lower().count("</body>") != 1:
            fault(f"{name}: not exactly one </body>")
        try:
            text.encode("cp1256")
        except UnicodeEncodeError as e:
            fault(f"{name}: {text[e.start]!r} is not in Windows-1256")
        direction = DirectionCheck()
        direction.feed(text)
        for run in direction.unmarked:
            fault(f"{name}: Arabic without dir=\"rtl\" or lang=\"ar\": {run!r}")
        for table in re.findall(r'<table class="words">(.*?)</table>', text, re.S):
            for row in re.findall(r"<tr>(.*?)</tr>", table, re.S):
                if not re.match(r"<td><img ", row):
                    fault(f"{name}: a word row without a picture: {row[:60]!r}")
        for picture in re.findall(r'src="\.\./([^"]+)"', text):
            if not os.path.exists(os.path.join(cd, picture)):
                fault(f"{name}: no picture {picture}")
        if not os.path.exists(os.path.join(cd, "M1", name[:-4] + ".s")):
            fault(f"{name}: not enciphered into M1")


def check_colour(cd):
    """A colour picture has a fair share of clearly coloured pixels; a grey
    outline on white has next to none."""
    folder = os.path.join(cd, "Images")
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".jpg"):
            continue
        pixels = list(Image.open(os.path.join(folder, name)).convert("HSV").getdata())
        coloured = sum(1 for _, s, v in pixels if s > 80 and v > 60)
        if coloured < len(pixels) // 20:
            fault(f"Images/{name}: not a colour picture")


def check_lessons(src, cd):
    index = open(os.path.join(src, "pages", "Engindex.htm"), encoding="utf-8").read()
    lessons = [int(n) for n in re.findall(r'href="le(\d+)"', index)]
    if len(lessons) < 3:
        fault("Engindex.htm: fewer than three lessons")
    titles = open(os.path.join(cd, "Data", "Eng.inf"), encoding="cp1252").read()
    for n in lessons:
        path = os.path.join(cd, "Data", "L1", f"{n}.inf")
        if not os.path.exists(path):
            fault(f"lesson {n}: no manifest")
            continue
        if f"Lesson{n}=" not in titles:
            fault(f"lesson {n}: no title in Eng.inf")
        raw = open(path, "rb").read()
        if raw.count(b"\n") != raw.count(b"\r\n"):
            fault(f"lesson {n}: manifest lines do not end in CR LF")
        lines = [line.strip() for line in raw.decode("ascii").split("\r\n") if line.strip()]
        if not 3 <= len(lines) <= 5:
            fault(f"lesson {n}: {len(lines)} pages")
        kinds = {line[-1] for line in lines}
        paths = [line[:-2].lower() for line in lines]
        if kinds != {"1", "2"}:
            fault(f"lesson {n}: page kinds {sorted(kinds)}, not both 1 and 2")
        if not any("_n" in p for p in paths) or not any("_q" in p for p in paths):
            fault(f"lesson {n}: no _n page or no _q page")
        for p in paths:
            # relative to the media root, which is the CD folder; names match without regard to case
            parts = p.strip("\\").split("\\")
            if parts[0].lower() != "m1" or not os.path.exists(os.path.join(cd, "M1", parts[-1])):
                fault(f"lesson {n}: {p} is not an enciphered page in m1")


def word_name(name, page):
    """The base name and sentence flag of a link name on a page, as the card loader works them out."""
    if "_q" in page.lower() and name[:2].lower() != "s_":
        name = "s_" + name
    if name.startswith("ss_"):
        name = name[1:]
    if name[:2].lower() == "s_":
        return name[2:], True
    return name, False


def read_lines(path):
    raw = open(path, "rb").read()
    if raw.count(b"\n") != raw.count(b"\r\n"):
        fault(f"{path}: lines do not end in CR LF")
    return raw.decode("cp1256").split("\r\n")


def check_link(cd, page, name, seen):
    if name[:3].lower() in ("_m_", "_j_", "_c_") and len(name) > 3:
        return  # an exercise board
    base, sentence = word_name(name, page)
    exp = os.path.join(cd, "Exp", base)
    if not os.path.isfile(exp):
        fault(f"{page}: {name}: no word file Exp/{base}")
        return
    lines = read_lines(exp)
    if len(lines) < 2 or lines[0] != "[ZuQ]":
        fault(f"{page}: {name}: Exp/{base} has no [ZuQ] header and fields")
        return
    fields = lines[1].split(";")
    if not os.path.isfile(os.path.join(cd, "Sounds", base + ".wav")) and base not in NO_SOUND:
        fault(f"{page}: {name}: no sound Sounds/{base}.wav")
    if sentence:
        seen["sentence"] = True
        if len(fields) < 5 or not fields[4]:
            fault(f"{page}: {name}: sentence Exp/{base} has no translation in field 4")
        return
    if len(fields) != 12:
        fault(f"{page}: {name}: Exp/{base} has {len(fields)} fields, not 12")
        return
    if page in seen["wide"]:
        fault(f"{page}: {name}: a word link on a wide page, where the card is hidden")
    seen["kinds"].add(fields[11])
    if "<" in fields[1]:
        fault(f"{page}: {name}: Exp/{base} has a word type holding '<', which leaves the card empty")
    seen["words"].add(base)
    if not os.path.isfile(os.path.join(cd, "Images", base + ".jpg")) and base not in NO_PICTURE:
        fault(f"{page}: {name}: no picture Images/{base}.jpg")
    tur = os.path.join(cd, "Tur", base)
    if os.path.isfile(tur):
        if len(read_lines(tur)) < 2:
            fault(f"{page}: {name}: Tur/{base} has no second line")
    elif base not in NO_TRANSLATION:
        fault(f"{page}: {name}: no Turkish definition Tur/{base}")


def check_words(src, cd):
    course = tomllib.load(open(os.path.join(src, "course.toml"), "rb"))
    wide = {p["page"] for lesson in course["lessons"] for p in lesson["pages"] if p["kind"] == 1}
    seen = {"kinds": set(), "words": set(), "sentence": False, "pair": False, "wide": wide}
    for name in sorted(os.listdir(os.path.join(src, "pages"))):
        if name == "Engindex.htm":
            continue
        text = open(os.path.join(src, "pages", name), encoding="utf-8").read()
        for link in re.findall(r'<a class="w" href="([^"]*)"', text):
            if ";" in link:
                seen["pair"] = True
                head, tail = link.split(";", 1)
                check_link(cd, name, head.strip(" "), seen)
                check_link(cd, name, tail.strip(" "), seen)
                if not word_name(tail.strip(" "), name)[1]:
                    fault(f"{name}: {link}: the tail is a word, whose card would replace the head's beside "
                          "the head's picture")
            else:
                check_link(cd, name, link, seen)
    if not {"0", "1", "2", "3"} <= seen["kinds"]:
        fault(f"word links: kind codes {sorted(seen['kinds'])}, not every one of 0 to 3")
    for what, there in (("a sentence on a _q page", seen["sentence"]),
                        ("a pair link", seen["pair"]), ("a word without picture", NO_PICTURE & seen["words"]),
                        ("a word without sound", NO_SOUND & seen["words"])):
        if not there:
            fault(f"word links: no {what}")
    if not os.path.isfile(os.path.join(cd, "Data", "E")):
        fault("no pack archive Data/E of the word files")


def check_movies(cd):
    for movie, ((width, height), commands) in MOVIES.items():
        try:
            root = ET.parse(os.path.join(cd, movie)).getroot()
        except (OSError, ET.ParseError) as e:
            fault(f"{movie}: {e}")
            continue
        box = [float(v) for v in root.get("viewBox", "").split()]
        if box[2:] != [width, height]:
            fault(f"{movie}: viewBox {box}, not {width} x {height}")
        buttons = {}
        for element in root.iter():
            if element.tag in (SVG + "animate", SVG + "animateMotion", SVG + "set"):
                fault(f"{movie}: {element.tag[len(SVG):]} does not play")
            id_ = element.get("id", "")
            if id_.startswith("fscommand-"):
                if id_ in buttons:
                    fault(f"{movie}: {id_} twice")
                buttons[id_[len("fscommand-"):]] = element
        missing = commands - buttons.keys()
        if missing:
            fault(f"{movie}: no button for {sorted(missing)}")
        if movie.endswith("index.dll") and set(buttons) != {"close"}:
            fault(f"{movie}: buttons {sorted(buttons)}, only close wanted")
        if movie.endswith("but.swf"):
            order = [b for b in buttons if b in commands]
            if order != ["print", "left", "menu", "right", "menu2", "close"]:
                fault(f"{movie}: buttons in the order {order}")
            for command, tip in zip(order, TOOL_TIPS):
                title = buttons[command].find(SVG + "title")
                if title is None or title.text != tip:
                    fault(f"{movie}: {command} has not the tool tip {tip!r}")


KINDS = {"_j_": 1, "_m_": 2, "_c_": 3}
FORM_KINDS = {"matching": 1, "truefalse": 2, "ordering": 3}


def check_exercises(src, cd, zuq):
    listed = set()
    for manifest in os.listdir(os.path.join(cd, "Data", "L1")):
        for line in open(os.path.join(cd, "Data", "L1", manifest), "rb").read().decode("ascii").split("\r\n"):
            if line.strip():
                listed.add(line.strip()[:-2].split("\\")[-1].lower())
    kinds = set()
    for name in sorted(os.listdir(os.path.join(src, "pages"))):
        text = open(os.path.join(src, "pages", name), encoding="utf-8").read()
        declared = re.search(r'<a [^>]*href="(_[jmc]_)(\d+)"', text, re.IGNORECASE)
        if declared:
            kind, count = KINDS[declared.group(1).lower()], int(declared.group(2))
        elif "<!-- exercise -->" in text:
            # the exercise in its short form, which the build turns into the anchors
            with open(os.path.join(src, "pages", name[:-4] + ".exercise.toml"), "rb") as form:
                exercise = tomllib.load(form)
            kind, count = FORM_KINDS[exercise["kind"]], len(exercise["items"])
        else:
            continue
        kinds.add(kind)
        if name[:-4].lower() + ".s" not in listed:
            fault(f"{name}: an exercise page that no lesson lists")
        run = subprocess.run([zuq, "exercise", "--app", cd, name], capture_output=True, text=True)
        board = dict(line.split("=", 1) for line in run.stdout.splitlines() if "=" in line)
        if run.returncode != 0 or board.get("Kind") != str(kind) or board.get("ItemCount") != str(count) \
                or board.get("Rows") != str(count):
            fault(f"{name}: the board reads kind {board.get('Kind')} with {board.get('ItemCount')} items "
                  f"and {board.get('Rows')} rows, not kind {kind} with {count}: {run.stderr.strip()}")
            continue
        texts = ["lLeft"] + (["lRight"] if kind == 1 else [])
        for r in range(count):
            for element in texts:
                if not board.get(f"{element}{r}.Caption", "").strip() or board[f"{element}{r}.Caption"] == "32":
                    fault(f"{name}: row {r} has no {element} text")
    if kinds != set(KINDS.values()):
        fault(f"exercise pages of the kinds {sorted(kinds)}, not one of each")


def main():
    src, cd, zuq = sys.argv[1], sys.argv[2], sys.argv[3]
    check_pages(src, cd)
    check_lessons(src, cd)
    check_colour(cd)
    check_words(src, cd)
    check_exercises(src, cd, zuq)
    check_movies(cd)
    for picture in PICTURES:
        if not os.path.exists(os.path.join(cd, picture)):
            fault(f"no {picture}")
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
