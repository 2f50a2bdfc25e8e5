#!/usr/bin/env bash
# Every benchmark in one command: builds Release into its own folder, makes
# the benchmark databases once (kept under /var/tmp/orbe-bench, named after
# a hash of the schema and of the generator, so a change of either makes them
# anew), runs each benchmark and prints one table: ORBE's median, the median
# of the bare fbclient floor measured in the same run, and their ratio.
#   bash bench/run.sh
# ORBE_BENCH_BUILD and ORBE_BENCH_DANE change the build and data folders.
# Never part of the test suite: it takes minutes and wants a quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."
ZRODLO=$(pwd)
BUILD=${ORBE_BENCH_BUILD:-$ZRODLO/build-bench}
DANE=${ORBE_BENCH_DANE:-/var/tmp/orbe-bench}

obciazenie() { cut -d' ' -f1-3 /proc/loadavg; }
START_LOAD=$(obciazenie)

echo "Budowanie (Release) w $BUILD ..." >&2
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j2 --target benchmarks >/dev/null

KLUCZ=$(cat src/db/schema.sql src/db/upgrades/*.sql src/schedule/DemoDane.cpp src/schedule/DemoReguly.cpp \
  bench/bench_dane.cpp | sha1sum | cut -c1-12)
mkdir -p "$DANE/$KLUCZ"

# A data folder made once: bench_dane writes it beside, then it takes its name.
dane() {
  local k="$DANE/$KLUCZ/$1"
  if [ ! -f "$k/ORBE.FDB" ]; then
    echo "Generowanie danych $1 (jednorazowo) ..." >&2
    rm -rf "$k.tmp"
    "$BUILD/bench/bench_dane" "$2" "$k.tmp" ${3:-} >&2
    rm -rf "$k"
    mv "$k.tmp" "$k"
  fi
  echo "$k"
}
P1M=$(dane pacjenci-1000000 pacjenci 1000000)
P2K=$(dane pacjenci-2000 pacjenci 2000)
P200K=$(dane pacjenci-200000 pacjenci 200000)
EKS=$(dane eksport eksport)

WYNIKI=$(mktemp)
trap 'rm -f "$WYNIKI"' EXIT
uruchom() {
  echo "== $1" >&2
  "$@" | tee /dev/stderr | grep '^WYNIK' >>"$WYNIKI" || true
}
export ORBE_DOSTEP_BAZY=embedded
uruchom "$BUILD/bench/bench_lista" "$P1M/ORBE.FDB"
uruchom "$BUILD/bench/bench_pacjenci" "$BUILD/bin/orbe-admin" "$P1M/" "$P2K/"
uruchom "$BUILD/bench/bench_import" "$P200K/ORBE.FDB" 100000
uruchom "$BUILD/bench/bench_eksport" "$EKS/ORBE.FDB"
uruchom "$BUILD/bench/bench_demo" "$BUILD/bin/orbe-admin" 100000

echo
echo "Maszyna: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), $(nproc) rdzenie," \
  "$(awk '/MemTotal/ {printf "%.0f GB", $2/1048576}' /proc/meminfo) RAM; obciążenie (1/5/15 min)" \
  "na początku: $START_LOAD, na końcu: $(obciazenie); $(date '+%Y-%m-%d %H:%M')"
echo "Dane: $DANE/$KLUCZ; mediany; podłoga = te same polecenia SQL przez gołe fbclient (stałe bufory komunikatów)."
echo
# For a rate (lines a second) the ratio is still of costs: the floor's rate over ORBE's.
awk -F'\t' '
  BEGIN { printf "| %s | %s | %s | %s | %s |\n|---|---|---|---|---|\n", "pomiar", "ORBE", "podłoga", "ORBE/podłoga", "cel" }
  {
    ratio = ($5 ~ /\/s/) ? ($4 > 0 ? $4 / $3 : 0) : ($4 > 0 ? $3 / $4 : 0)
    printf "| %s | %s %s | %s %s | %.2f | %s |\n", $2, $3, $5, $4, $5, ratio, $6
  }' "$WYNIKI"
