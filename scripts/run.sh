#!/usr/bin/env bash
# Builds ORBE and orbe-admin (not the tests) and starts the program on its
# embedded default database; the data folder is made with `orbe-admin init`
# the first time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target orbe orbe-admin
DATA_DIR=$(./build/bin/orbe-admin katalog 2>/dev/null || true)
if [ -z "$DATA_DIR" ] || [ ! -f "$DATA_DIR/ORBE.FDB" ]; then
  ./build/bin/orbe-admin init
fi
exec ./build/bin/orbe "$@"
