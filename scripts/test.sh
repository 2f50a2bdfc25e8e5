#!/usr/bin/env bash
# Builds everything and runs the whole test suite: first the tests on embedded
# databases, then (as root) the groups that need a service of the machine:
# the multi-workstation group against a Firebird server started on 127.0.0.1,
# the printouts through a CUPS queue, and the Debian package.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh || exit 1
export QT_QPA_PLATFORM=offscreen
status=0
(cd build && ctest -LE 'server|cups|pakiet' --output-on-failure -j2) || status=1

if [ "$(id -u)" -eq 0 ]; then
  bash scripts/start-test-server.sh || exit 1
  (cd build && ORBE_TEST_SERWER=127.0.0.1 ctest -L server --output-on-failure) || status=1
  bash scripts/stop-test-server.sh

  if zmienne=$(bash scripts/start-test-cups.sh); then
    (cd build && env $zmienne ctest -L cups --output-on-failure) || status=1
  else
    status=1
  fi
  bash scripts/stop-test-cups.sh

  if pakiet=$(bash scripts/package.sh); then
    (cd build && ORBE_TEST_PAKIET="$pakiet" ctest -L pakiet --output-on-failure) || status=1
  else
    status=1
  fi
else
  echo "test.sh: not root, the server, printing and package groups are skipped (they start services)"
fi
exit $status
