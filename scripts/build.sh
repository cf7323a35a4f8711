#!/usr/bin/env bash
# Configures and builds into build/ (or build-$PARLAVO_SANITIZE for a
# sanitizer build). Programs land in build*/bin/.
set -euo pipefail
cd "$(dirname "$0")/.."
sanitize="${PARLAVO_SANITIZE:-}"
dir="build${sanitize:+-$sanitize}"
# Build output goes to stderr; stdout names the build directory.
cmake -S . -B "$dir" -G Ninja -DPARLAVO_SANITIZE="$sanitize" >&2
cmake --build "$dir" -j "$(nproc)" >&2
echo "$dir"
