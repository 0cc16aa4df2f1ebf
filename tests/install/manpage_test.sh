#!/usr/bin/env bash
# The manual page made from --help: it renders without a warning from groff or man, and
# names every option the program's --help lists.
set -euo pipefail
page=$1
program=$2
fail() { echo "manpage test: $*" >&2; exit 1; }
[ -s "$page" ] || fail "no page at $page"
warnings=$(groff -ww -z -man "$page" 2>&1) || fail "groff failed: $warnings"
[ -z "$warnings" ] || fail "groff warns: $warnings"
text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2> "$page.warnings")
[ ! -s "$page.warnings" ] || fail "man warns: $(cat "$page.warnings")"
for option in $("$program" --help | grep -oE '^ +(-h,)?--[a-z-]+' | sed 's/.*--/--/'); do
  grep -qe "$option" <<< "$text" || fail "the page does not name $option"
done
for section in CONTROLS FILES ENVIRONMENT "EXIT STATUS"; do
  grep -q "^$section" <<< "$text" || fail "no $section section"
done
echo "manpage test: renders cleanly, every option named"
