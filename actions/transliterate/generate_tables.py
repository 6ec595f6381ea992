"""Writes the transliteration tables from the installed Unidecode data: generate_tables.py OUT.cpp

The layout is described in unidecode.h.
"""
import importlib
import sys
from pathlib import Path

BLOCK_RANGES = [
    (0x00, 0x07), (0x09, 0x18), (0x1D, 0x2A), (0x2C, 0x2C), (0x2E, 0x2E), (0x30, 0x33),
    (0x4E, 0xA4), (0xAC, 0xD7), (0xF9, 0xFF), (0x1D4, 0x1D7), (0x1F1, 0x1F1), (0x1F6, 0x1F6),
]
BLOCK_IDS = [block for first, last in BLOCK_RANGES for block in range(first, last + 1)]
OVERRIDES = {0xBC: " 1/4 "}  # Releases of the data differ here.
MAX_LENGTH = 15

pool = " "  # Offset 0 stays unused, so that the entry 0 can mean "none".
offsets = {}


def entry(code_point, text):
    global pool
    if text is None:
        return 0
    if not text.isascii() or len(text) > MAX_LENGTH:
        sys.exit(f"U+{code_point:04X}: {text!r} is not ASCII of at most {MAX_LENGTH} characters")
    if text not in offsets:
        offsets[text] = len(pool)
        pool += text
    return offsets[text] << 4 | len(text)


def block(number):
    texts = list(importlib.import_module(f"unidecode.x{number:03x}").data)
    texts += [None] * (256 - len(texts))
    return [entry(c, OVERRIDES.get(c, text)) for c, text in enumerate(texts, number * 256)]


def braced(items):
    return "{" + ",".join(map(str, items)) + "}\n"


blocks = [block(number) for number in BLOCK_IDS]
index = [f"unidecodeBlocks[{BLOCK_IDS.index(number)}]" if number in BLOCK_IDS else "nullptr"
         for number in range(BLOCK_IDS[-1] + 1)]

Path(sys.argv[1]).write_text(f"""\
// Generated from the Unidecode data, which is under the GPL, version 2 or later.
#include "actions/transliterate/unidecode.h"

static_assert(maxTransliterationLength == {MAX_LENGTH} && unidecodeIndexSize == {len(index)});
static const std::uint32_t unidecodeBlocks[][256] = {braced(map(braced, blocks))};
const std::uint32_t* const unidecodeIndex[] = {braced(index)};
const char unidecodeTexts[] = {braced(map(ord, pool))};
""")
