# Sourced by run.sh and test.sh: installs the Debian packages the build needs.
# Usage: yelk_setup <package>...

yelk_missing_packages() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    echo "${missing[@]}"
}

yelk_setup() {
    local missing
    missing=$(yelk_missing_packages "$@")
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages: $missing" >&2
        echo "Install them (as root: apt-get install $missing) and run again." >&2
        exit 1
    fi
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

YELK_BUILD_PACKAGES=(cmake make g++ pkg-config libglib2.0-dev libgtk2.0-dev libx11-dev fonts-dejavu-core fonts-dejavu-extra)
