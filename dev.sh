#!/usr/bin/env bash
# Set-up, build and run on Debian 12 or 13: installs the Debian packages that are missing (with sudo
# when not root), configures and builds incrementally, then starts the program or runs the tests.
#
#   ./dev.sh run     build and start tema12
#   ./dev.sh test    build and run every test, ending on ctest's summary: first with g++ and
#                    warnings as errors, then with clang under AddressSanitizer, LeakSanitizer
#                    and UndefinedBehaviorSanitizer, with the fuzz targets
set -euo pipefail
cd "$(dirname "$0")"

# Liberation Sans 2 is fonts-liberation2 on Debian 12 and fonts-liberation itself from Debian 13
# on (where fonts-liberation2 is only a transitional package), hence the relation.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
                "fonts-liberation (>= 1:2) | fonts-liberation2")
# What the program uses at run time besides Qt itself, for both commands: Qt's Wayland platform,
# and the sound library and theme of the refusal bell on Wayland (opened on the first refusal);
# xvfb-run for the headless form of the run command (xauth is only recommended by xvfb);
# Qt's translations of its own texts (an edit field's context menu) in the user's language; and
# the fonts that draw the time designators the window font has no glyphs for (Korean and
# Chinese: WenQuanYi Micro Hei; Arabic: DejaVu Sans), as the package recommends them.
RUN_PACKAGES=(qt6-wayland libcanberra0 sound-theme-freedesktop xvfb xauth qt6-translations-l10n
              fonts-wqy-microhei fonts-dejavu-core)
# The tests' own, on top of the run packages (whose xvfb and qt6-wayland they use too).
# qt6-tools-dev builds the Qt Designer plugin of the program's controls (Qt's UiPlugin) and the
# form test that loads it (Qt's UiTools, whose CMake package wants Qt's OpenGL widgets, which
# qt6-tools-dev does not bring in on Debian 12: libqt6opengl6-dev, which Debian 13's
# qt6-base-dev provides); designer-qt6 is Designer
# itself, which a desktop test opens the window description in.
# libclang-rt-dev is the sanitizers' runtime of the release's clang (14 on Debian 12, 19 on 13);
# llvm brings llvm-symbolizer: the sanitizers name functions in their reports with it, and the
# leak suppressions for libraries match on those names.
TEST_PACKAGES=(googletest libgtest-dev locales-all clang libclang-rt-dev llvm
               desktop-file-utils appstream groff-base
               openbox xdotool dbus-daemon dbus-bin at-spi2-core python3 python3-xlib
               weston qt6-gtk-platformtheme libfaketime python3-pyatspi orca
               fluxbox twm kwin-x11 kwin-style-breeze
               qt6-tools-dev libqt6opengl6-dev designer-qt6)

usage() { echo "usage: $0 run|test" >&2; exit 2; }
[ $# -ge 1 ] || usage
mode=$1
shift

# shellcheck source=scripts/debian-packages.sh
source scripts/debian-packages.sh

configure_and_build() { # dir, cmake options...
    local dir=$1
    shift
    [ -f "$dir/build.ninja" ] || cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}

case "$mode" in
run)
    install_missing "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}"
    configure_and_build build/release -DCMAKE_BUILD_TYPE=Release -DTEMA12_BUILD_TESTS=OFF
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
        echo "tema12 needs a graphical session: run this from a desktop, or headless with: xvfb-run -a $0 run" >&2
        exit 1
    fi
    exec build/release/app/tema12 "$@"
    ;;
test)
    install_missing "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    configure_and_build build/test -DCMAKE_BUILD_TYPE=Debug -DTEMA12_WERROR=ON
    (cd build/test && ctest --output-on-failure --parallel "$(nproc)" "$@")

    configure_and_build build/test-sanitize -DCMAKE_BUILD_TYPE=Debug -DTEMA12_WERROR=ON \
        -DCMAKE_CXX_COMPILER=clang++ -DTEMA12_SANITIZE=ON -DTEMA12_FUZZ=ON
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
    export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    cd build/test-sanitize
    ctest --output-on-failure --parallel "$(nproc)" "$@"
    ;;
*) usage ;;
esac
