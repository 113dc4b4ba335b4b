# shellcheck shell=bash
# Sourced by the project's scripts: installs the Debian packages that are missing, with sudo
# when not root. Usage: install_missing DEPENDENCY...
#
# A DEPENDENCY is a package's name, or a relation as debian/control writes one, for a package
# whose name or version differs between the releases: "fonts-liberation (>= 1:2) |
# fonts-liberation2" holds with either alternative installed. apt resolves the missing ones
# (`apt-get satisfy`), taking the first alternative the release can install.
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# Whether an installed package provides name, as Debian 13's qt6-base-dev provides
# libqt6opengl6-dev, a package of its own on Debian 12.
provided() {
    dpkg-query -W -f='${db:Status-Status} ${Provides}\n' 2>/dev/null |
        awk -v name="$1" '$1 == "installed" { sub(/^installed /, ""); n = split($0, p, /, */)
            for (i = 1; i <= n; i++) { split(p[i], w, / /); if (w[1] == name) found = 1 } }
            END { exit !found }'
}

# Whether one alternative, "name" or "name (op version)", is installed (a name without a version
# also when an installed package provides it).
alternative_installed() {
    local name op version installed
    read -r name op version <<<"${1//[()]/ }"
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Version}' "$name" 2>/dev/null) || installed=
    if [ "${installed%% *}" != installed ]; then
        [ -z "$op" ] && provided "$name"
        return
    fi
    [ -z "$op" ] && return 0
    case $op in
    ">=") op=ge ;; "<=") op=le ;; ">>") op=gt ;; "<<") op=lt ;; "=") op=eq ;;
    *) echo "install_missing: unknown relation '$op' in '$1'" >&2; return 2 ;;
    esac
    dpkg --compare-versions "${installed#* }" "$op" "$version"
}

dependency_installed() {
    local alternatives alternative
    IFS='|' read -ra alternatives <<<"$1"
    for alternative in "${alternatives[@]}"; do
        alternative_installed "$alternative" && return 0
    done
    return 1
}

install_missing() {
    local missing=() dependency
    for dependency in "$@"; do
        dependency_installed "$dependency" || missing+=("$dependency")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}" >&2
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get satisfy -y -q --no-install-recommends \
        "${missing[@]}"
}
