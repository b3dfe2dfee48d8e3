#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The zip's four programs as a teacher starts them under Wine, on Windows' own platform: each
# prints its version line, and its window opens at the client size of its Linux screenshot;
# Mossan shows its value after a click on "表示"; and Qt's translations beside the programs give
# a prompt's buttons in the machine's language ("确定", "取消" under zh_CN).
# usage: tst_smoke.sh FOLDER VERSION PROMPT_BUTTONS_EXE WORK   (with WINEPREFIX and DISPLAY set)
set -euo pipefail
cd "$(dirname "$0")/../../.."
demos=$1
version=$2
prompt_buttons=$3
work=$4
triplet=x86_64-w64-mingw32

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

windowcheck=$work/windowcheck.exe
"$triplet-gcc-posix" -municode -O2 -Wall -Wextra -o "$windowcheck" \
    packaging/windows/tests/windowcheck.c -lgdi32

# A PNG's width and height, from its header.
png_size() {
    local numbers
    numbers=($(od -An -tu1 -j16 -N8 "$1"))
    echo "$(((numbers[0] << 24) + (numbers[1] << 16) + (numbers[2] << 8) + numbers[3]))x$(((numbers[4] << 24) + (numbers[5] << 16) + (numbers[6] << 8) + numbers[7]))"
}

# Each program, the title of its window.
declare -A titles=([Brelvo]=Brelvo [Quintar]=Quintar [Mossan]=Mossan [Pelido]=可移动的文字)

for program in Brelvo Quintar Mossan Pelido; do
    printed=$(wine "$demos/$program.exe" --version | tr -d '\r')
    [ "$printed" = "$program $version" ] || fail "$program.exe --version printed '$printed'"

    wine "$demos/$program.exe" >"$work/$program.log" 2>&1 &
    pid=$!
    title=${titles[$program]}
    size=$(wine "$windowcheck" size "$title" | tr -d '\r') || true
    expected=$(png_size "docs/screenshots/$program.png")
    [ "$size" = "$expected" ] || fail "$program's window opened at '$size', not $expected"

    if [ "$program" = Mossan ]; then
        # Label3 at 360, 2400 twips, 1095 by 495, is empty until "表示" (Command1, centred at
        # 2947, 1807 twips) is clicked; 15 twips to a pixel.
        label=(24 160 73 33)
        before=$(wine "$windowcheck" ink Mossan "${label[@]}" | tr -d '\r')
        [ "$before" = 0 ] || fail "Mossan shows its value before the click"
        # Once the window is drawn, the click reaches the button.
        sleep 1
        wine "$windowcheck" click Mossan 196 120
        after=0
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            after=$(wine "$windowcheck" ink Mossan "${label[@]}" | tr -d '\r')
            [ "$after" -gt 0 ] && break
            sleep 0.5
        done
        [ "$after" -gt 0 ] || fail "a click on 表示 showed no value in Mossan"
    fi
    wine "$windowcheck" close "$title" || true
    if ! wait "$pid"; then
        fail "$program.exe did not end well: $(cat "$work/$program.log")"
    fi
done

# Qt's translations where the programs find them: a program beside them in a copy of the folder.
copy=$work/translations-check
cp -r "$demos" "$copy"
cp "$prompt_buttons" "$copy/"
buttons=$(LANG=zh_CN.UTF-8 wine "$copy/$(basename "$prompt_buttons")" | tr -d '\r' | tr '\n' ' ')
[ "$buttons" = "确定 取消 " ] || fail "under zh_CN the prompt's buttons read '$buttons'"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "the four programs open as on Linux"
