#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the demos into a temporary prefix as a user would, checks each menu entry and its
# icon, and starts each installed program the way its entry and its "200 %" and "全屏" actions do:
# it has to show its window where there is a window system to ask (stay up elsewhere) until it is
# told to end; the zoom action's zoom is remembered, full screen is not. Then the command line:
# --version, and a wrong zoom that ends the program at once with one line. The programs keep their settings in a folder of the test's.
# usage: tst_install.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

command -v desktop-file-validate >/dev/null ||
    fail "desktop-file-validate is missing: install the Debian package desktop-file-utils"

programs=(Brelvo Quintar Mossan Pelido)
declare -A captions=([Brelvo]=Brelvo [Quintar]=Quintar [Mossan]=Mossan [Pelido]=可移动的文字)
platform=${QT_QPA_PLATFORM:-offscreen}

prefix=$(mktemp -d)
export XDG_CONFIG_HOME=$prefix/config
export XDG_RUNTIME_DIR=$prefix/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
pid=
cleanup() {
    if [ -n "$pid" ]; then
        kill -KILL "$pid" 2>/dev/null || true
    fi
    rm -rf "$prefix"
}
trap cleanup EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

expected=$({
    for program in "${programs[@]}"; do
        echo "bin/$program"
        echo "share/applications/$program.desktop"
        echo "share/icons/hicolor/scalable/apps/$program.svg"
    done
    echo "share/doc/classroom-demos/copyright"
} | sort)
installed=$(cd "$prefix" && find . -type f -not -path './config/*' | sed 's|^\./||' | sort)
[ "$installed" = "$expected" ] ||
    fail "installed files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$installed") || true)"

# value ENTRY KEY [GROUP]: the value of KEY in that group of the desktop entry ENTRY, by
# default in its main group.
value() {
    awk -v group="[${3:-Desktop Entry}]" -v key="$2" '
        /^\[/ { inside = ($0 == group); next }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$1"
}

is_chinese() {
    LC_ALL=C.UTF-8 grep -qP '\p{Han}' <<<"$1"
}

# window_shown PID PROGRAM CAPTION: the window of process PID, of class PROGRAM and with that
# caption, is on the X display.
window_shown() {
    local id
    for id in $(xwininfo -root -tree | grep -F "\"$3\": (\"$2\" \"$2\")" | awk '{ print $1 }'); do
        if xprop -id "$id" _NET_WM_PID | grep -qx "_NET_WM_PID(CARDINAL) = $1"; then
            return 0
        fi
    done
    return 1
}

# start_and_end PROGRAM COMMAND...: starts the command as a menu entry does, checks that the
# program stays up and, where a window system can be asked, shows its window, then ends it.
start_and_end() {
    local program=$1
    shift
    local found
    found=$(PATH="$prefix/bin:$PATH" command -v "$1") || true
    [ "$found" = "$prefix/bin/$program" ] ||
        fail "the command $* does not start the installed $program"

    (cd "$prefix" && PATH="$prefix/bin:$PATH" QT_QPA_PLATFORM=$platform exec "$@") &
    pid=$!
    # Up once its window shows; where no window system can be asked, once it has stayed up for
    # half a second.
    local tries=0 up=false
    while [ "$tries" -lt 100 ]; do
        if ! kill -0 "$pid" 2>/dev/null; then
            local status=0
            wait "$pid" || status=$?
            pid=
            fail "$* ended by itself (exit status $status)"
        fi
        if [ "$ask_x" = true ]; then
            window_shown "$pid" "$program" "${captions[$program]}" && up=true && break
        elif [ "$tries" -ge 5 ]; then
            up=true
            break
        fi
        sleep 0.1
        tries=$((tries + 1))
    done
    [ "$up" = true ] || fail "$* shows no window captioned \"${captions[$program]}\" within 10 s"

    kill -TERM "$pid"
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "$* did not end within 5 s of SIGTERM"
    wait "$pid" || true
    pid=
}

ask_x=false
if [ "$platform" = xcb ]; then
    if command -v xwininfo >/dev/null && command -v xprop >/dev/null; then
        ask_x=true
    else
        echo "xwininfo or xprop is missing (Debian package x11-utils): windows are not looked for"
    fi
fi

for program in "${programs[@]}"; do
    entry=$prefix/share/applications/$program.desktop
    [ -x "$prefix/bin/$program" ] || fail "$program is not installed as a program in bin"

    report=$(desktop-file-validate "$entry" 2>&1) || fail "$entry is not valid: $report"
    [ -z "$report" ] || fail "desktop-file-validate complains about $entry: $report"
    [ "$(value "$entry" Name)" = "$program" ] || fail "$entry is not named $program"
    [ "$(value "$entry" Type)" = Application ] || fail "$entry is not an application"
    [ "$(value "$entry" Terminal)" = false ] || fail "$entry asks for a terminal"
    # The window's class is the program's name; the entry says so, for the dock to match them.
    [ "$(value "$entry" StartupWMClass)" = "$program" ] ||
        fail "$entry does not name the class $program of its window"
    [[ ";$(value "$entry" Categories)" == *";Education;"* ]] ||
        fail "$entry is not in the Education category"
    is_chinese "$(value "$entry" GenericName)" || fail "$entry has no Chinese GenericName"
    is_chinese "$(value "$entry" Comment)" || fail "$entry has no Chinese Comment"
    icon=$prefix/share/icons/hicolor/scalable/apps/$(value "$entry" Icon).svg
    grep -q '<svg' "$icon" 2>/dev/null || fail "$entry names an icon that is not installed: $icon"

    settings=$XDG_CONFIG_HOME/classroom-demos/$program.conf
    read -r -a command <<<"$(value "$entry" Exec)"
    start_and_end "$program" "${command[@]}"
    [ ! -e "$settings" ] || fail "$program wrote settings without any change: $(cat "$settings")"

    [ "$(value "$entry" Actions)" = "zoom200;fullscreen;" ] ||
        fail "$entry does not offer the actions zoom200 and fullscreen"
    action="Desktop Action zoom200"
    [ "$(value "$entry" Name "$action")" = "200 %" ] || fail "the action of $entry is not named 200 %"
    read -r -a command <<<"$(value "$entry" Exec "$action")"
    [ "${command[*]}" = "$program --zoom 200" ] ||
        fail "the action of $entry does not start $program --zoom 200: ${command[*]}"
    start_and_end "$program" "${command[@]}"
    grep -qx "zoom=200" "$settings" 2>/dev/null ||
        fail "$program did not remember the zoom of its action: $(cat "$settings" 2>&1)"

    action="Desktop Action fullscreen"
    [ "$(value "$entry" Name "$action")" = "全屏" ] ||
        fail "the full-screen action of $entry is not named 全屏"
    read -r -a command <<<"$(value "$entry" Exec "$action")"
    [ "${command[*]}" = "$program --fullscreen" ] ||
        fail "the full-screen action of $entry does not start $program --fullscreen: ${command[*]}"
    remembered=$(cat "$settings")
    start_and_end "$program" "${command[@]}"
    [ "$(cat "$settings")" = "$remembered" ] ||
        fail "$program remembered something of its full-screen start: $(cat "$settings")"

    version=$(PATH="$prefix/bin:$PATH" QT_QPA_PLATFORM=offscreen "$program" --version)
    [[ "$version" =~ ^$program\ [0-9]+\.[0-9]+\.[0-9]+$ ]] ||
        fail "$program --version printed: $version"
    status=0
    errors=$(PATH="$prefix/bin:$PATH" QT_QPA_PLATFORM=offscreen timeout 10 "$program" --zoom 175 \
        2>&1 >/dev/null) || status=$?
    [ "$status" -ne 0 ] && [ "$status" -ne 124 ] ||
        fail "$program --zoom 175 did not end at once with a failure (status $status)"
    [ "$errors" = "$program: --zoom takes 100, 125, 150, 200, 250 or 300, not 175" ] ||
        fail "$program --zoom 175 printed: $errors"

    echo "$program: installed, its entry valid, started from the entry and its actions on" \
        "$platform and ended, its command line answered"
done
