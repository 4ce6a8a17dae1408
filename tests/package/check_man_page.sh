#!/usr/bin/env bash
# The manual page is in step with --help, which the program makes from its own tables:
# every option that --help lists is described in the page's OPTIONS section and the section
# describes no other, the SCRIPTS section describes exactly the script words, the KEYS
# section names every key a script can press, and the page formats without a warning.
# Usage: check_man_page.sh PROGRAM MAN_PAGE
set -euo pipefail
. "$(dirname "$0")/common.sh"
program=$1 page=$2
need_tool groff groff-base

# Options as --help lists them: the names before the value and the text on its indented
# option lines ("  -h, --help  print ...", "  --zoom <N>  show ...").
help_options=$("$program" --help | grep -E '^ +-' | sed -E 's/^ +//; s/  .*//; s/ <.*//' |
  tr ',' '\n' | tr -d ' ' | sort -u)
[ -n "$help_options" ] || fail "--help lists no options"
# Options as the page's OPTIONS section names them in the tags of its paragraphs; the page
# writes every '-' as '\-'.
page_options=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$page" | sed -n '/^\.TP/{n;p}' |
  sed 's/\\-/-/g' | grep -oE -- '(^| )--?[a-zA-Z][a-zA-Z0-9-]*' | tr -d ' ' | sort -u)

missing=$(comm -23 <(echo "$help_options") <(echo "$page_options"))
[ -z "$missing" ] || fail "options in --help but not in $page: $(echo $missing)"
stale=$(comm -13 <(echo "$help_options") <(echo "$page_options"))
[ -z "$stale" ] || fail "options in $page but not in --help: $(echo $stale)"

help=$("$program" --help)
# The lines of --help below a title line, up to the next line that does not start with blanks.
listed_under() {
  awk -v title="$1" 'index($0, title) == 1 { on = 1; next } on && /^  / { print; next } { on = 0 }' \
    <<<"$help" | tr ',' '\n' | sed -E 's/^ +//; /^$/d'
}
# A section of the page, its '\-' as '-'.
section() { sed -n "/^\.SH $1/,/^\.SH /p" "$page" | sed 's/\\-/-/g'; }

help_words=$(listed_under "Script lines" | cut -d' ' -f1 | sort -u)
[ -n "$help_words" ] || fail "--help lists no script words"
# The words as the SCRIPTS section's paragraph tags name them (".BI click " X Y"").
page_words=$(section SCRIPTS | sed -n '/^\.TP/{n;p}' | sed -E 's/^\.B[IR]? +//' | cut -d' ' -f1 |
  tr -d '"' | sort -u)
missing=$(comm -23 <(echo "$help_words") <(echo "$page_words"))
[ -z "$missing" ] || fail "script words in --help but not in $page: $(echo $missing)"
stale=$(comm -13 <(echo "$help_words") <(echo "$page_words"))
[ -z "$stale" ] || fail "script words in $page but not in --help: $(echo $stale)"

# Every key name, written with or without blanks ("Page Up" for PageUp); the digits as the
# range "0 .. 9".
keys_text=$(section KEYS | tr -d ' "')
while read -r key; do
  [[ $key == [0-9] ]] && key=0..9
  [[ $keys_text == *"$key"* ]] || fail "the key $key of --help is not in the KEYS section of $page"
done < <(listed_under "Key names")

warnings=$(groff -man -ww -z -Tutf8 "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns about $page: $warnings"
grep -q '^\.TH QUINTALIS 1 ".*" "quintalis [0-9]' "$page" || fail "$page names no version"
echo "the manual page lists the $(echo "$help_options" | wc -l) options, $(echo "$help_words" | wc -l)" \
  "script words and $(listed_under "Key names" | wc -l) keys of --help"
