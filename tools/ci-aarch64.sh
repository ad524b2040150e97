#!/bin/sh
# Cross-builds the conversion core, its tests and the probe for 64-bit ARM
# and runs them under user-mode QEMU, built with the portable 128-bit
# helpers, which the x86-64 build does not use. Then the ARM probe must
# answer random commands exactly as the x87 reference probe does.
#
# Usage: tools/ci-aarch64.sh [BUILD_DIR]      (default: build-aarch64)
# Installs its Debian packages (tools/install-deps cross) when they are missing.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-aarch64}
jobs=${VANTREL_JOBS:-$(nproc)}
sysroot=/usr/aarch64-linux-gnu

"$root/tools/install-deps" cross

start=$(date +%s)

cd "$root"
cmake --preset aarch64 -B "$build/target"
cmake --build "$build/target" -j "$jobs"
ctest --test-dir "$build/target" -j "$jobs" --output-on-failure

# The x87 reference: the core and its probe built for this machine on the
# unit, and the random command generator.
probe=$(find "$build/target" -type f -name vantrel-probe | head -n 1)
cmake --preset core -B "$build/host"
cmake --build "$build/host" -j "$jobs" --target vantrel-probe-x87 random_probe_commands
cmake -DCOMMANDS="$build/host/tests/differential/random_probe_commands" \
    -DPROBE="$build/host/tests/differential/vantrel-probe-x87" -DOTHER_PROBE="qemu-aarch64;-L;$sysroot;$probe" \
    -DWORK_DIR="$build" -P "$root/tests/differential/compare_probes.cmake"

echo "aarch64 build and tests: $(($(date +%s) - start)) s"
