#!/usr/bin/env bash
# The manual page is in step with --help: every option that --help lists is described in
# the page's OPTIONS section and the section describes no other, and the page formats
# without a warning.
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

warnings=$(groff -man -ww -z -Tutf8 "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns about $page: $warnings"
grep -q '^\.TH QUINTALIS 1 ".*" "quintalis [0-9]' "$page" || fail "$page names no version"
echo "the manual page lists the $(echo "$help_options" | wc -l) options of --help"
