#!/usr/bin/env bash
# Installs the package on this machine as a clinic would and checks it: the
# group orbe and its data folder, the tool and the program at work for two
# members of the group, the backup user, the nightly units left disabled;
# then removes it (the data stay) and installs it again (the database is not
# replaced), and finally purges it and clears what it left. Root only, on a
# machine without ORBE installed: CI runs it after the test suite.
set -euo pipefail
PAKIET=$(realpath "$1")
DANE=/var/lib/Halvik/orbe
KOPIE=/var/backups/orbe
U1=orbe-proba1
U2=orbe-proba2

fail() { echo "check-install: $*" >&2; exit 1; }
ok() { echo "check-install: $*"; }
[ "$(id -u)" -eq 0 ] || fail "must run as root"
[ ! -e "$DANE" ] || fail "$DANE exists already; run on a machine without ORBE installed"

cleanup() {
  dpkg --purge orbe >/dev/null 2>&1 || true
  for u in $U1 $U2 orbe; do userdel "$u" >/dev/null 2>&1 || true; done
  groupdel orbe >/dev/null 2>&1 || true
  rm -rf /var/lib/Halvik "$KOPIE"
}
trap cleanup EXIT

# The workstation's own engine: a Firebird server that may run on this
# machine would otherwise open the file instead.
jako() { local u=$1; shift; runuser -u "$u" -- env HOME=/tmp QT_QPA_PLATFORM=offscreen ORBE_DOSTEP_BAZY=embedded "$@"; }
# The tool's status as a user holds a line (the whole output is read first).
status_ma() {
  local wynik
  wynik=$(jako "$1" orbe-admin status 2>&1) || fail "orbe-admin status as $1: $wynik"
  grep -q "$2" <<<"$wynik" || fail "orbe-admin status as $1 has no '$2': $wynik"
}

export DEBIAN_FRONTEND=noninteractive
apt-get install -y --no-install-recommends "$PAKIET" >/dev/null
ok "installed $(dpkg-query -W -f='${Package} ${Version}' orbe)"

getent group orbe >/dev/null || fail "no group orbe"
getent passwd orbe >/dev/null || fail "no user orbe for the backups"
[ "$(stat -c '%G %a' "$DANE")" = "orbe 2770" ] || fail "data folder: $(stat -c '%U:%G %a' "$DANE")"
[ "$(stat -c '%G %a' "$DANE/ORBE.FDB")" = "orbe 660" ] || fail "database: $(stat -c '%U:%G %a' "$DANE/ORBE.FDB")"
[ "$(wc -l <"$DANE/lista_wojewodztw.txt")" -eq 16 ] || fail "the voivodeships are not listed"
[ "$(stat -c '%U %G %a' "$KOPIE")" = "orbe orbe 2770" ] || fail "backup folder: $(stat -c '%U:%G %a' "$KOPIE")"
[ ! -e /etc/systemd/system/timers.target.wants/orbe-kopia.timer ] || fail "the nightly backup is enabled"
[ -x /usr/bin/orbe ] && [ -f /usr/lib/orbe/Wizyty.frf ] || fail "program or templates missing"
ok "group orbe, $DANE (2770) with ORBE.FDB (660), $KOPIE, units installed and disabled"

# Two receptionists' accounts, members of the group, one after the other on
# the embedded engine.
useradd -M -U -G orbe "$U1"
useradd -M -U -G orbe "$U2"
status_ma "$U1" "PACJENCI	0"
jako "$U1" orbe-admin demo --patients 12 --days 1 >/dev/null || fail "demo as $U1"
status_ma "$U2" "PACJENCI	12"
# setpriv runs the program itself, so the signal below reaches it.
setpriv --reuid="$U2" --regid="$U2" --init-groups env HOME=/tmp QT_QPA_PLATFORM=offscreen ORBE_DOSTEP_BAZY=embedded orbe &
PID=$!
sleep 5
kill -0 "$PID" 2>/dev/null || fail "orbe did not stay up for $U2"
kill -TERM "$PID"
wait "$PID" || fail "orbe did not close cleanly on SIGTERM"
[ -f "$DANE/orbe.ini" ] || fail "orbe wrote no settings"
ok "orbe-admin and orbe work for two members of the group"

# The nightly job's user reaches the database and the backup folder.
if orbe-admin 2>&1 | grep -- "--seria" >/dev/null; then
  jako orbe orbe-admin backup --seria "$KOPIE" --zostaw 14 --sprawdz || fail "the nightly backup as orbe"
else
  jako orbe orbe-admin backup "$KOPIE/proba.FBK" || fail "a backup as orbe"
fi
[ -n "$(ls -A "$KOPIE")" ] || fail "no backup in $KOPIE"
ok "a backup as the user orbe into $KOPIE"

dpkg -r orbe >/dev/null
[ ! -e /usr/bin/orbe ] || fail "/usr/bin/orbe left after removal"
[ -f "$DANE/ORBE.FDB" ] || fail "removal deleted the database"
apt-get install -y --no-install-recommends "$PAKIET" >/dev/null
status_ma "$U1" "PACJENCI	12"
ok "removed with the data kept, installed again over them"

dpkg --purge orbe >/dev/null
[ -f "$DANE/ORBE.FDB" ] || fail "purge deleted the database"
ok "purged; the clinic's data stay"
