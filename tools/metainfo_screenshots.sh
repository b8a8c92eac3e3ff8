#!/usr/bin/env bash
# Takes the screenshots the AppStream metadata points to (docs/screenshots/) with the
# screenshot scripts, cut to the programs' windows. Run after a change the user sees.
#
#   tools/metainfo_screenshots.sh [BUILD_DIR]     (BUILD_DIR: build by default)
# Needs what the screenshot scripts need, and convert (imagemagick).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:-$here/../build}"
out="$here/../docs/screenshots"
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

bash "$here/screenshot_viewer.sh" "$build/viewer/lumeta" "$scratch/lumeta.png" >/dev/null
bash "$here/screenshot_editor.sh" "$build/editor/forjeta" "$scratch/forjeta.png" >/dev/null
for name in lumeta forjeta; do
    # The virtual screen around the windows is black; cut it away, keep a margin.
    convert "$scratch/$name.png" -trim +repage -bordercolor black -border 16 -strip "$out/$name.png"
    echo "$out/$name.png"
done
