# The Windows edition starts on the oldest Windows it names (Windows 7 SP1,
# 6.1), checked on the file as Windows' loader reads it: its header asks for
# no newer Windows; its C runtime is the system's msvcrt.dll, which every
# Windows has (the Universal C runtime's DLLs came with Windows 10); and of
# the functions it imports, at start or at their first call, none is one the
# Windows headers declare only for a newer Windows. Newer functions are
# looked up at run time instead (host/win32/dpi_functions.h).
# Usage: windows_oldest_windows_test.sh PROGRAM.exe CROSS_COMPILER OBJDUMP MAJOR MINOR
source "$(dirname "$0")/../support/failures.sh"
program=$1 compiler=$2 objdump=$3 major=$4 minor=$5
[ -f "$program" ] || nw_fail "no Windows program at $program; build it with cmake --build build --target windows"
export LC_ALL=C

header=$("$objdump" -p "$program")
for field in MajorOSystemVersion:$major MinorOSystemVersion:$minor MajorSubsystemVersion:$major \
    MinorSubsystemVersion:$minor; do
    got=$(awk -v name="${field%:*}" '$1 == name { print $2 }' <<<"$header")
    [ "$got" = "${field#*:}" ] ||
        nw_fail "the program's header has ${field%:*} '$got', not ${field#*:}: it must ask for Windows $major.$minor"
done

imports=$(python3 "$(dirname "$0")/pe_imports.py" "$program")
grep -q '^KERNEL32.dll ' <<<"$imports" || nw_fail "no imports found in $program: $imports"
universal=$(awk '{ print tolower($1) }' <<<"$imports" | sort -u | grep -E '^(api-ms-win-|ucrtbase)' || true)
[ -z "$universal" ] || nw_fail "the program imports the Universal C runtime, which Windows $major.$minor lacks: $universal"

# Every imported function of Windows itself, as the headers declare it for
# that Windows.
winnt=$(printf '0x%02x%02x' "$major" "$minor")
probe=$(mktemp /tmp/northwise-imports.XXXXXX.cpp)
nw_at_exit 'rm -f "$probe"'
{
    printf '#include <%s>\n' winsock2.h ws2tcpip.h windows.h bcrypt.h commctrl.h oleacc.h shellapi.h shlobj.h winspool.h
    awk '$1 != "msvcrt.dll" && $2 !~ /^#/ { printf "auto* const function%d = &%s;\n", NR, $2 }' <<<"$imports"
} >"$probe"
said=$("$compiler" -fsyntax-only -fmax-errors=0 -D_WIN32_WINNT="$winnt" -DWINVER="$winnt" \
    -DNTDDI_VERSION="${winnt}0000" "$probe" 2>&1) && exit 0
newer=$(sed -n "s/.*error: '\([A-Za-z0-9_]*\)' was not declared.*/\1/p" <<<"$said" | sort -u | tr '\n' ' ')
[ -n "$newer" ] || nw_fail "the check of the imports did not compile: $said"
nw_fail "the program imports functions the Windows headers declare only for a Windows newer than $major.$minor" \
    "(or in none of the headers this test reads): $newer"
