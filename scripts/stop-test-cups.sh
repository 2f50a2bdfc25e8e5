#!/usr/bin/env bash
# Stops the CUPS daemon started by scripts/start-test-cups.sh.
exec bash "$(dirname "$0")/stop-pid.sh" "${ORBE_CUPS_PIDFILE:-/tmp/orbe-cupsd.pid}"
