#!/bin/sh
# A probe whose answers cannot reach its driver must not end with exit code
# 0: standard input that is a directory, a full device and a closed standard
# output each end the probe with exit code 1 and one line on standard error.
# A readable input and a writable output end it with 0 and nothing there.
#
# Usage: probe_exit_codes.sh [EMULATOR ARGS...] PROBE
set -u

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
failed=0

# $1: the case's name, $2: the exit code expected; reads the code from $code.
expect() {
    lines=$(wc -l <"$errors")
    if [ "$code" -ne "$2" ]; then
        echo "$1: exit code $code, expected $2" >&2
        failed=1
    fi
    want=$([ "$2" -eq 0 ] && echo 0 || echo 1)
    if [ "$lines" -ne "$want" ]; then
        echo "$1: $lines lines on standard error, expected $want:" >&2
        cat "$errors" >&2
        failed=1
    fi
    [ "$want" -eq 0 ] || sed 's/^/    /' "$errors"
}

printf 'read "1"\n' | "$@" >/dev/null 2>"$errors"
code=$?
expect "readable input, writable output" 0

"$@" </ >/dev/null 2>"$errors"
code=$?
expect "a directory as standard input" 1

printf 'read "1"\n' | "$@" >/dev/full 2>"$errors"
code=$?
expect "a full standard output" 1

printf 'read "1"\n' | "$@" >&- 2>"$errors"
code=$?
expect "a closed standard output" 1

exit $failed
