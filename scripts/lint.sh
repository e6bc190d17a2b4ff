#!/usr/bin/env bash
# Checks the formatting of every source file, and runs clang-tidy over the program's own.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh g++ make cmake clang-format clang-tidy
git ls-files -z '*.cpp' '*.hpp' | xargs -0 clang-format --dry-run --Werror
cmake --preset strict >/dev/null
git ls-files -z 'src/*.cpp' | xargs -0 -n 1 -P "$(nproc)" clang-tidy --quiet -p build-strict 2>&1 |
  { grep -v 'warnings\? generated\.$' || true; }
