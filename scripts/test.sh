#!/usr/bin/env bash
# Builds and runs the whole test suite. PARLAVO_SANITIZE=address runs it under
# AddressSanitizer and UndefinedBehaviorSanitizer, PARLAVO_SANITIZE=thread
# under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
dir=$(scripts/build.sh | tail -n 1)
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
# Races ThreadSanitizer cannot judge inside libraries not built with it (Qt, D-Bus, cpp-httplib).
export TSAN_OPTIONS="${TSAN_OPTIONS:-suppressions=$PWD/tests/tsan.supp}"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" --timeout 300
