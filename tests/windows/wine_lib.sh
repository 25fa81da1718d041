# Sourced by the Windows edition's tests: a Wine of the tests' own, its
# prefix made once and kept (NORTHWISE_WINE_PREFIX, under build/), asking
# to download nothing, with web and mail links handed to xdg-open and
# xdg-email as on the desktop.
source "$(dirname "${BASH_SOURCE[0]}")/../support/failures.sh"
[ -n "${NORTHWISE_WINE_PREFIX:-}" ] || nw_fail "NORTHWISE_WINE_PREFIX is not set; run the tests through ./test.sh"
export WINEPREFIX=$NORTHWISE_WINE_PREFIX
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all

# What the tests ask of the prefix beyond Wine's own set-up: Wine's default
# list of browsers reaches the real /usr/bin/open first, and a text
# document goes, like a web page, to winebrowser and from there to xdg-open
# as a file URL, where the tests can read the path that Windows was given.
nw_wine_settings() {
    wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /t REG_SZ /d xdg-open /f &&
        wine reg add 'HKCU\Software\Wine\WineBrowser' /v Mailers /t REG_SZ /d xdg-email /f &&
        wine reg add 'HKCR\.txt' /ve /t REG_SZ /d northwise.txtfile /f &&
        wine reg add 'HKCR\northwise.txtfile\shell\open\command' /ve /t REG_SZ /d 'winebrowser.exe "%1"' /f
}

# A 64-bit prefix made before Wine's 32-bit half (wine32) was installed has
# no 32-bit Windows DLLs, and so runs none of the Windows edition's programs.
nw_wine_lacks_32_bit() {
    [ -d "$WINEPREFIX/drive_c/windows/syswow64" ] && [ ! -e "$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll" ]
}

# Made under a lock, as tests run side by side share the prefix; the
# settings again whenever they change.
nw_wine_prefix() {
    local ready="$WINEPREFIX/.northwise-settings" settings
    settings=$(declare -f nw_wine_settings | sha256sum | cut -d' ' -f1)
    [ "$(cat "$ready" 2>/dev/null)" = "$settings" ] && ! nw_wine_lacks_32_bit && return 0
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        [ "$(cat "$ready" 2>/dev/null)" = "$settings" ] && ! nw_wine_lacks_32_bit && exit 0
        local said="$WINEPREFIX.log"
        if [ ! -e "$WINEPREFIX/system.reg" ]; then
            wineboot -i >"$said" 2>&1 || nw_fail "wineboot could not make the Wine prefix $WINEPREFIX: $(cat "$said")"
        elif nw_wine_lacks_32_bit; then
            # Wine updates a prefix only when its own files are newer than
            # the prefix's stamp.
            rm -f "$WINEPREFIX/.update-timestamp"
            wineboot -u >"$said" 2>&1 || nw_fail "wineboot could not add 32-bit Windows to $WINEPREFIX: $(cat "$said")"
            wineserver -w
            ! nw_wine_lacks_32_bit || nw_fail "$WINEPREFIX still has no 32-bit Windows DLLs; is wine32:i386 installed? $(cat "$said")"
        fi
        nw_wine_settings >"$said" 2>&1 || nw_fail "could not apply the tests' settings to $WINEPREFIX: $(cat "$said")"
        wineserver -w
        echo "$settings" >"$ready"
    ) 9>"$WINEPREFIX.lock"
}
