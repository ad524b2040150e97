#!/bin/sh
# Cross-builds the conversion core, its tests and the probe for 64-bit ARM
# and runs them under user-mode QEMU. There long double is the 128-bit
# format, so the core runs on the software extended type by itself; it is
# built with the portable 128-bit helpers, which the x86-64 build does not
# use. Then the ARM probe must answer random commands exactly as the x87
# build's probe does.
#
# Usage: tools/ci-aarch64.sh [BUILD_DIR]      (default: build-aarch64)
# Installs its Debian packages with apt-get when they are missing.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-aarch64}
jobs=${VANTREL_JOBS:-2}
seed=${VANTREL_PROBE_SEED:-20240613}
count=${VANTREL_PROBE_COUNT:-100000}
sysroot=/usr/aarch64-linux-gnu

missing=""
for package in cmake ninja-build g++ g++-aarch64-linux-gnu qemu-user googletest; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
if [ -n "$missing" ]; then
    apt-get update
    # shellcheck disable=SC2086 # one word per package
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi

start=$(date +%s)

cmake -S "$root" -B "$build/target" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
    -DVANTREL_BUILD_UI=OFF -DVANTREL_BUILD_BENCH=OFF -DVANTREL_PORTABLE_WIDE=ON
cmake --build "$build/target" -j "$jobs"
ctest --test-dir "$build/target" -j "$jobs" --output-on-failure

probe=$(find "$build/target" -type f -name vantrel-probe | head -n 1)
if [ -n "$probe" ]; then
    # The x87 reference: the same sources built for this machine.
    cmake -S "$root" -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVANTREL_BUILD_UI=OFF -DVANTREL_BUILD_BENCH=OFF
    cmake --build "$build/host" -j "$jobs" --target vantrel-probe probe_commands
    reference=$(find "$build/host" -type f -name vantrel-probe | head -n 1)
    cmake -DCOMMANDS="$build/host/tests/differential/probe_commands" -DSEED="$seed" -DCOUNT="$count" \
        -DPROBE="$reference" -DOTHER_PROBE="qemu-aarch64;-L;$sysroot;$probe" -DWORK_DIR="$build" \
        -P "$root/tests/differential/compare_probes.cmake"
else
    echo "no vantrel-probe in the tree yet: the comparison with the x87 build is skipped"
fi

echo "aarch64 build and tests: $(($(date +%s) - start)) s"
