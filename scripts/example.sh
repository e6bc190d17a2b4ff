#!/usr/bin/env bash
# Builds the program, analyses the example station in build/example/ and shows its frequency table.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh g++ make cmake
cmake --preset release
cmake --build --preset release --target vantorix --parallel "$(nproc)"

mkdir -p build/example
cp examples/willow-creek.{spc,dat} build/example/
cd build/example
# The program never overwrites a report, so those of an earlier call go first.
rm -f willow-creek.{out,csv}
../vantorix willow-creek.spc

sed -n '/EMA FREQUENCY ESTIMATES/,/^EMA-Q 0.0020/p' willow-creek.out
printf '\nThe report is %s\n' "$PWD/willow-creek.out"
