#!/usr/bin/env bash
# Fuzzes the program on all cores: scripts/fuzz.sh [seconds], by default ten minutes.
# Findings land in build-fuzz/. Once one is mended, put it into fuzz/cases/, which the tests replay.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh g++ make cmake clang libclang-rt-dev
cmake --preset fuzz
cmake --build --preset fuzz --parallel "$(nproc)"

mkdir -p build-fuzz/corpus
for specification in tests/program/stations/*.spc; do
  { cat "$specification"; printf @; cat "${specification%.spc}.dat"; } >"build-fuzz/corpus/${specification##*/}"
done
build-fuzz/fuzz/station_fuzzer -fork="$(nproc)" -ignore_timeouts=0 -ignore_ooms=0 -max_total_time="${1:-600}" \
  -timeout=60 -max_len=2000 -dict=fuzz/keywords.dict -artifact_prefix=build-fuzz/ build-fuzz/corpus fuzz/cases
