#!/usr/bin/env bash
# Sets up a fresh machine and runs every test. Arguments go to the CMake configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh "$@"
ctest --test-dir build --output-on-failure -j"$(nproc)"
