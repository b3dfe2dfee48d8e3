# SPDX-License-Identifier: MIT
# What ./run and ./run-tests share: the Debian packages the demos need, installed only when one
# is missing, and the build itself.

# The compiler and Qt, the CJK Song-style font the programs ask for as "宋体", and the serif that
# stands in for "Times New Roman" with the same metrics.
BUILD_PACKAGES=(g++ make cmake qt6-base-dev fonts-noto-cjk fonts-liberation)
# Qt's translations of its own texts, so that the prompt's buttons speak the machine's language.
BUILD_PACKAGES+=(qt6-translations-l10n)
# Qt's SVG support, which draws each window's icon from its menu entry's picture.
BUILD_PACKAGES+=(qt6-svg-dev)
# What the tests need beyond that: an X server of their own, the tools that find a program's
# window on it and read its frame, a real window manager, and the checker of menu entries.
TEST_PACKAGES=(xvfb x11-utils openbox desktop-file-utils)
# Qt's platform headers, through which the tests switch Qt's accessibility on as a screen reader
# does.
TEST_PACKAGES+=(qt6-base-private-dev)

# Installs the named Debian packages that are not installed yet; when none is missing it does
# nothing and touches no network.
ensure_packages() {
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "No dpkg here: install cmake, a C++17 compiler, Qt 6 (Widgets, Test) and CJK fonts yourself." >&2
        return 0
    fi
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing ${missing[*]} ..."
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# How many compilers and tests run at once: one a processor (not named jobs, a bash builtin).
parallel_jobs() {
    nproc 2>/dev/null || echo 2
}

# build_demos PRESET [--target NAME]: configures and builds the build of that preset in
# CMakePresets.json, everything or only the named target; under CI warnings are errors.
build_demos() {
    local preset=$1
    shift
    local targets=()
    if [ "${1:-}" = --target ]; then
        targets=(--target "$2")
    fi
    # Said every time, so that a build configured under CI does not keep failing on warnings.
    local options=(-DDEMOS_WARNINGS_AS_ERRORS=OFF)
    if [ "${CI:-}" = true ]; then
        options=(-DDEMOS_WARNINGS_AS_ERRORS=ON)
    fi
    cmake --preset "$preset" "${options[@]}" >/dev/null
    cmake --build --preset "$preset" --parallel "$(parallel_jobs)" "${targets[@]}"
}
