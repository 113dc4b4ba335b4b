#!/usr/bin/env bash
# Runs a command of the project on a fresh, minimal Debian of either supported release, as a new
# user would: in a root made for the run, holding this checkout's files and nothing else of this
# machine, in a shell with no locale.
#
#   scripts/debian-root.sh [--keep] RELEASE [COMMAND...]
#   scripts/debian-root.sh --again ROOT [COMMAND...]
#
#   RELEASE   bookworm (or 12) or trixie (or 13)
#   COMMAND   what to run in the checkout's copy inside the root; by default ./dev.sh test
#   --keep    leave the root in place afterwards (its path is printed), to look into a failure
#   --again   run in a root kept before, with the checkout's files copied over its copy again
#             (its build directories stay, so the build is incremental); the root is kept
#
# 1. debootstrap makes the root (the minbase variant, with git and ca-certificates) from the
#    Debian mirror that this machine's own apt sources name, with the release's updates and
#    security suites where this machine has them too. No mirror is written in the project.
# 2. The files git tracks or would track, as they are in the working tree (so uncommitted
#    changes too), are copied to /root/tema12 in the root.
# 3. The command runs as root in a mount, PID and IPC namespace of its own, chrooted into the
#    root with /proc, /sys, /dev (a /dev/shm and /run of its own) mounted there, and an environment
#    that holds only PATH, HOME, TERM and CI. Ending the namespace's first process ends every
#    process the command started, and its mounts go with the namespace, also when the script
#    is interrupted.
# 4. The root is thrown away (unless --keep), and the script exits with the command's status.
#
# It needs root (through sudo when run as a user) and about 5 GB free below the roots' folder,
# build/roots in the checkout, or TEMA12_ROOTS_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    echo "usage: $0 [--keep] bookworm|trixie|12|13 [COMMAND...] | --again ROOT [COMMAND...]" >&2
    exit 2
}
[ "$(id -u)" -eq 0 ] || exec sudo --preserve-env=CI,TERM,TEMA12_ROOTS_DIR -- "$0" "$@"
keep=false
again=
case ${1:-} in
--keep) keep=true; shift ;;
--again) [ $# -ge 2 ] && [ -x "$2/bin/bash" ] || usage; again=$(cd "$2" && pwd); keep=true; shift 2 ;;
esac
if [ -z "$again" ]; then
    [ $# -ge 1 ] || usage
    case $1 in
    bookworm | 12) release=bookworm ;;
    trixie | 13) release=trixie ;;
    *) usage ;;
    esac
    shift
else
    release=$(. "$again/etc/os-release" && echo "$VERSION_CODENAME")
fi
[ $# -gt 0 ] || set -- ./dev.sh test

# shellcheck source=scripts/debian-packages.sh
source scripts/debian-packages.sh
install_missing debootstrap

# The mirrors of this machine's main, updates and security suites, as "URI SUITE" lines for the
# release asked for. apt knows them once it has read its sources' lists.
host_codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirrors() {
    apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 2>/dev/null | sort -u |
        while read -r uri suite; do
            case $suite in
            "$host_codename") echo "$uri $release" ;;
            "$host_codename"-updates) echo "$uri $release-updates" ;;
            "$host_codename"-security) echo "$uri $release-security" ;;
            esac
        done
}
sources=$(mirrors)
if [ -z "$sources" ]; then
    apt-get update -q >&2
    sources=$(mirrors)
fi
main_mirror=$(awk -v main="$release" '$2 == main { print $1; exit }' <<<"$sources")
if [ -z "$main_mirror" ]; then
    echo "$0: this machine's apt sources name no mirror of Debian's $host_codename suite" >&2
    exit 1
fi

if [ -n "$again" ]; then
    root=$again
else
    roots_dir=${TEMA12_ROOTS_DIR:-build/roots}
    mkdir -p "$roots_dir"
    root=$(cd "$roots_dir" && pwd)/$(mktemp -u "$release-XXXXXX")
    mkdir "$root"
fi

child=
# Mounts below the root exist only inside the command's namespace; should one show here all the
# same, the root is left alone rather than removed through it.
mounted_below_root() { awk -v root="$root" 'index($5, root "/") == 1 { found = 1 } END { exit !found }' /proc/self/mountinfo; }
finish() {
    local status=$?
    trap - EXIT INT TERM
    if [ -n "$child" ]; then
        kill -KILL "$child" 2>/dev/null || true
        wait "$child" 2>/dev/null || true
    fi
    if $keep; then
        echo "The root is kept in $root" >&2
    elif mounted_below_root; then
        echo "$0: something is still mounted below $root; it is left in place" >&2
        status=1
    else
        rm -rf --one-file-system "$root"
    fi
    exit "$status"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Runs a command as a child the traps can end: the shell takes a signal while it waits.
run_child() {
    "$@" &
    child=$!
    local status=0
    wait "$child" || status=$?
    child=
    return "$status"
}

# A fresh root of the release, with this machine's mirrors in its apt sources.
make_root() {
    echo "Making a $release root in $root from $main_mirror" >&2
    run_child debootstrap --variant=minbase --include=ca-certificates,git "$release" "$root" \
        "$main_mirror" >"$root.debootstrap.log" 2>&1 || {
        tail -n 20 "$root.debootstrap.log" >&2
        rm -f "$root.debootstrap.log"
        exit 1
    }
    rm -f "$root.debootstrap.log"

    awk '{ print "deb " $1 " " $2 " main" }' <<<"$sources" >"$root/etc/apt/sources.list"
    # What a container of the release does too: no service starts inside the root while packages
    # are installed, and a download that fails on the way is tried again.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"
    echo 'Acquire::Retries "3";' >"$root/etc/apt/apt.conf.d/80retries"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
}
[ -n "$again" ] || make_root

checkout=$root/root/tema12
mkdir -p "$checkout"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        tar --null --ignore-failed-read -T - -cf - | tar -xf - -C "$checkout"
else
    tar --exclude=./build -cf - . | tar -xf - -C "$checkout"
fi

echo "Running $* on Debian $release" >&2
# The namespace's first process mounts what the command needs and becomes the command, chrooted.
run_child unshare --mount --pid --ipc --fork --propagation private -- \
    bash -c 'set -e
        root=$1
        shift
        mount -t proc proc "$root/proc"
        mount -t sysfs sysfs "$root/sys"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs tmpfs "$root/dev/shm"
        mount -t tmpfs tmpfs "$root/run"
        exec chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
            TERM="${TERM:-dumb}" CI="${CI:-}" /bin/bash -c "cd /root/tema12 && exec \"\$@\"" - "$@"' \
    - "$root" "$@"
