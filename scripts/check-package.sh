#!/usr/bin/env bash
# Builds the Debian package of tema12, installs it on this machine, checks the installed
# program and removes the package again.
#
#   scripts/check-package.sh [BUILD_DIR]        (default: build/package)
#
# 1. A Release build without tests in BUILD_DIR and `cpack -G DEB` there.
# 2. The package's dependencies name the run-time pieces that are not linked libraries.
# 3. `apt-get install ./tema12_<version>_<arch>.deb`; the package holds exactly the expected
#    files, and the installed menu entry, icon and metainfo are the sources'.
# 4. desktop-file-validate and `appstreamcli validate --no-net` accept the installed files.
# 5. /usr/bin/tema12 maps its window on a virtual X server and keeps running for 5 s.
# 6. `apt-get remove tema12`; none of its files is left, and every directory it brought is gone
#    or belongs to another package.
# The package is removed again also when a step fails. The script installs and removes a
# system package: run it as root or as a user with sudo, on a machine without tema12 installed.
#
# Needs the Debian packages of ./dev.sh's build and dpkg-dev, desktop-file-utils, appstream,
# xvfb, xauth and xdotool; with libglib2.0-bin (gio) the program is started as a menu starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build/package}
app_id=org.example.tema12
expected_files=(
    /usr/bin/tema12
    /usr/share/applications/tema12.desktop
    /usr/share/icons/hicolor/scalable/apps/tema12.svg
    "/usr/share/metainfo/$app_id.metainfo.xml"
)
for size in 16 32 48 64 128 256; do
    expected_files+=("/usr/share/icons/hicolor/${size}x${size}/apps/tema12.png")
done

# shellcheck source=scripts/debian-packages.sh
source scripts/debian-packages.sh
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }

for tool in cmake cpack dpkg-shlibdeps desktop-file-validate appstreamcli xvfb-run xdotool; do
    command -v "$tool" >/dev/null ||
        fail "$tool not found; install dpkg-dev desktop-file-utils appstream xvfb xauth xdotool"
done
if dpkg-query -W -f='${db:Status-Status}' tema12 2>/dev/null | grep -qx installed; then
    fail "tema12 is installed already; remove it first (apt-get remove tema12)"
fi

step "build and pack in $build_dir"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTEMA12_BUILD_TESTS=OFF >/dev/null
cmake --build "$build_dir"
rm -f "$build_dir"/tema12_*.deb
(cd "$build_dir" && cpack -G DEB)
debs=("$build_dir"/tema12_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "expected one tema12_*.deb in $build_dir"
fi
deb=$(realpath "${debs[0]}")

step "dependencies"
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 qt6-qpa-plugins libqt6svg6 fonts-liberation2; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package"
done

installed=false
remove_package() { if $installed; then as_root apt-get remove -y -q tema12 >/dev/null; fi; }
trap remove_package EXIT

step "install"
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb"
installed=true
mapfile -t listed < <(dpkg -L tema12)
mapfile -t files < <(for path in "${listed[@]}"; do [ -d "$path" ] || echo "$path"; done | sort)
diff <(printf '%s\n' "${expected_files[@]}" | sort) <(printf '%s\n' "${files[@]}") ||
    fail "the package's files differ from the expected ones (< expected, > installed)"
cmp packaging/tema12.desktop /usr/share/applications/tema12.desktop
cmp "packaging/$app_id.metainfo.xml" "/usr/share/metainfo/$app_id.metainfo.xml"
cmp resources/tema12.svg /usr/share/icons/hicolor/scalable/apps/tema12.svg
printf '%s\n' "${files[@]}"

step "validators"
desktop-file-validate /usr/share/applications/tema12.desktop
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml"

step "the menu entry's icon and command"
icon=$(sed -n 's/^Icon=//p' /usr/share/applications/tema12.desktop)
[ -f "/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the menu entry's icon $icon is not installed"
command=$(sed -n 's/^Exec=//p' /usr/share/applications/tema12.desktop)
[ "$(command -v "$command")" = /usr/bin/tema12 ] || fail "the menu entry starts '$command', not /usr/bin/tema12"
echo "Icon=$icon and Exec=$command resolve to the installed files"

step "start it from its menu entry on a virtual X server"
# A desktop's menu starts the entry's command as gio does, detached: find its window, check
# that it still runs a second later, then end it.
launch=$command
command -v gio >/dev/null && launch="gio launch /usr/share/applications/tema12.desktop"
# shellcheck disable=SC2016 # the script is expanded by the inner bash
status=$(env -u QT_QPA_PLATFORM LAUNCH="$launch" xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    $LAUNCH >/dev/null 2>&1 &
    if ! timeout 5 xdotool search --sync --onlyvisible --name "^Тема 12\." >/dev/null; then
        pkill -x tema12
        echo "no window"
        exit
    fi
    sleep 1
    if pkill -x tema12; then echo running; else echo exited; fi')
[ "$status" = running ] || fail "tema12 did not keep running with its window ($status)"
echo "started by: $launch; its window was mapped and it kept running"

step "remove"
as_root apt-get remove -y -q tema12
installed=false
left=0
for path in "${listed[@]}"; do
    if [ "$path" = /. ] || [ ! -e "$path" ]; then
        continue
    fi
    if [ ! -d "$path" ]; then
        echo "left behind: $path" >&2
        left=1
    elif ! dpkg -S "$path" >/dev/null 2>&1 && [ -z "$(ls -A "$path")" ]; then
        echo "left behind: empty directory $path" >&2
        left=1
    fi
done
[ $left -eq 0 ] || fail "removal left files behind"
echo "removed cleanly"
echo "PASS: $(basename "$deb")"
