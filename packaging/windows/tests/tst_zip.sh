#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What the Windows zip holds: exactly the folder classroom-demos/ with the four programs, each
# with its icon and version resource, the Qt DLLs and plugins they need, MinGW's runtime, Qt's
# translations, the licences and the README, and nothing of the tests. Every DLL a program or a
# DLL in it imports is in the folder or is one of Windows' own (those in Wine's system32, and
# Windows' API sets).
# usage: tst_zip.sh ZIP SYSTEM32 VERSION
set -euo pipefail
zip=$1
system32=$2
version=$3
triplet=x86_64-w64-mingw32

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

expected=$(
    printf 'classroom-demos/%s\n' Brelvo.exe Quintar.exe Mossan.exe Pelido.exe \
        Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
        libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll \
        platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qico.dll \
        README.txt LICENSE.txt Qt-LGPL-3.0.txt Qt-GPL-3.0.txt Qt-SOURCE.txt
    for qm in /usr/share/qt6/translations/qtbase_*.qm; do
        echo "classroom-demos/translations/$(basename "$qm")"
    done
)
listed=$(unzip -Z1 "$zip" | grep -v '/$')
if ! diff <(sort <<<"$expected") <(sort <<<"$listed") >&2; then
    fail "the zip holds other files than the list (< missing, > not expected)"
fi
if grep -Ei 'tst_|demo-|Qt6Test|qoffscreen|qminimal' <<<"$listed" >&2; then
    fail "the zip holds something of the tests"
fi

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
unzip -q "$zip" -d "$folder"
demos=$folder/classroom-demos

# Windows looks names up without regard to case; api-ms-win-* and ext-ms-* name the API sets
# that Windows' loader maps to its own DLLs.
present() {
    local dll=$1
    [[ "${dll,,}" == api-ms-win-* || "${dll,,}" == ext-ms-* ]] && return 0
    [ -n "$(find "$demos" -maxdepth 1 -iname "$dll" -print -quit)" ] ||
        [ -n "$(find "$system32" -maxdepth 1 -iname "$dll" -print -quit)" ]
}
while read -r file; do
    while read -r dll; do
        if ! present "$dll"; then
            fail "${file#"$demos"/} imports $dll, which is neither in the folder nor Windows' own"
        fi
    done < <("$triplet-objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
done < <(find "$demos" -name '*.exe' -o -name '*.dll')

for program in Brelvo Quintar Mossan Pelido; do
    exe=$demos/$program.exe
    # Released programs carry no symbols.
    if "$triplet-objdump" -h "$exe" | grep -q '\.debug_'; then
        fail "$program.exe is not stripped"
    fi
    # Resource type 14 is an icon group, 16 a version.
    resources=$(wrestool --list "$exe")
    grep -q -- '--type=14' <<<"$resources" || fail "$program.exe has no icon"
    grep -q -- '--type=16' <<<"$resources" || fail "$program.exe has no version resource"
    # One icon image a size, 16 to 256.
    images=$(grep -c -- '--type=3 ' <<<"$resources" || true)
    [ "$images" -eq 9 ] || fail "$program.exe's icon has $images images, not 9"
    said=$(wrestool --extract --type=16 --raw "$exe" | tr -d '\0' | grep -ao 'ProductVersion[0-9.]*' || true)
    [ "$said" = "ProductVersion$version" ] || fail "$program.exe's version resource says '$said'"
done

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "the zip holds what it should: $(wc -l <<<"$listed") files"
