#!/usr/bin/env bash
# Builds the benchmarks optimised (in build-release/) and runs every one of bench/ from the
# repository's root, where they find ./bin/, on a private virtual display wide enough for two
# 1280 x 720 windows side by side, with OpenAL's null driver. Prints each benchmark's last line (its
# summary) after its name; the whole output of each goes to build-release/bench/NAME.log.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-release"
# The build's own output goes to a log, shown only when the build fails.
mkdir -p "$build"
if ! { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQRV_BENCH=ON &&
       cmake --build "$build" -j"${QRV_JOBS:-4}"; } >"$build/benchmarks-build.log" 2>&1; then
  tail -n 40 "$build/benchmarks-build.log"
  exit 1
fi

export ALSOFT_DRIVERS=null
cd "$root"
status=0
for source in bench/*.cpp; do
  name=$(basename "$source" .cpp)
  [[ ${name,,} == *bench* ]] || continue
  log="$build/bench/$name.log"
  if xvfb-run -a -s "-screen 0 2600x800x24" "$build/bench/$name" >"$log" 2>&1; then
    echo "$name: $(tail -n 1 "$log")"
  else
    echo "$name: failed with code $? (see $log)"
    status=1
  fi
done
exit $status
