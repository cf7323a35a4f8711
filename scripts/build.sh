#!/usr/bin/env bash
# Configures and builds into build/ (or build-$PARLAVO_SANITIZE for a
# sanitizer build). Programs land in build*/bin/.
set -euo pipefail
cd "$(dirname "$0")/.."
sanitize="${PARLAVO_SANITIZE:-}"
dir="build${sanitize:+-$sanitize}"
# Build output goes to stderr; stdout names the build directory.
# Line tables only (-g1): enough for backtraces and sanitizer reports, and
# about a quarter less compile time than full debug information.
cmake -S . -B "$dir" -G Ninja -DPARLAVO_SANITIZE="$sanitize" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >&2
cmake --build "$dir" -j "$(nproc)" >&2
echo "$dir"
