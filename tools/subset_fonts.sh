#!/usr/bin/env bash
# Makes the built-in fonts (src/draw/fonts) from the full DejaVu files: only the characters
# the program can draw in them (Latin letters, digits, punctuation), with every glyph's
# outline, hinting instructions and kerning as they are, so that the kept texts render to the
# same pixels. The full faces made every start read and index 6,000 glyphs it never draws.
# Needs fontTools (Debian python3-fonttools). Usage: tools/subset_fonts.sh FOLDER_OF_FULL_TTFS
set -euo pipefail
from=${1:?the folder holding the full DejaVuSans.ttf and DejaVuSansMono.ttf}
to=$(cd "$(dirname "$0")/../src/draw/fonts" && pwd)
for face in DejaVuSans DejaVuSansMono; do
  /usr/bin/python3 -m fontTools.subset "$from/$face.ttf" --output-file="$to/$face.ttf" \
    --unicodes='U+0020-007E,U+00A0-017F,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+2190-2193,U+FFFD' \
    --layout-features='*' --name-IDs='*' --name-legacy --name-languages='*' --glyph-names \
    --notdef-glyph --notdef-outline --recommended-glyphs --legacy-kern --hinting --drop-tables=
done
