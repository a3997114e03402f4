#!/usr/bin/env python3
"""Draws the built-in logo pictures into resources/logos/.

Each picture is written in the device's picture data format: the width, the
height, then the pixels row by row, sixteen to a word, highest bit first, as
"0x0000" words. Rows are not padded. Run from anywhere; the files are
rewritten in place and compiled into the program by CMake.
"""
import os

# A 5 x 7 bitmap font: one string of five pixels per row, "#" lit.
FONT = {
    "A": [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "B": ["#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "],
    "C": [" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"],
    "D": ["#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "],
    "E": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    "F": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "],
    "G": [" ####", "#    ", "#    ", "#  ##", "#   #", "#   #", " ####"],
    "H": ["#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "I": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"],
    "J": ["  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "],
    "K": ["#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"],
    "L": ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    "M": ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    "N": ["#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"],
    "O": [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "P": ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
    "Q": [" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"],
    "R": ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    "S": [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    "T": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    "U": ["#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "V": ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
    "W": ["#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"],
    "X": ["#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"],
    "Y": ["#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "],
    "Z": ["#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"],
    "0": [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    "1": ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "2": [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    "3": ["#### ", "    #", "    #", " ### ", "    #", "    #", "#### "],
    "4": ["   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "],
    "5": ["#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "],
    "6": [" ### ", "#    ", "#    ", "#### ", "#   #", "#   #", " ### "],
    "7": ["#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "],
    "8": [" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "],
    "9": [" ### ", "#   #", "#   #", " ####", "    #", "    #", " ### "],
    " ": ["     "] * 7,
}

GLYPH_W, GLYPH_H, GAP = 5, 7, 1


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[0] * width for _ in range(height)]

    def set(self, x, y, on=1):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = on

    def rect(self, x0, y0, x1, y1):
        for x in range(x0, x1 + 1):
            self.set(x, y0)
            self.set(x, y1)
        for y in range(y0, y1 + 1):
            self.set(x0, y)
            self.set(x1, y)

    def hline(self, x0, x1, y):
        for x in range(x0, x1 + 1):
            self.set(x, y)

    def circle(self, cx, cy, r):
        # Midpoint circle.
        x, y, err = r, 0, 1 - r
        while x >= y:
            for dx, dy in ((x, y), (y, x), (-y, x), (-x, y), (-x, -y), (-y, -x), (y, -x), (x, -y)):
                self.set(cx + dx, cy + dy)
            y += 1
            if err < 0:
                err += 2 * y + 1
            else:
                x -= 1
                err += 2 * (y - x) + 1

    def crosshair(self, cx, cy, r):
        self.circle(cx, cy, r)
        for d in range(r - 2, r + 3):
            self.set(cx + d, cy)
            self.set(cx - d, cy)
            self.set(cx, cy + d)
            self.set(cx, cy - d)
        self.set(cx, cy)

    def text_width(self, text, scale):
        return len(text) * (GLYPH_W + GAP) * scale - GAP * scale

    def text(self, text, y, scale, x=None):
        if x is None:
            x = (self.width - self.text_width(text, scale)) // 2
        for ch in text:
            glyph = FONT[ch]
            for gy, row in enumerate(glyph):
                for gx, cell in enumerate(row):
                    if cell == "#":
                        for sy in range(scale):
                            for sx in range(scale):
                                self.set(x + gx * scale + sx, y + gy * scale + sy)
            x += (GLYPH_W + GAP) * scale
        return y + GLYPH_H * scale

    def words(self):
        bits = [b for row in self.px for b in row]
        bits += [0] * (-len(bits) % 16)
        return [int("".join(map(str, bits[i:i + 16])), 2) for i in range(0, len(bits), 16)]

    def data_lines(self, per_line=16):
        words = ["0x%04X" % w for w in self.words()]
        lines = ["%d,%d," % (self.width, self.height)]
        for i in range(0, len(words), per_line):
            chunk = words[i:i + per_line]
            last = i + per_line >= len(words)
            lines.append(",".join(chunk) + ("" if last else ","))
        return lines


def framed(width, height):
    c = Canvas(width, height)
    c.rect(0, 0, width - 1, height - 1)
    c.rect(2, 2, width - 3, height - 3)
    return c


def kesto():
    c = framed(128, 49)
    c.text("KESTO", 7, 3)
    c.hline(20, 107, 32)
    c.text("ADAPTER", 36, 1)
    return c


def ww2():
    c = framed(128, 56)
    c.text("WW2", 8, 4)
    c.hline(12, 115, 40)
    c.text("WORLD WAR 2", 44, 1)
    return c


def fortnite():
    c = framed(128, 56)
    c.text("FORTNITE", 10, 2)
    c.crosshair(64, 40, 9)
    return c


def rainbowsix():
    c = framed(128, 46)
    c.text("RAINBOWSIX", 8, 2)
    c.hline(10, 117, 26)
    c.text("SIEGE", 31, 1)
    return c


def warzone():
    c = framed(127, 52)
    c.text("WARZONE", 8, 2)
    c.crosshair(63, 36, 9)
    return c


def division2():
    c = framed(128, 64)
    c.text("THE", 6, 1)
    c.text("DIVISION2", 16, 2)
    c.circle(64, 46, 11)
    c.circle(64, 46, 6)
    c.set(64, 46)
    return c


def morwick():
    c = framed(128, 64)
    c.text("MORWICK", 10, 2)
    c.hline(14, 113, 28)
    c.text("SCRIPTS", 33, 1)
    c.text("FOR KESTO", 45, 1)
    return c


def pubg():
    c = framed(96, 64)
    c.text("PUBG", 8, 3)
    c.crosshair(48, 46, 10)
    return c


def apex():
    c = framed(94, 61)
    c.text("APEX", 7, 3)
    c.text("LEGENDS", 33, 1)
    # A small peak under the name.
    for i in range(12):
        c.set(47 - i, 55 - i // 2)
        c.set(47 + i, 55 - i // 2)
    return c


def rust():
    c = framed(127, 34)
    c.text("RUST", 7, 3)
    return c


def vanguard():
    c = framed(128, 27)
    c.text("VANGUARD", 7, 2)
    return c


PICTURES = [
    ("kesto.txt", kesto),
    ("ww2.txt", ww2),
    ("fortnite.txt", fortnite),
    ("rainbowsix.txt", rainbowsix),
    ("warzone.txt", warzone),
    ("division2.txt", division2),
    ("morwick.txt", morwick),
    ("pubg.txt", pubg),
    ("apex.txt", apex),
    ("rust.txt", rust),
    ("vanguard.txt", vanguard),
]


def main():
    out_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "logos")
    os.makedirs(out_dir, exist_ok=True)
    for name, draw in PICTURES:
        canvas = draw()
        with open(os.path.join(out_dir, name), "w", newline="\n") as f:
            f.write("\n".join(canvas.data_lines()) + "\n")


if __name__ == "__main__":
    main()
