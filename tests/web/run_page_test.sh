#!/usr/bin/env bash
# The exported web page in a real browser: installs the pinned test tools into a
# folder of the build, then drives headless Chromium with them.
#   run_page_test.sh FJD SAMPLE_FOLDER WORK_FOLDER
# Skipped (status 77) only where Chromium or Node.js is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fjd=$1 samples=$2 work=$3
command -v chromium >/dev/null || { echo "SKIPPED: chromium is not installed (apt-get install chromium)"; exit 77; }
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "SKIPPED: Node.js and npm are not installed"
  exit 77
fi
mkdir -p "$work"
# Installed again only when the lock file changed; npm's cache serves what it holds.
stamp="$work/installed.lock"
if ! cmp -s "$here/package-lock.json" "$stamp" || [ ! -d "$work/node_modules" ]; then
  cp "$here/package.json" "$here/package-lock.json" "$work/"
  (cd "$work" && npm ci --prefer-offline --no-audit --no-fund --loglevel=error)
  cp "$here/package-lock.json" "$stamp"
fi
export FJD="$fjd" FJ_SAMPLES="$samples" FJ_NODE_MODULES="$work/node_modules"
exec node "$here/page_test.mjs"
