#!/usr/bin/env bash
# Sets everything up, then runs every benchmark program; each prints "name: value unit" lines.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >/dev/null
for b in build/bench-bin/bench_*; do
    QT_QPA_PLATFORM=offscreen "$b"
done
