#!/usr/bin/env bash
# Builds everything and runs every test. Starts the X server and the print
# server the tests need and stops each by its PID when done, whatever the
# tests did.
# Root, because cups-pdf reads its settings only from /etc/cups, where the
# print server's PDF printer gets a file of this run's own.
[ "$(id -u)" -eq 0 ] || { echo "test.sh: needs root (it writes its PDF printer's settings under /etc/cups): sudo ./test.sh" >&2; exit 1; }
source "$(dirname "$0")/tools/setup.sh"
northwise_install "${NORTHWISE_PACKAGES[@]}" "${NORTHWISE_DISC_PACKAGES[@]}" "${NORTHWISE_DEB_PACKAGES[@]}" \
  "${NORTHWISE_TEST_PACKAGES[@]}"
northwise_install_npm
northwise_build -DBUILD_TESTING=ON -DNORTHWISE_BUILD_BENCHMARKS=ON -DNORTHWISE_BUILD_TOOLS=ON

top=$(cd "$(dirname "$0")" && pwd)
pids=()
leftovers=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  rm -rf "${leftovers[@]}"
}
trap cleanup EXIT

# wait_for WHAT COMMAND...: polls COMMAND for up to 10 s, else stops the run
# with what COMMAND said last.
wait_for() {
  local what=$1 said
  shift
  for _ in $(seq 100); do said=$("$@" 2>&1) && return 0; sleep 0.1; done
  echo "test.sh: $what did not start within 10s; $* said: $said" >&2
  exit 1
}

# An X server of the tests' own, on a display nobody else uses.
display=99
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do display=$((display + 1)); done
Xvfb ":${display}" -screen 0 1280x1024x24 -noreset -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
wait_for "the X server (Xvfb :${display})" xdpyinfo -display ":${display}"
export DISPLAY=":${display}"
export NORTHWISE_TEST_DISPLAY=":${display}"
# The web engine's own sandbox cannot start as root (as in CI); the tests
# turn it off here only, never the program itself.
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1

# A print server of the tests' own: configuration, spool, logs and state in
# a temp folder, listening only on a socket there, with a PDF printer as the
# default queue.
cups=$(mktemp -d /tmp/northwise-cups.XXXXXX)
leftovers+=("$cups")
chmod 755 "$cups"  # the filters run as lp and must reach the spool
mkdir -p "$cups/etc" "$cups/spool/tmp" "$cups/log" "$cups/state" "$cups/cache" "$cups/pdf"
cat >"$cups/etc/cups-files.conf" <<EOF
ServerRoot $cups/etc
RequestRoot $cups/spool
TempDir $cups/spool/tmp
StateDir $cups/state
CacheDir $cups/cache
AccessLog $cups/log/access_log
ErrorLog $cups/log/error_log
PageLog $cups/log/page_log
SystemGroup root
EOF
cat >"$cups/etc/cupsd.conf" <<EOF
Listen $cups/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
/usr/sbin/cupsd -f -c "$cups/etc/cupsd.conf" -s "$cups/etc/cups-files.conf" &
pids+=($!)
export CUPS_SERVER="$cups/cups.sock"
scheduler_running() { lpstat -r | grep -q "scheduler is running"; }
wait_for "the print server (cupsd)" scheduler_running
# cups-pdf writes to the job user's home unless told otherwise, and reads its
# settings from /etc/cups only. For a device cups-pdf:/<name> it reads
# /etc/cups/cups-pdf-<name>.conf first, so a name of this run's own sends the
# PDFs into the temp folder without touching the shared settings.
cups_pdf_name=$(basename "$cups")
cups_pdf_conf="/etc/cups/cups-pdf-$cups_pdf_name.conf"
leftovers+=("$cups_pdf_conf")
printf 'Out %s\nLog %s\nSpool %s\n' "$cups/pdf" "$cups/log" "$cups/cups-pdf-spool" >"$cups_pdf_conf"
lpadmin -p PDF -E -v "cups-pdf:/$cups_pdf_name" -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd ||
  { echo "test.sh: could not add the PDF printer to the print server" >&2; exit 1; }
lpadmin -d PDF || { echo "test.sh: could not make PDF the default printer" >&2; exit 1; }
export NORTHWISE_TEST_PDF_DIR="$cups/pdf"

cd "$top/build"
ctest --output-on-failure "$@"
