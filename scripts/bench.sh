#!/usr/bin/env bash
# Sets everything up, then runs every benchmark program; each prints "name: value unit" lines.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >/dev/null

# bench_table measures LibreOffice converting the same rows as its reference. Only the
# benchmark needs it, so it is installed here when missing, never by setup.sh; without it the
# benchmark reports the reference as unavailable.
if ! dpkg-query -W -f='${Status}' libreoffice-calc-nogui 2>/dev/null | grep -q 'install ok installed'; then
    export DEBIAN_FRONTEND=noninteractive
    { apt-get update && apt-get install -y --no-install-recommends libreoffice-calc-nogui; } >/dev/null \
        || echo "libreoffice-calc-nogui could not be installed; the table benchmark runs without it" >&2
fi
# bench_shipmentlog measures the shared log on a throwaway PostgreSQL server of its own, which
# keeps its flushes to disk as the encrypted file does (--durable).
bash scripts/install-packages.sh postgresql postgresql-common >/dev/null

for b in build/bench-bin/bench_*; do
    if [ "$(basename "$b")" = bench_shipmentlog ]; then
        QT_QPA_PLATFORM=offscreen scripts/with-postgresql.sh --durable "$b"
    else
        QT_QPA_PLATFORM=offscreen "$b"
    fi
done
