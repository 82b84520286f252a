#!/usr/bin/python3
"""Builds the course fonts from free Arabic fonts.

"course" mode writes an 8-bit course font (a01 ... a08): character U+F000 + k
draws the glyph that the shaper's font code k stands for (U+0020 and U+F020
the space). Each code's glyph is copied from the source font: a letter form is
the source's own init/medi/fina substitution of the base letter, as a shaping
engine would choose it; the lam-alef ligatures are the source's required
ligature (or its presentation-form glyph); the lam-lam-heh group is its three
joining forms side by side; vowel marks have no advance and sit over the
glyph that follows them, because the text arrives in visual order.
Beside the font it writes FONT.glyphs: the source font's path, then for each
code the source glyphs it was made of, left to right, so that tests can check
the choice against an independent shaper.

"rename" mode copies a font under a new family name.
"""
import argparse
import statistics
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import _g_l_y_f
import logging

from fontTools.subset import Options, Subsetter

PUA = 0xF000

# Font code -> what it draws: ("form", letter, form), ("char", code point),
# ("mark", code points...), ("lig", lam-alef presentation form),
# ("group", (letter, form) left to right).
def letter(u, isolated, initial, medial, final):
    forms = {}
    for code, form in ((isolated, "isol"), (initial, "init"), (medial, "medi"), (final, "fina")):
        forms.setdefault(code, ("form", u, form))
    return forms


def right_joining(u, isolated, final):
    return {isolated: ("form", u, "isol"), final: ("form", u, "fina")}


def course_layout():
    layout = {32: ("char", 0x20)}
    dual = [
        (0x0637, 118, 120, 121, 119),  # tah
        (0x0638, 122, 124, 125, 123),  # zah
        (0x0643, 233, 235, 145, 234),  # kaf
        (0x062C, 82, 84, 85, 83),      # jeem
        (0x0634, 106, 108, 109, 107),  # sheen
        (0x064A, 166, 168, 169, 167),  # yeh
        (0x062B, 78, 80, 81, 79),      # theh
        (0x0628, 68, 70, 71, 69),      # beh
        (0x0644, 146, 148, 149, 147),  # lam
        (0x0647, 251, 160, 161, 252),  # heh
        (0x062A, 74, 76, 77, 75),      # teh
        (0x0646, 154, 156, 238, 155),  # noon
        (0x0645, 150, 152, 153, 151),  # meem
        (0x062E, 90, 92, 93, 91),      # khah
        (0x062D, 86, 88, 89, 87),      # hah
        (0x0636, 114, 116, 117, 115),  # dad
        (0x0642, 138, 140, 232, 139),  # qaf
        (0x0633, 102, 104, 105, 103),  # seen
        (0x0641, 134, 136, 137, 135),  # feh
        (0x0639, 126, 128, 231, 127),  # ain
        (0x0635, 110, 112, 113, 111),  # sad
        (0x063A, 130, 132, 133, 131),  # ghain
        (0x0626, 62, 64, 65, 63),      # yeh with hamza above
    ]
    for row in dual:
        layout.update(letter(*row))
    right = [
        (0x0648, 162, 163),  # waw
        (0x0632, 100, 101),  # zain
        (0x0623, 226, 199),  # alef with hamza above (final 57 after the digit pass)
        (0x0622, 196, 197),  # alef with madda above (54, 55)
        (0x0625, 60, 61),    # alef with hamza below
        (0x062F, 94, 95),    # dal
        (0x0630, 96, 97),    # thal
        (0x0624, 58, 59),    # waw with hamza above
        (0x0627, 66, 67),    # alef
        (0x0629, 72, 73),    # teh marbuta
        (0x0649, 164, 165),  # alef maksura
        (0x0631, 98, 99),    # reh
    ]
    for row in right:
        layout.update(right_joining(*row))
    layout[244] = ("char", 0x0621)  # hamza
    layout[180] = ("form", 0x0640, "medi")  # tatweel, which stands between letters
    # Lam-alef ligatures, isolated and final: plain (keys b, G and the
    # pre-pass), with hamza above (the post-pass's 172), with madda (key B),
    # with hamza below (code 141).
    for iso, lig in ((176, 0xFEFB), (172, 0xFEF7), (170, 0xFEF5), (174, 0xFEF9)):
        layout[iso] = ("lig", lig)
        layout[iso + 1] = ("lig", lig + 1)
    layout[39] = ("group", ((0x0647, "fina"), (0x0644, "medi"), (0x0644, "init")))  # lam, lam, heh
    marks = {182: 0x064E, 239: 0x064F, 188: 0x0650, 184: 0x0652, 187: 0x0651, 185: 0x064B, 186: 0x064C, 189: 0x064D}
    for code, u in marks.items():
        layout[code] = ("mark", (u,))
    layout[203] = ("mark", (0x0651, 0x064D))  # shadda over kasratan
    for d in range(10):
        layout[48 + d] = ("char", 0x30 + d)
    punctuation = {
        41: 0x21, 192: 0x22, 221: 0x24, 220: 0x25, 47: 0x2D, 191: 0x3A, 46: 0x2C, 190: 0x3D, 40: 0x2E,
        44: 0x061F, 42: 0x060C, 222: 0x5E,
        # Keys "(" and ")" draw as they look; so do the mirrored angle
        # brackets of right-to-left text: code-page "<" (key "{") shows ">".
        193: 0x28, 194: 0x29, 35: 0x3E, 36: 0x3C,
    }
    for code, u in punctuation.items():
        layout[code] = ("char", u)
    return layout


class Source:
    def __init__(self, path):
        self.font = TTFont(path)
        if "glyf" not in self.font:
            sys.exit(f"{path}: only TrueType outlines are supported")
        self.cmap = self.font.getBestCmap()
        self.glyf = self.font["glyf"]
        self.hmtx = self.font["hmtx"]

    def glyph_of(self, u):
        """The glyph of a character in Arabic text: its cmap glyph after the
        font's local forms for Arabic (some fonts draw Arabic-Indic digits)."""
        name = self.cmap.get(u)
        if name is None:
            sys.exit(f"the source font has no glyph for U+{u:04X}")
        return self.substitute(name, "locl")

    def _lookups(self, tag):
        if "GSUB" not in self.font:
            return []
        table = self.font["GSUB"].table
        scripts = {s.ScriptTag: s.Script for s in table.ScriptList.ScriptRecord}
        script = scripts.get("arab") or scripts.get("DFLT")
        if script is None or script.DefaultLangSys is None:
            return []
        indices = []
        for fi in script.DefaultLangSys.FeatureIndex:
            record = table.FeatureList.FeatureRecord[fi]
            if record.FeatureTag == tag:
                indices += record.Feature.LookupListIndex
        return [table.LookupList.Lookup[i] for i in sorted(set(indices))]

    @staticmethod
    def _subtables(lookup):
        for st in lookup.SubTable:
            yield (st.ExtSubTable.LookupType, st.ExtSubTable) if lookup.LookupType == 7 else (lookup.LookupType, st)

    def substitute(self, glyph, tag):
        """The glyph after the feature's single substitutions, as a shaper applies them."""
        for lookup in self._lookups(tag):
            for kind, st in self._subtables(lookup):
                if kind == 1 and glyph in st.mapping:
                    glyph = st.mapping[glyph]
                    break
                if kind == 2 and glyph in st.mapping and len(st.mapping[glyph]) == 1:
                    glyph = st.mapping[glyph][0]
                    break
        return glyph

    def form(self, u, form):
        """A letter in one of its joining forms, after the required
        substitutions that a shaper applies to every glyph (Amiri's tatweel)."""
        return self.substitute(self.substitute(self.glyph_of(u), form), "rlig")

    def ligature(self, components):
        for lookup in self._lookups("rlig"):
            for kind, st in self._subtables(lookup):
                if kind != 4:
                    continue
                for lig in st.ligatures.get(components[0], []):
                    if lig.Component == components[1:]:
                        return lig.LigGlyph
        return None

    def advance(self, name):
        return self.hmtx[name][0]

    def bounds(self, name):
        g = self.glyf[name]
        g.recalcBounds(self.glyf)
        return (g.xMin, g.xMax) if g.numberOfContours else (0, 0)


LAM_ALEF = {  # presentation form -> (alef, lam form, alef form)
    0xFEFB: (0x0627, "init", "fina"), 0xFEFC: (0x0627, "medi", "fina"),
    0xFEF7: (0x0623, "init", "fina"), 0xFEF8: (0x0623, "medi", "fina"),
    0xFEF5: (0x0622, "init", "fina"), 0xFEF6: (0x0622, "medi", "fina"),
    0xFEF9: (0x0625, "init", "fina"), 0xFEFA: (0x0625, "medi", "fina"),
}


def resolve(source, what):
    """(source glyphs left to right, is a mark) for one layout entry."""
    kind = what[0]
    if kind == "char":
        return [source.glyph_of(what[1])], False
    if kind == "form":
        _, u, form = what
        return [source.form(u, form)], False
    if kind == "group":
        return [source.form(u, form) for u, form in what[1]], False
    if kind == "mark":
        return [source.glyph_of(u) for u in what[1]], True
    if kind == "lig":
        alef, lam_form, alef_form = LAM_ALEF[what[1]]
        lam = source.form(0x0644, lam_form)
        found = source.ligature([lam, source.form(alef, alef_form)])
        if found:
            return [found], False
        name = source.cmap.get(what[1])
        if name is None:
            sys.exit(f"the source font has no lam-alef ligature U+{what[1]:04X}")
        g = source.glyf[name]
        if g.isComposite():
            # A ligature drawn as its two joined letters (Amiri): those are the glyphs.
            return [c.glyphName for c in sorted(g.components, key=lambda c: c.x)], False
        return [name], False
    raise ValueError(kind)


def composite(components):
    g = _g_l_y_f.Glyph()
    g.numberOfContours = -1
    g.components = []
    for name, x in components:
        c = _g_l_y_f.GlyphComponent()
        c.glyphName, c.x, c.y, c.flags = name, int(round(x)), 0, 0x4  # ROUND_XY_TO_GRID
        g.components.append(c)
    return g


def set_names(font, family, style):
    name = font["name"]
    full = family if style == "Regular" else f"{family} {style}"
    ps = f"{family}-{style.replace(' ', '')}"
    for nid in (1, 2, 3, 4, 6, 16, 17, 18, 21, 22):
        name.removeNames(nameID=nid)
    for nid, text in ((1, family), (2, style), (3, f"Quenlory:{ps}"), (4, full), (6, ps)):
        name.setName(text, nid, 3, 1, 0x409)
        name.setName(text, nid, 1, 0, 0)


def build_course_font(source_path, out, family, glyph_list_out):
    source = Source(source_path)
    font = source.font
    layout = course_layout()
    resolved = {code: resolve(source, what) for code, what in layout.items()}
    # Marks sit over the middle of an ordinary letter that follows them.
    letters = [source.advance(gs[0]) for code, (gs, is_mark) in resolved.items() if not is_mark and code != 32]
    centre = statistics.median(letters) / 2

    order = font.getGlyphOrder()
    space = source.cmap[0x20]
    keep = [".notdef", space]
    cmap = {0x20: space}
    lines = []
    for code in sorted(resolved):
        glyphs, is_mark = resolved[code]
        lines.append(f"{code}\t{' '.join(glyphs)}")
        if code == 32:
            cmap[PUA + 32] = glyphs[0]
            continue
        new = f"code{code:03d}"
        parts, x = [], 0
        for g in glyphs:
            if is_mark:
                lo, hi = source.bounds(g)
                parts.append((g, centre - (lo + hi) / 2))
            else:
                parts.append((g, x))
                x += source.advance(g)
        glyph = composite(parts)
        source.glyf.glyphs[new] = glyph
        order.append(new)
        glyph.recalcBounds(source.glyf)
        source.hmtx[new] = (0 if is_mark else x, glyph.xMin)
        cmap[PUA + code] = new
        keep.append(new)
    font.setGlyphOrder(order)
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap = dict(cmap)
    font["cmap"].tables = [t for t in font["cmap"].tables if t.isUnicode() and t.format in (4, 12)]

    options = Options()
    options.layout_features = []
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "JSTF", "MATH", "kern"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.hinting = False
    options.glyph_names = True
    options.recalc_bounds = True
    options.prune_unicode_ranges = False
    subsetter = Subsetter(options)
    subsetter.populate(glyphs=keep, unicodes=list(cmap))
    subsetter.subset(font)
    style = font["name"].getDebugName(2) or "Regular"
    set_names(font, family, style)
    font.save(out)
    with open(glyph_list_out, "w", encoding="ascii") as f:
        f.write(f"source\t{source_path}\n")
        f.write("# font code\tsource glyphs, left to right\n")
        f.write("\n".join(lines) + "\n")


def rename_font(source_path, out, family, style):
    font = TTFont(source_path)
    set_names(font, family, style or font["name"].getDebugName(2) or "Regular")
    font.save(out)


def main():
    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("mode", choices=["course", "rename"])
    p.add_argument("source")
    p.add_argument("out")
    p.add_argument("--family", required=True)
    p.add_argument("--style")
    p.add_argument("--glyphs", help="course mode: where the list of source glyphs goes")
    a = p.parse_args()
    if a.mode == "course":
        build_course_font(a.source, a.out, a.family, a.glyphs or a.out.rsplit(".", 1)[0] + ".glyphs")
    else:
        rename_font(a.source, a.out, a.family, a.style)


if __name__ == "__main__":
    main()
