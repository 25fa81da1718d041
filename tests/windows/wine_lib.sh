# Sourced by the Windows edition's tests: a Wine of the tests' own, its
# prefix made once and kept (NORTHWISE_WINE_PREFIX, under build/), asking
# to download nothing, with web and mail links handed to xdg-open and
# xdg-email as on the desktop.
[ -n "${NORTHWISE_WINE_PREFIX:-}" ] || { echo "FAIL: NORTHWISE_WINE_PREFIX is not set; run the tests through ./test.sh" >&2; exit 1; }
export WINEPREFIX=$NORTHWISE_WINE_PREFIX
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all

# Made under a lock: tests run side by side share the prefix.
nw_wine_prefix() {
    local ready="$WINEPREFIX/.northwise-ready"
    [ -e "$ready" ] && return 0
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        [ -e "$ready" ] && exit 0
        wineboot -i >/dev/null 2>&1 || { echo "FAIL: wineboot could not make the Wine prefix $WINEPREFIX" >&2; exit 1; }
        # Wine's default list of browsers reaches the real /usr/bin/open first.
        wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /t REG_SZ /d xdg-open /f >/dev/null 2>&1 &&
            wine reg add 'HKCU\Software\Wine\WineBrowser' /v Mailers /t REG_SZ /d xdg-email /f >/dev/null 2>&1 ||
            { echo "FAIL: could not set Wine's browser and mailer in $WINEPREFIX" >&2; exit 1; }
        wineserver -w
        touch "$ready"
    ) 9>"$WINEPREFIX.lock"
}
