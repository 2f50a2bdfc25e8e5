#!/usr/bin/env bash
# Stops the server started by scripts/start-test-server.sh.
exec bash "$(dirname "$0")/stop-pid.sh" "${ORBE_SERVER_PIDFILE:-/tmp/orbe-firebird.pid}"
