#!/usr/bin/env bash
# Builds the Debian package orbe_<version>_amd64.deb (program, tool, report
# templates, menu entry, icons, manual pages, nightly backup units) in build/,
# the folder scripts/build.sh uses, so an up-to-date build is reused. Prints
# the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh >&2
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target orbe orbe-admin orbe_man >&2
(cd build && rm -f orbe_*.deb && cpack -G DEB >&2)
ls "$PWD"/build/orbe_*_amd64.deb
