#!/usr/bin/env bash
# Builds the editor and runs every test: unit, platform and GUI tests (under Xvfb when no
# display is set), the start-up bar, the same three test sets again built with AddressSanitizer
# and UndefinedBehaviorSanitizer, the settings image bar, the whole editor built with clang (its
# display-free tests run) and a short fuzzing run of the settings reader. Every tree fails to
# build on a warning in our own code.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
yelk_setup "${YELK_BUILD_PACKAGES[@]}" googletest libgtest-dev libbenchmark-dev xvfb xauth clang \
    libclang-rt-14-dev

jobs=$(nproc)
step() { printf '\n=== %s ===\n' "$*"; }
# Runs a command on the display that is set, else on a virtual screen of its own.
on_display() {
    if [ -n "${DISPLAY:-}" ]; then
        "$@"
    else
        xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
    fi
}
# A compiler cache, where there is one, makes a second run rebuild only what changed.
cache=()
if command -v ccache >/dev/null; then
    cache=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

step "Build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYELK_GUI=ON -DYELK_TESTS=ON -DYELK_BENCH=ON \
    -DYELK_SANITIZE=OFF -DYELK_WERROR=ON "${cache[@]}" >/dev/null
cmake --build build -j"$jobs"

step "Tests"
on_display ctest --test-dir build --output-on-failure -j"$jobs"

step "Benchmark: start-up against a bare GTK 2 window"
on_display ./build/startup_bench

step "Unit, platform and GUI tests with AddressSanitizer and UndefinedBehaviorSanitizer"
# The GUI and platform tests (and the editor they start) take their options, with the file
# of leaks in the toolkit to pass over, from their ctest set-up.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DYELK_SANITIZE=ON -DYELK_GUI=ON -DYELK_BENCH=OFF \
    -DYELK_WERROR=ON "${cache[@]}" >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    on_display ctest --test-dir build-asan --output-on-failure -j"$jobs"

step "Benchmark: settings image against a 1 KiB memcpy"
# A run that lands on a busy core of a shared machine is slow from start to end: the bar fails
# only when three runs in a row miss it.
for try in 1 2 3; do
    if ./build/settings_image_bench --benchmark_min_time=0.05 --benchmark_repetitions=7 \
        --benchmark_report_aggregates_only=true; then
        break
    fi
    [ "$try" -lt 3 ] || exit 1
    echo "Over the bar; running again."
done

step "Build with clang: the editor, its tests and benchmarks"
# Users build with either compiler; each accepts code that the other refuses.
cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DYELK_GUI=ON -DYELK_TESTS=ON -DYELK_BENCH=ON -DYELK_SANITIZE=OFF \
    -DYELK_WERROR=ON "${cache[@]}" >/dev/null
cmake --build build-clang -j"$jobs"
# The tests that need no display, as clang built them.
ctest --test-dir build-clang --output-on-failure -j"$jobs" -E '^(platform|gui)_tests$'

step "Fuzzing the settings reader (short run)"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DYELK_FUZZ=ON -DYELK_GUI=OFF -DYELK_BENCH=OFF \
    -DYELK_WERROR=ON -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
    "${cache[@]}" >/dev/null
cmake --build build-fuzz --target settings_reader_fuzz -j"$jobs"
mkdir -p build-fuzz/corpus
./build-fuzz/settings_reader_fuzz -max_total_time=30 -max_len=2048 -print_final_stats=0 \
    build-fuzz/corpus 2>&1 | tail -n 3

step "All tests passed"
