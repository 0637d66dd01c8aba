#!/usr/bin/env bash
# Builds the data readers' fuzz targets with clang, libFuzzer and AddressSanitizer, then runs each for
# a bounded number of runs on a seed corpus taken from bin/ and the test fixtures. A crash, a leak or
# any sanitizer report stops the script with a failure; the input that did it is kept in
# <build>/fuzz-artifacts/.
# Settings (environment): QRV_FUZZ_BUILD (build folder, default build-fuzz), QRV_FUZZ_RUNS (runs per
# target, default 20000), QRV_FUZZ_SECONDS (time cap per target, default 60), QRV_FUZZ_JOBS (default 4).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${QRV_FUZZ_BUILD:-$root/build-fuzz}
runs=${QRV_FUZZ_RUNS:-20000}
seconds=${QRV_FUZZ_SECONDS:-60}
jobs=${QRV_FUZZ_JOBS:-4}

cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQRV_FUZZ=ON -DBUILD_TESTING=OFF -DQRV_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target qrv_fuzz_all

cd "$root"
export QRV_HEADLESS=1 ALSOFT_DRIVERS=null
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"

# Seed folders of a target: the ones that exist of those named.
seeds() {
  for folder in "$@"; do
    [ -d "$folder" ] && printf '%s\n' "$folder"
  done
  return 0
}

run() {
  local target=$1
  shift
  local corpus
  corpus=$(mktemp -d)
  mapfile -t seed_folders < <(seeds "$@")
  echo "== $target (${#seed_folders[@]} seed folders)"
  # The readers report bad files on the console; close_fd_mask keeps that out of the log while the
  # fuzzer's own crash reports still show.
  if ! "$build/tests/fuzz/$target" -runs="$runs" -max_total_time="$seconds" -max_len=16384 \
         -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
         "$corpus" "${seed_folders[@]}"; then
    rm -rf "$corpus"
    echo "fuzz: $target failed; the input is in $artifacts" >&2
    exit 1
  fi
  rm -rf "$corpus"
}

# A file nested two million deep: every JSON reader must refuse it like any bad file, not overflow
# its stack. libFuzzer cuts corpus inputs to -max_len, so each JSON target also runs it whole once.
deep_folder=$(mktemp -d)
head -c 2000000 /dev/zero | tr '\0' '[' > "$deep_folder/deep.json"
trap 'rm -rf "$deep_folder"' EXIT
for target in fuzz_type_records fuzz_level_files fuzz_particle_file fuzz_sprite_description fuzz_sprite_sheet; do
  echo "== $target on the deep-nesting file"
  if ! "$build/tests/fuzz/$target" -close_fd_mask=3 "$deep_folder/deep.json"; then
    echo "fuzz: $target crashed on a deeply nested file" >&2
    exit 1
  fi
done

run fuzz_type_records bin/data/player_data bin/data/enemy_data bin/data/bullet_data \
    bin/data/destructible_data bin/data/event_data tests/data/records/types "$deep_folder"
run fuzz_level_files bin/leveldata tests/data/records/levels "$deep_folder"
run fuzz_particle_file bin/data/particle_data "$deep_folder"
run fuzz_sprite_description bin/data/sprite_data bin/data/start_up_data "$deep_folder"
run fuzz_sprite_sheet bin/jsonExport tests/data/records/sheets "$deep_folder"
run fuzz_dialogue bin/data/dialog tests/data/records/dialog
run fuzz_config bin/data/start_up_data tests/data/records/config
run fuzz_save_file tests/data/records/save
run fuzz_charts bin/data/enemy_data tests/data/records/charts
echo "fuzz: every target ran clean"
