#!/bin/sh
# Prints the README as someone who installed the program needs it: the opening (less its
# picture, which the package does not carry) and the sections on the keys, Wayland and the
# settings; the other sections are about the source, building and testing.
#   sh packaging/user_readme.sh README.md > README.md
set -e
awk '
  /^## / { keep = ($0 == "## Keyboard" || $0 == "## Wayland" || $0 == "## Settings") }
  NR == 1 { keep = 1 }
  keep && !/^!\[/
' "$1" | cat -s
