#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The tests that need a real window manager (CTest label windowmanager), on an X server of their
# own with Debian's openbox and a dock that keeps a strip of the screen, as on a classroom
# desktop: on a small screen with the dock at the bottom, on a large one with the dock at the
# bottom and again at the top. Needs the default build (build/) with its tests.
# usage: scripts/windowmanager-tests.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# WIDTHxHEIGHT, the dock's edge and its height in pixels.
screens=("1280x720 bottom 26" "1920x1080 bottom 30" "1920x1080 top 32")

session=$(mktemp -d)
pids=()
# The dock, openbox, then the X server: the last started ends first, and is gone before the next
# ends (the X server is no child of this shell, so it is watched rather than waited for).
stop_session() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
        for _ in $(seq 100); do
            kill -0 "${pids[i]}" 2>/dev/null || break
            sleep 0.1
        done
    done
    pids=()
}
cleanup() {
    stop_session
    rm -rf "$session"
}
trap cleanup EXIT
chmod 700 "$session"
export XDG_RUNTIME_DIR=$session

# wait_for WHAT COMMAND...: until the command succeeds, at most 30 s.
wait_for() {
    local what=$1
    shift
    for _ in $(seq 300); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "windowmanager-tests: $what did not come up on $DISPLAY" >&2
    xprop -root _NET_SUPPORTING_WM_CHECK _NET_WORKAREA >&2 || true
    cat "$session/openbox.log" "$session/dock.log" >&2 || true
    return 1
}

for screen in "${screens[@]}"; do
    read -r size edge height <<<"$screen"
    exec 3< <(Xvfb -displayfd 1 -screen 0 "${size}x24" -nolisten tcp 2>/dev/null & echo "pid $!")
    read -r _ pid <&3
    pids+=("$pid")
    read -r display <&3
    export DISPLAY=:$display
    # openbox's own settings, not the user's.
    XDG_CONFIG_HOME=$session/config openbox >"$session/openbox.log" 2>&1 &
    pids+=("$!")
    wait_for openbox xprop -root -f _NET_SUPPORTING_WM_CHECK 32c ' $0' _NET_SUPPORTING_WM_CHECK
    build/tests/demo-dock "$edge" "$height" >"$session/dock.log" 2>&1 &
    pids+=("$!")
    width=${size%x*}
    full=${size#*x}
    if [ "$edge" = top ]; then
        area="0, $height, $width, $((full - height))"
    else
        area="0, 0, $width, $((full - height))"
    fi
    wait_for "the dock's strip" sh -c "xprop -root _NET_WORKAREA | grep -q '= $area'"

    echo "== tests under openbox on $size, a dock of $height px at the $edge (display $DISPLAY)"
    QT_QPA_PLATFORM=xcb ctest --test-dir build -L windowmanager --output-on-failure
    stop_session
done
