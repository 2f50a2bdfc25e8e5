#!/usr/bin/env bash
# Stops the process whose id a PID file holds (a service a test script
# started), waits for it to end and removes the file.
PIDFILE=$1
[ -f "$PIDFILE" ] || exit 0
kill "$(cat "$PIDFILE")" 2>/dev/null || true
for _ in $(seq 1 50); do
  kill -0 "$(cat "$PIDFILE")" 2>/dev/null || break
  sleep 0.2
done
rm -f "$PIDFILE"
