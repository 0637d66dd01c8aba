#!/usr/bin/env bash
# Installs what the build needs, builds the game (optimised, in build-release/) and starts it from
# the repository's root, where it finds ./bin/.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-packages.sh"
cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQRV_BENCH=OFF
cmake --build "$root/build-release" -j"${QRV_JOBS:-4}" --target quenmarrow
cd "$root"
exec "$root/build-release/quenmarrow"
