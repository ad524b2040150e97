#!/usr/bin/env bash
# Starts Vantrel on a virtual X display with a window manager and saves
# screenshots of the main window and the About window into docs/screenshots/:
# main-window.png and about-window.png at 96 dpi, main-window-DPIdpi.png and
# about-window-DPIdpi.png at another density; with --dark, under a dark colour
# scheme that Qt reads as a KDE desktop's, into *-dark.png. With --wayland, the
# whole output of a private headless Weston with the main window on it, at
# output scale 1 and 2: main-window-wayland-scale1.png and -scale2.png.
# Usage: tools/screenshots.sh [--dpi DPI] [--dark] [path/to/vantrel]
#        tools/screenshots.sh --wayland [path/to/vantrel]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
dpi=96
if [ "${1:-}" = "--dpi" ]; then
    dpi="${2:?usage: $0 [--dpi DPI] [path/to/vantrel]}"
    shift 2
fi
if [ "${1:-}" = "--wayland" ]; then
    shift
    program="${1:-$root/build/ui/vantrel}"
    out="$root/docs/screenshots"
    "$root/tools/install-deps" wayland
    [ -x "$program" ] || { echo "build the program first: cmake --build build --target vantrel" >&2; exit 1; }
    mkdir -p "$out"
    runtime="$(mktemp -d)"
    chmod 700 "$runtime"
    pids=()
    cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$runtime"; }
    trap cleanup EXIT
    export XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=wayland
    unset DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI
    for scale in 1 2; do
        # A socket name of our own, so that no other compositor is disturbed;
        # --debug lets the screenshot client in.
        export WAYLAND_DISPLAY="vantrel-shots-$$-$scale"
        weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --width=640 --height=400 \
            --scale="$scale" --use-pixman --debug --idle-time=0 >"$runtime/weston-$scale.log" 2>&1 &
        pids+=("$!")
        for _ in $(seq 50); do [ -S "$runtime/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
        "$program" &
        program_pid=$!
        pids+=("$program_pid")
        sleep 3
        (cd "$runtime" && weston-screenshooter)
        mv "$(ls -t "$runtime"/wayland-screenshot-*.png | head -1)" "$out/main-window-wayland-scale$scale.png"
        kill "$program_pid" "${pids[-2]}" 2>/dev/null || true
        echo "saved $out/main-window-wayland-scale$scale.png"
    done
    exit 0
fi
dark=0
if [ "${1:-}" = "--dark" ]; then
    dark=1
    shift
fi
[[ "$dpi" =~ ^[1-9][0-9]*$ ]] || { echo "not a density: $dpi" >&2; exit 2; }
suffix=""
[ "$dpi" -eq 96 ] || suffix="-${dpi}dpi"
[ "$dark" -eq 0 ] || suffix="$suffix-dark"
program="${1:-$root/build/ui/vantrel}"
out="$root/docs/screenshots"
mkdir -p "$out"
"$root/tools/install-deps" shots
[ -x "$program" ] || { echo "build the program first: cmake --build build --target vantrel" >&2; exit 1; }

# Qt on X takes the density from the Xft.dpi resource, as desktops set it.
source "$root/tools/xvfb.sh"
pids=()
config="$(mktemp -d)"
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; xvfb_stop; rm -rf "$config"; }
trap cleanup EXIT
xvfb_start 1600x1200x24 -dpi "$dpi"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI
if [ "$dark" -eq 1 ]; then
    # Qt takes a KDE desktop's colours from its kdeglobals file.
    export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 XDG_CONFIG_HOME="$config"
    cat >"$config/kdeglobals" <<'COLOURS'
[Colors:Window]
BackgroundNormal=44,48,53
ForegroundNormal=236,238,240
[Colors:View]
BackgroundNormal=30,33,36
ForegroundNormal=236,238,240
[Colors:Button]
BackgroundNormal=54,59,64
ForegroundNormal=236,238,240
[Colors:Selection]
BackgroundNormal=48,112,160
ForegroundNormal=255,255,255
[Colors:Tooltip]
BackgroundNormal=44,48,53
ForegroundNormal=236,238,240
COLOURS
fi

echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
openbox >/dev/null 2>&1 &
pids+=("$!")
sleep 1

"$program" &
pids+=("$!")

# The window with its frame: the frame is the parent the window manager made.
shoot() { # window id, file
    frame="$(xwininfo -id "$1" -tree | sed -n 's/^  Parent window id: \(0x[0-9a-f]*\).*/\1/p')"
    sleep 0.5
    import -window "${frame:-$1}" "$2"
}

main="$(xvfb_wait_for_window Vantrel)"
xdotool windowactivate --sync "$main"
shoot "$main" "$out/main-window$suffix.png"
xdotool key --window "$main" alt+h
about="$(xvfb_wait_for_window Info)"
shoot "$about" "$out/about-window$suffix.png"
echo "saved $out/main-window$suffix.png and $out/about-window$suffix.png"
