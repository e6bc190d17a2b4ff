#!/usr/bin/env bash
# Builds everything and runs the tests: scripts/test.sh [preset], by default the release preset.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

scripts/install-packages.sh g++ make cmake libgtest-dev
cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$(nproc)"
ctest --preset "$preset" --parallel "$(nproc)"
