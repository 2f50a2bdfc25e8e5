#!/usr/bin/env bash
# Stops the CUPS daemon started by scripts/start-test-cups.sh.
PIDFILE=${ORBE_CUPS_PIDFILE:-/tmp/orbe-cupsd.pid}
[ -f "$PIDFILE" ] || exit 0
kill "$(cat "$PIDFILE")" 2>/dev/null || true
for _ in $(seq 1 50); do
  kill -0 "$(cat "$PIDFILE")" 2>/dev/null || break
  sleep 0.2
done
rm -f "$PIDFILE"
