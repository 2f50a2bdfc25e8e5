#!/usr/bin/env bash
# Starts a CUPS daemon with one PDF queue for the printing tests: ORBE-PDF
# (printer-driver-cups-pdf), the system's default printer, writing every job
# as a PDF file into /var/spool/cups-pdf/ORBE-TEST. Prints the two variables
# the tests read. Stop it with scripts/stop-test-cups.sh.
set -euo pipefail
PIDFILE=${ORBE_CUPS_PIDFILE:-/tmp/orbe-cupsd.pid}
KOLEJKA=ORBE-PDF
WYDRUKI=/var/spool/cups-pdf/ORBE-TEST

if [ "$(id -u)" -ne 0 ]; then
  echo "start-test-cups: must run as root (it starts cupsd and adds a queue)" >&2
  exit 1
fi
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  mkdir -p /run/cups
  nohup /usr/sbin/cupsd -f >/tmp/orbe-cupsd.log 2>&1 &
  echo $! >"$PIDFILE"
  for _ in $(seq 1 50); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.2
  done
fi
lpstat -r | grep -q "is running" || { echo "start-test-cups: cupsd did not start; see /tmp/orbe-cupsd.log" >&2; exit 1; }

# The queue's own cups-pdf settings: one folder for every user's jobs.
mkdir -p "$WYDRUKI"
chmod 1777 "$WYDRUKI"
rm -f "$WYDRUKI"/*.pdf
cat >/etc/cups/cups-pdf-$KOLEJKA.conf <<CONF
Out $WYDRUKI
AnonDirName $WYDRUKI
Label 1
UserUMask 0000
PDFVer 1.5
CONF
# The part of the address after "cups-pdf:/" names the settings file above.
lpadmin -p "$KOLEJKA" -E -v "cups-pdf:/$KOLEJKA" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
# Poppler's cairo renderer keeps the text of the printouts readable in the
# PDF the queue writes (the other renderers turn it into unmapped glyphs).
lpadmin -p "$KOLEJKA" -o pdftops-renderer-default=pdftocairo
lpadmin -d "$KOLEJKA"
cupsenable "$KOLEJKA"
cupsaccept "$KOLEJKA"
echo "ORBE_TEST_DRUKARKA=$KOLEJKA"
echo "ORBE_TEST_DRUKARKA_PDF=$WYDRUKI"
