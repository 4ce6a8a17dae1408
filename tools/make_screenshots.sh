#!/usr/bin/env bash
# Remakes the screenshots under docs/ that the README and the AppStream metainfo show: the
# main window and three screens, shot by the built program's headless runner from the
# built-in draws. Usage: tools/make_screenshots.sh [BUILD_DIR]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-"$root/build"}/src/app/quintalis
docs=$root/docs
# A home of its own, so that no user's store or lock is touched.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

# Buttons by their ids (src/resources/command_ids.h): 1000 Frequency Analyses, 1003
# 'OVERDUE' Chart, 1005 Patterns, 1013 a screen's Exit.
HOME=$home XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home "$program" --headless --builtin \
  --script - <<SCRIPT
shot $docs/main-window.png
button 1000
shot $docs/frequency-analyzer.png
button 1013
button 1003
shot $docs/overdue-chart.png
button 1013
button 1005
shot $docs/patterns.png
SCRIPT
echo "wrote docs/main-window.png, frequency-analyzer.png, overdue-chart.png, patterns.png"
