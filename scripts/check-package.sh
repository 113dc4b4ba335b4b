#!/usr/bin/env bash
# Builds the Debian package of tema12 as Debian builds it, checks it with lintian, installs it on
# this machine, starts the program from its menu entry and removes the package again.
#
#   scripts/check-package.sh [BUILD_DIR]        (default: build/package)
#
# 1. The build dependencies in debian/control are installed when missing (apt-get build-dep),
#    the source tree (the files git tracks or would track, as they are in the working tree) is
#    copied to BUILD_DIR/tema12-<version>, and `dpkg-buildpackage -us -uc -b` builds it there,
#    running the tests; the packages land in BUILD_DIR.
#    blhc reads the build's log, BUILD_DIR/tema12_<version>_<arch>.build: every compiler and
#    linker call had Debian's hardening flags.
# 2. lintian on the .changes (the .deb, its debug symbols and the .buildinfo), with info and
#    pedantic tags shown too; any error or warning fails the check.
# 3. Every package the Recommends name is known to apt. `apt-get install` of the .deb, without
#    the recommended packages, so that the machine's set of packages changes as little as it
#    can. The package holds exactly the expected files, the installed ones are the sources',
#    desktop-file-validate and `appstreamcli validate` accept them, and hardening-check finds
#    the release's protections in /usr/bin/tema12.
# 4. The menu entry's Exec line starts the program on a private Xvfb, in a clean environment
#    whose session bus address fails at once (so that no bus is started for it): its window
#    maps, belongs to the process started, and the process keeps running for a second. Every
#    file it maps then (libraries, Qt's plugins, fonts) belongs to a package that the Depends
#    and Recommends bring in, and every package that debian/control's Depends names beside the
#    shared libraries owns one of them. That one process, leading a process group of
#    its own, is then ended by its id and must end within 5 s of TERM.
# 5. `apt-get purge tema12`, and of the packages its install brought in, those nothing else
#    needs; none of the package's files is left, nor any directory it brought that no other
#    package holds, nor its entry in dpkg's database.
# The package is removed again, and the program and the X server are ended by their ids, also
# when a step fails. The script installs and removes a system package: run it as root or as a
# user with sudo, on a machine without tema12 installed. It installs what it needs when missing:
# dpkg-dev, debhelper, lintian, blhc, devscripts (hardening-check), xvfb, xauth, xdotool,
# desktop-file-utils and appstream.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build/package}
app_id=org.example.tema12
desktop_file=/usr/share/applications/tema12.desktop
# The PATH of a desktop session, in which the menu entry's command is looked up.
session_path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
expected_files=(
    /usr/bin/tema12
    "$desktop_file"
    /usr/share/doc/tema12/changelog.gz
    /usr/share/doc/tema12/copyright
    /usr/share/icons/hicolor/scalable/apps/tema12.svg
    /usr/share/man/man1/tema12.1.gz
    "/usr/share/metainfo/$app_id.metainfo.xml"
)
icon_sizes=(16 32 48 64 128 256)
for size in "${icon_sizes[@]}"; do
    expected_files+=("/usr/share/icons/hicolor/${size}x${size}/apps/tema12.png")
done

# shellcheck source=scripts/debian-packages.sh
source scripts/debian-packages.sh
# shellcheck source=scripts/processes.sh
source scripts/processes.sh
# shellcheck source=scripts/private-xvfb.sh
source scripts/private-xvfb.sh
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }

# The files of the source tree: those git tracks or would track, as they are in the working
# tree; outside a git checkout, every file but the build directories.
list_sources() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' path; do
                if [ -e "$path" ]; then printf '%s\0' "$path"; fi
            done
    else
        find . \( -path ./build -o -path './obj-*' \) -prune -o -type f -print0
    fi
}

# Each dependency of a relationship field on standard input, its alternatives on one line
# ("fonts-liberation fonts-liberation2"), without versions, build profiles and substitution
# variables.
dependency_alternatives() {
    tr ',' '\n' | sed 's/([^)]*)//g; s/<[^>]*>//g; s/|/ /g' | awk 'NF && $1 !~ /^\$/ { $1 = $1; print }'
}

# The first alternative of each dependency, one a line.
package_names() {
    dependency_alternatives | awk '{ print $1 }'
}

# A field of the binary package in debian/control, its continuation lines and no comments.
control_field() { # field
    awk -v field="$1" '
        /^Package:/ { binary = 1 }
        !binary || /^#/ { next }
        index($0, field ":") == 1 { collecting = 1; print substr($0, length(field) + 2); next }
        collecting && /^[ \t]/ { print; next }
        { collecting = 0 }' debian/control
}

installed_packages() {
    dpkg-query -W -f='${db:Status-Status} ${Package}\n' | awk '$1 == "installed" {print $2}' |
        sort -u
}

# "package path" for each package that owns one of the paths; a file that no package ships
# (a cache, the locale archive) has no line. Under merged /usr a library is found by the path
# its package ships, under /lib.
file_owners() { # path...
    local path usrless=()
    for path in "$@"; do
        if [[ $path == /usr/lib/* ]]; then usrless+=("${path#/usr}"); fi
    done
    {
        dpkg-query -S "$@" 2>/dev/null || true
        if [ ${#usrless[@]} -gt 0 ]; then dpkg-query -S "${usrless[@]}" 2>/dev/null || true; fi
    } | awk -F ': ' '{
        n = split($1, owners, ", ")
        for (i = 1; i <= n; i++) { sub(/:.*/, "", owners[i]); print owners[i], $2 }
    }'
}

work=$(mktemp -d)
app_pid=
xvfb_pid=
installed=false
brought=
# Purges tema12 and, of the packages its install brought in, those that nothing else needs now.
remove_package() {
    as_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q tema12
    installed=false
    [ -n "$brought" ] || return 0
    local orphans
    orphans=$(apt-get -s autoremove | awk '/^Remv / {sub(/:.*/, "", $2); print $2}' | sort -u |
        comm -12 - <(echo "$brought"))
    if [ -n "$orphans" ]; then
        echo "purging what the install brought in: $(tr "\n" " " <<<"$orphans")"
        # shellcheck disable=SC2086 # one package name a word
        as_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q $orphans
    fi
}
cleanup() {
    end_pids 50 "$app_pid" "$xvfb_pid" || true
    if $installed; then remove_package >/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

install_missing dpkg-dev debhelper lintian blhc devscripts xvfb xauth xdotool desktop-file-utils \
    appstream python3
status=$(dpkg-query -W -f='${db:Status-Status}' tema12 2>/dev/null || true)
if [ -n "$status" ] && [ "$status" != not-installed ]; then
    fail "tema12 is on this machine already ($status); remove it first (apt-get purge tema12)"
fi

step "build dependencies"
if ! dpkg-checkbuilddeps; then
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -q --no-install-recommends ./
fi

version=$(dpkg-parsechangelog -SVersion)
arch=$(dpkg --print-architecture)
mkdir -p "$build_dir"
build_dir=$(realpath "$build_dir")
step "dpkg-buildpackage of tema12 $version in $build_dir"
source_dir=$build_dir/tema12-$version
rm -rf "$source_dir" "$build_dir"/tema12_* "$build_dir"/tema12-dbgsym_*
mkdir "$source_dir"
list_sources | tar --null -T - -c | tar -x -C "$source_dir"
log=$build_dir/tema12_${version}_$arch.build
(cd "$source_dir" && dpkg-buildpackage -us -uc -b -J"$(nproc)") 2>&1 | tee "$log"
deb=$build_dir/tema12_${version}_$arch.deb
changes=$build_dir/tema12_${version}_$arch.changes
if [ ! -f "$deb" ] || [ ! -f "$changes" ]; then fail "dpkg-buildpackage made no $(basename "$deb")"; fi

step "blhc $(basename "$log")"
# Every compile and link line of the build got Debian's hardening flags, immediate binding too.
blhc --bindnow "$log" || fail "blhc finds hardening flags missing from the build"
echo "every compiler and linker call had the hardening flags"

step "lintian $(basename "$changes")"
lintian_status=0
lintian --info --display-info --pedantic --fail-on error,warning "$changes" |
    tee "$work/lintian.txt" || lintian_status=$?
echo "lintian: $(grep -c '^[EWIPXO]: ' "$work/lintian.txt" || true) tags, exit status $lintian_status"
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors or warnings"

step "dependencies"
dpkg-deb --field "$deb" Depends Recommends
unknown_to_apt() { # package...: those apt has no record of, one a line
    local package
    for package in "$@"; do apt-cache show "$package" >/dev/null 2>&1 || echo "$package"; done
}
mapfile -t recommended < <(dpkg-deb --field "$deb" Recommends | package_names)
mapfile -t unknown < <(unknown_to_apt "${recommended[@]}")
if [ ${#unknown[@]} -gt 0 ]; then
    # Perhaps only apt's lists are old: those are asked about again after an update.
    as_root apt-get update -q >/dev/null
    mapfile -t unknown < <(unknown_to_apt "${unknown[@]}")
fi
[ ${#unknown[@]} -eq 0 ] || fail "Recommends names ${unknown[*]}, which apt does not know"
echo "apt knows every recommended package"

step "install"
before=$(installed_packages)
installed=true
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb"
brought=$(installed_packages | comm -13 <(echo "$before") - | grep -vx tema12 || true)
mapfile -t listed < <(dpkg -L tema12)
mapfile -t files < <(for path in "${listed[@]}"; do [ -d "$path" ] || echo "$path"; done | sort)
diff <(printf '%s\n' "${expected_files[@]}" | sort) <(printf '%s\n' "${files[@]}") ||
    fail "the package's files differ from the expected ones (< expected, > installed)"
printf '%s\n' "${files[@]}"
cmp packaging/tema12.desktop "$desktop_file"
cmp "packaging/$app_id.metainfo.xml" "/usr/share/metainfo/$app_id.metainfo.xml"
cmp resources/tema12.svg /usr/share/icons/hicolor/scalable/apps/tema12.svg
for size in "${icon_sizes[@]}"; do
    cmp "packaging/icons/tema12-$size.png" "/usr/share/icons/hicolor/${size}x${size}/apps/tema12.png"
done
zcat /usr/share/man/man1/tema12.1.gz | cmp packaging/tema12.1 -
cmp debian/copyright /usr/share/doc/tema12/copyright
echo "the installed files are the sources'"

step "validators"
desktop-file-validate "$desktop_file" | tee "$work/desktop-file-validate.txt"
! grep -q ': \(hint\|warning\|error\):' "$work/desktop-file-validate.txt" ||
    fail "desktop-file-validate reports a problem in the installed menu entry"
appstreamcli validate --no-net "/usr/share/metainfo/$app_id.metainfo.xml"

step "hardening-check /usr/bin/tema12"
# Two answers are the release's and not the package's; its own programs (desktop-file-validate,
# say) get the same. Control flow integrity: the C start files of Debian 12 and 13 carry no
# IBT/SHSTK property, so no program linked there gets it. Branch protection is AArch64's (BTI
# and PAC), which Debian 13's hardening-check looks for on every architecture: on arm64 it is
# asked for, elsewhere left out (Debian 12's hardening-check has no such check). The other
# protections must all be there, the fortified libc calls among them. hardening-check still
# prints those left out, marked "(ignored)".
left_out=(--nocfprotection)
if [ "$arch" != arm64 ] && [[ $(hardening-check --help 2>&1) == *--nobranchprotection* ]]; then
    left_out+=(--nobranchprotection)
fi
hardening-check "${left_out[@]}" /usr/bin/tema12 ||
    fail "hardening-check finds a protection missing"

step "start it from its menu entry on a private X server"
# The entry's own Exec line, not that of its actions (each in a group of its own below it).
exec_line=$(sed -n '/^\[Desktop Entry\]/,/^\[/{s/^Exec=//p}' "$desktop_file")
# The Exec line as a launcher reads it: field codes dropped (the entry takes no files), words
# split at spaces. Quoting, which the entry does not use, is refused rather than half-read.
[[ $exec_line != *[\"\'\\\`\$]* ]] || fail "the Exec line quotes, which this check does not read: $exec_line"
read -r -a command <<<"$(sed 's/%[fFuUick]//g; s/%%/%/g' <<<"$exec_line")"
[ ${#command[@]} -gt 0 ] || fail "the menu entry has no Exec line"
# shellcheck disable=SC2016 # expanded by the inner shell
resolved=$(env PATH="$session_path" sh -c 'command -v "$1"' sh "${command[0]}" || true)
[ "$resolved" = /usr/bin/tema12 ] ||
    fail "the menu entry's '${command[0]}' is '${resolved:-not found}' in a session, not /usr/bin/tema12"

start_private_xvfb "$work"
mkdir -m 700 "$work/runtime"
mkdir "$work/home"
# A session bus address that fails at once: without one, D-Bus would start a bus of its own
# for the program (dbus-launch), which would outlive it. setsid: the program leads a process
# group of its own, ended as a whole.
setsid env -i PATH="$session_path" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 \
    DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
    "${command[@]}" >"$work/program.log" 2>&1 &
app_pid=$!
window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Тема 12\.' 2>/dev/null | head -n 1 || true)
    [ -z "$window" ] || break
    kill -0 "$app_pid" 2>/dev/null || { cat "$work/program.log" >&2; fail "tema12 exited before its window mapped"; }
    sleep 0.2
done
[ -n "$window" ] || { cat "$work/program.log" >&2; fail "tema12's window did not map within 20 s"; }
window_pid=$(xdotool getwindowpid "$window")
[ "$window_pid" = "$app_pid" ] || fail "the window belongs to process $window_pid, not to $app_pid"
sleep 1
kill -0 "$app_pid" 2>/dev/null || { cat "$work/program.log" >&2; fail "tema12 exited after its window mapped"; }
echo "started by: ${command[*]} (process $app_pid); its window $window mapped and it kept running"

# What Qt loads at run time is not linked: the platform plugin, the input context plugin, the
# fonts that fontconfig finds. Each must come with a package the .deb names, directly or not.
mapfile -t mapped < <(awk '$6 ~ /^\// {print $6}' "/proc/$app_pid/maps" | sort -u)
file_owners "${mapped[@]}" | sort -u >"$work/owners"
mapfile -t roots < <(
    echo tema12
    dpkg-deb --field "$deb" Recommends | package_names
    dpkg-query -W -f='${Package} ${Essential}\n' | awk '$2 == "yes" {print $1}')
apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
    --no-breaks --no-replaces --no-enhances "${roots[@]}" 2>/dev/null |
    awk '!/^ / {gsub(/[<>]/, ""); print}' | sort -u >"$work/brought-in"
unexplained=$(awk 'NR == FNR {known[$1]; next}
                   {seen[$2]; if ($1 in known) explained[$2]}
                   END {for (path in seen) if (!(path in explained)) print path}' \
    "$work/brought-in" "$work/owners")
if [ -n "$unexplained" ]; then
    grep -F -f <(echo "$unexplained") "$work/owners" >&2
    fail "tema12 maps files of packages that neither its Depends nor its Recommends bring in"
fi
while read -r -a alternatives; do
    package=
    for candidate in "${alternatives[@]}"; do
        if grep -q "^$candidate " "$work/owners"; then package=$candidate; break; fi
    done
    [ -n "$package" ] ||
        fail "debian/control's Depends names ${alternatives[*]}, but tema12 maps none of its files"
    echo "$package: $(awk -v p="$package" '$1 == p {print $2}' "$work/owners" | xargs)"
done < <(control_field Depends | dependency_alternatives)
echo "the ${#mapped[@]} files tema12 maps come with packages the .deb brings in"

if ! end_pids 50 "$app_pid"; then
    pid=$app_pid app_pid= # killed and reaped: its id may belong to another process now
    fail "tema12 (process $pid) did not end within 5 s of TERM"
fi
echo "ended process $app_pid by its id"
app_pid=
end_pids 50 "$xvfb_pid" || true
xvfb_pid=

step "remove"
remove_package
left=0
for path in "${listed[@]}"; do
    if [ "$path" = /. ] || [ ! -e "$path" ]; then
        continue
    fi
    if [ ! -d "$path" ]; then
        echo "left behind: $path" >&2
        left=1
    elif ! dpkg-query -S "$path" >/dev/null 2>&1 && [ -z "$(ls -A "$path")" ]; then
        echo "left behind: empty directory $path" >&2
        left=1
    fi
done
status=$(dpkg-query -W -f='${db:Status-Status}' tema12 2>/dev/null || true)
if [ -n "$status" ] && [ "$status" != not-installed ]; then
    echo "left behind: dpkg still lists tema12 ($status)" >&2
    left=1
fi
[ $left -eq 0 ] || fail "removal left something behind"
echo "removed cleanly: none of the ${#listed[@]} paths the package listed is left"
echo "PASS: $(basename "$deb")"
