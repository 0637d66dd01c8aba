#!/usr/bin/env bash
# Installs what the build needs, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (in build-sanitize/) and runs every test, the window and OpenGL ones too, on a private virtual
# display with OpenAL's null driver.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-sanitize"
jobs=${QRV_JOBS:-4}
# Some tests measure sound played in real time: a few at once, however many cores built them.
test_jobs=${QRV_TEST_JOBS:-4}
"$root/tools/install-packages.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DQRV_SANITIZE=ON
cmake --build "$build" -j"$jobs"

export ALSOFT_DRIVERS=null
# Leaks inside the system's GL, X and audio libraries are theirs, not ours; in this build a library once
# opened stays loaded until exit (platform/KeepLibrariesLoaded.cpp), so the scan can still tell a system
# library's block by its module, and sees what the library's own data still holds. Thread-local storage is
# left out of the leak scan's roots: the software GL driver's thread-local blocks can be gone by the
# time the scan runs at exit, and reading them crashed the leak checker now and then. Leaving them out
# only makes the scan stricter (a block held from thread-local storage alone would be reported).
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0:use_tls=0"
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
xvfb-run -a -s "-screen 0 1920x1080x24" ctest -j"$test_jobs" --output-on-failure --timeout 300
