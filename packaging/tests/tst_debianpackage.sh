#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from the build folder with `cpack -G DEB`, as the README says, and
# reads it back: its control fields, the packages it depends on, the files it installs and its
# copyright file.
# usage: tst_debianpackage.sh CPACK BUILD_DIR
set -euo pipefail
cpack=$1
build=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in dpkg-deb dpkg; do
    command -v "$tool" >/dev/null || fail "$tool is missing: install the Debian package dpkg"
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

if ! (cd "$build" && "$cpack" -G DEB -B "$out") >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log" >&2
    fail "cpack -G DEB failed"
fi
debs=("$out"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "cpack made no single .deb: ${debs[*]}"
fi
deb=${debs[0]}

field() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = classroom-demos ] || fail "the package is called $(field Package)"
[ "$(field Section)" = education ] || fail "the package is in section $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "the package is built for $(field Architecture)"
[ -n "$(field Maintainer)" ] || fail "the package names no maintainer"
[ -n "$(field Description)" ] || fail "the package has no description"

# Every package named in Depends, alternatives included, without its version.
depends=$(field Depends)
named=$(tr ',|' '\n' <<<"$depends" | sed 's/(.*//; s/[[:space:]]//g')
# The Qt libraries carry a t64 suffix in releases after the 64-bit time_t move.
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 fonts-noto-cjk fonts-liberation \
    qt6-translations-l10n; do
    grep -qxE "$needed(t64)?" <<<"$named" || fail "Depends does not name $needed: $depends"
done

listing=$(dpkg-deb -c "$deb")
copyright_file=./usr/share/doc/classroom-demos/copyright
expected=$({
    for program in Brelvo Quintar Mossan Pelido; do
        echo "./usr/bin/$program"
        echo "./usr/share/applications/$program.desktop"
        echo "./usr/share/icons/hicolor/scalable/apps/$program.svg"
    done
    echo "$copyright_file"
} | sort)
files=$(awk '$1 !~ /^d/ { print $6 }' <<<"$listing" | sort)
[ "$files" = "$expected" ] ||
    fail "the package's files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$files") || true)"
not_executable=$(awk '$1 ~ /^-/ && $6 ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x" { print $6 }' <<<"$listing")
[ -z "$not_executable" ] || fail "not executable for everyone: $not_executable"

# The copyright file is in Debian's machine-readable format and grants the terms of LICENSE.
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "$copyright_file")
licence=$(dirname "$0")/../../LICENSE
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    <<<"$copyright" || fail "the copyright file is not in the machine-readable format"
grep -qx 'Files: \*' <<<"$copyright" || fail "the copyright file does not cover every file"
holder=$(sed -n 's/^Copyright (c) //p' "$licence")
grep -qxF "Copyright: $holder" <<<"$copyright" ||
    fail "the copyright file does not name the holder of LICENSE, $holder"
grep -qx 'License: Expat' <<<"$copyright" ||
    fail "the copyright file does not name the licence Expat"
# The licence text after "License: Expat", one space in, with "." for an empty line.
terms=$(sed -n '/^License: Expat$/,$ { /^License:/d; s/^ //; s/^\.$//; p }' <<<"$copyright")
[ "$terms" = "$(sed '1,/^Copyright (c)/d' "$licence" | sed '/./,$!d')" ] ||
    fail "the licence text of the copyright file is not the one of LICENSE"

echo "$(basename "$deb"): Depends: $depends"
