# Sourced by the tests that need a Debian system of their own: makes a
# minimal one (debootstrap, minbase) for a suite with a list of packages
# and an unprivileged user, and runs commands in it as root or as that user.
#
#   nw_debian_system DIR SUITE [PACKAGE...]
#   nw_in_debian_system DIR root|customer [BWRAP_OPTION...] -- [VAR=value...] COMMAND...
#
# A system stays in DIR for the next run (making one takes minutes) and is
# made again when its suite or packages change. Needs root.
source "$(dirname "${BASH_SOURCE[0]}")/failures.sh"

# The unprivileged user every system has, with the uid a desktop's first
# user gets.
NW_SYSTEM_USER=customer
NW_SYSTEM_UID=1000

# The archive and security archive this machine's apt uses, else Debian's.
nw_debian_archives() {
    local targets
    targets=$(apt-get indextargets --format '$(REPO_URI) $(CODENAME)' | sort -u)
    local archive security
    archive=$(awk '$2 !~ /-/ { print $1; exit }' <<<"$targets")
    security=$(awk '$2 ~ /-security$/ { print $1; exit }' <<<"$targets")
    echo "${archive:-http://deb.debian.org/debian/} ${security:-http://deb.debian.org/debian-security/}"
}

nw_debian_system() {
    local dir=$1 suite=$2
    shift 2
    local recipe="$suite $*"
    [ "$(cat "$dir/.test-system-recipe" 2>/dev/null)" = "$recipe" ] && return 0
    local archive security
    read -r archive security <<<"$(nw_debian_archives)"
    echo "making a minimal Debian $suite with ${*:-no more packages} in $dir (minutes; log in $dir.log)"
    rm -rf "$dir"
    mkdir -p "$(dirname "$dir")"
    debootstrap --variant=minbase "$suite" "$dir" "$archive" >"$dir.log" 2>&1 ||
        nw_fail "debootstrap of $suite from $archive failed: $(tail -5 "$dir.log")"
    printf 'deb %s %s main\n' "$archive" "$suite" "$archive" "$suite-updates" "$security" "$suite-security" \
        >"$dir/etc/apt/sources.list"
    local install="apt-get update -qq"
    [ $# -eq 0 ] || install+=" && apt-get install -y -qq --no-install-recommends $* && apt-get clean"
    nw_in_debian_system "$dir" root -- sh -c "$install && useradd --create-home --uid $NW_SYSTEM_UID $NW_SYSTEM_USER" \
        >>"$dir.log" 2>&1 || nw_fail "installing ${*:-nothing} into the $suite system failed: $(tail -5 "$dir.log")"
    echo "$recipe" >"$dir/.test-system-recipe"
}

# The command sees the system as its root, fresh /tmp, /dev/shm and /proc,
# this machine's X socket and name servers; it starts with a bare
# environment (HOME, PATH, DISPLAY and XDG_RUNTIME_DIR; VAR=value before it
# adds or overrides), in a process namespace that ends with it.
nw_in_debian_system() {
    local dir=$1 user=$2
    shift 2
    local options=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do options+=("$1"); shift; done
    [ $# -gt 0 ] || nw_fail "nw_in_debian_system: no -- before the command"
    shift
    local as=() home=/root
    case $user in
        root) ;;
        "$NW_SYSTEM_USER")
            as=(setpriv --reuid="$NW_SYSTEM_UID" --regid="$NW_SYSTEM_UID" --init-groups)
            home=/home/$user ;;
        *) nw_fail "nw_in_debian_system: the systems have the users root and $NW_SYSTEM_USER, not $user" ;;
    esac
    bwrap --die-with-parent --unshare-pid --bind "$dir" / --proc /proc --dev /dev \
        --perms 1777 --tmpfs /dev/shm --perms 1777 --tmpfs /tmp \
        --bind-try /tmp/.X11-unix /tmp/.X11-unix --ro-bind /etc/resolv.conf /etc/resolv.conf \
        "${options[@]}" \
        "${as[@]}" env -i HOME="$home" PATH=/usr/sbin:/usr/bin:/sbin:/bin DISPLAY="${DISPLAY:-}" \
        DEBIAN_FRONTEND=noninteractive XDG_RUNTIME_DIR=/tmp/runtime \
        sh -c 'mkdir -m 700 /tmp/runtime && exec env "$@"' sh "$@"
}
