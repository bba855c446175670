#!/usr/bin/env python3
"""The printed index as a PDF, read back as a reader would: pdftotext finds every entry of the text form
(`mrv-tool index --by KIND`) in the PDF's text, in the same order, column by column; pdfinfo counts the
pages and the bookmarks (one for each initial of the surname index, one for each heading otherwise).

usage: check-index-pdf.py MRV_TOOL REGISTER WORK KIND MAX_PAGES
Prints one line a check and "N passed, M failed"."""
import html
import re
import subprocess
import sys
import unicodedata

tool, register, work, kind, max_pages = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5])
passed = failed = 0


def check(ok, what, why=""):
    global passed, failed
    if ok:
        passed += 1
        print("ok    " + what)
    else:
        failed += 1
        print("FAIL  " + what + (": " + why if why else ""))


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


pdf = f"{work}/index-{kind}.pdf"
text = run(tool, "index", "--by", kind, "--file", register, "--locale", "en_US")
run(tool, "index", "--by", kind, "--file", register, "--locale", "en_US", "--pdf", pdf)

# What each entry reads as: its words joined by single spaces (tabs and blanks alike).
wanted = []
for line in text.splitlines():
    wanted.append(" ".join(line[2:].split()) if line.startswith("# ") else " ".join(line.split()))

# The words of every page with where they stand; a page's lines, column by column, top to bottom.
bbox = run("pdftotext", "-bbox", pdf, "-")
found = []
pages = re.findall(r'<page width="([0-9.]+)" height="([0-9.]+)">(.*?)</page>', bbox, re.S)
for number, (width, height, body) in enumerate(pages):
    if number == 0:
        continue  # the title page
    words = [(float(x0), float(y0), html.unescape(w)) for x0, y0, w in
             re.findall(r'<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="[0-9.]+">(.*?)</word>', body)]
    head_bottom = 56  # the running head and its rule
    foot_top = float(height) - 48
    body_words = [w for w in words if head_bottom < w[1] < foot_top]
    for column in (0, 1):
        in_column = [w for w in body_words if (w[0] >= float(width) / 2) == bool(column)]
        lines = {}
        for x, y, word in in_column:
            lines.setdefault(round(y), []).append((x, word))
        previous_left = None
        for y in sorted(lines):
            parts = sorted(lines[y])
            line = " ".join(word for _, word in parts)
            if line.endswith(" (continued)"):
                continue
            # A line that starts further right continues the name above it.
            left = parts[0][0]
            if found and previous_left is not None and left > previous_left + 5 and not re.search(r"\d+/\d+/\d+$", line):
                found[-1] += " " + line
                continue
            found.append(line)
            previous_left = left

def order_of(line):
    """An entry whose name was wrapped has its year and place at the end of its first line."""
    m = re.match(r"(.*?) (\S+ \S+/\S+/\S+)( .*)?$", line)
    return (m.group(1) + (m.group(3) or "") + " " + m.group(2)) if m else line

found = [order_of(line) for line in found]
check(len(found) == len(wanted), f"{kind}: the PDF holds {len(found)} entries and headings, the text {len(wanted)}")
mismatch = next((i for i, (a, b) in enumerate(zip(found, wanted)) if a != b), None)
check(mismatch is None, f"{kind}: every entry in the text's order",
      f"entry {mismatch + 1}: PDF {found[mismatch]!r}, text {wanted[mismatch]!r}" if mismatch is not None else "")

info = run("pdfinfo", pdf)
page_count = int(re.search(r"Pages:\s+(\d+)", info).group(1))
check(page_count < max_pages, f"{kind}: {page_count} pages, fewer than {max_pages}")
dests = [line for line in run("pdfinfo", "-dests", pdf).splitlines()[1:] if line.strip()]
def initial(name):
    """The surname's first letter as search folding has it ("Øberg" under O), or # for none."""
    folded = "".join(c for c in unicodedata.normalize("NFKD", name.casefold()) if unicodedata.category(c) != "Mn")
    folded = folded.translate(str.maketrans({"æ": "ae", "œ": "oe", "ø": "o", "ł": "l", "đ": "d", "ð": "d", "þ": "th", "ı": "i"}))
    return folded[0].upper() if folded[:1] and "a" <= folded[0] <= "z" else "#"


if kind == "surname":
    names = run(tool, "records", "--order", "name", "--file", register, "--locale", "en_US").splitlines()
    initials = {initial(line.split("\t")[4].strip()) for line in names}
    check(len(dests) == len(initials), f"{kind}: {len(dests)} bookmarks, one for each of {len(initials)} initials")
else:
    headings = sum(1 for line in text.splitlines() if line.startswith("# "))
    check(len(dests) == headings, f"{kind}: {len(dests)} bookmarks, one for each of {headings} headings")
title = run("pdftotext", "-f", "1", "-l", "1", pdf, "-")
records = sum(1 for line in text.splitlines() if not line.startswith("# "))
check(f"{records} records" in title, f"{kind}: the title page counts {records} records")
print(f"{passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
