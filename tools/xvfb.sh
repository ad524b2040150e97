# A private X server for the scripts that need one; sourced, not run. Each
# script ends it in its own exit handler with xvfb_stop.
#
#   xvfb_start SCREEN [XVFB OPTIONS...]  starts Xvfb with one screen of SCREEN
#       (such as 1280x1024x24) on a display number that the server picks
#       itself, so that no other session's server is ever taken for ours;
#       waits until a client can connect, and exports DISPLAY. Sets
#       XVFB_PID. Fails, with the server's messages, when it does not come up.
#   xvfb_wait_for_window NAME [SECONDS]  prints the id of a shown window named
#       exactly NAME, waiting up to SECONDS (10) for it; fails when none shows.
#   xvfb_stop  ends the server by its process id and removes its files.

XVFB_PID=""
xvfb_dir=""

xvfb_start() {
    command -v Xvfb >/dev/null || { echo "Xvfb is missing (Debian package xvfb)" >&2; return 2; }
    local screen=$1
    shift
    xvfb_dir=$(mktemp -d)
    # The server writes its display number to the pipe once it takes clients.
    mkfifo "$xvfb_dir/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "$@" 3>"$xvfb_dir/display" \
        2>"$xvfb_dir/xvfb.log" &
    XVFB_PID=$!
    local display=""
    read -r -t 20 display <"$xvfb_dir/display" || true
    if [[ ! "$display" =~ ^[0-9]+$ ]] || ! kill -0 "$XVFB_PID" 2>/dev/null ||
        ! DISPLAY=":$display" xdotool getdisplaygeometry >/dev/null 2>&1; then
        echo "Xvfb did not start:" >&2
        cat "$xvfb_dir/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$display"
}

xvfb_wait_for_window() {
    local name=$1 tenths=$((${2:-10} * 10)) window i
    for ((i = 0; i < tenths; i++)); do
        window=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -1) &&
            [ -n "$window" ] && { echo "$window"; return 0; }
        sleep 0.1
    done
    echo "the window \"$name\" did not show" >&2
    return 1
}

xvfb_stop() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    fi
    [ -z "$xvfb_dir" ] || rm -rf "$xvfb_dir"
    xvfb_dir=""
}
