# Sourced by the tests that start the disc from the simulated drive
# (tools/drive/). They need root (the drive is mounted, the page cache
# dropped) and FUSE (python3-fusepy); elsewhere they are skipped.
nw_skip_without_drive() {
    [ "$(id -u)" = 0 ] || { echo "SKIP: the start from the drive runs as root only (it mounts the drive and drops the page cache)"; exit 77; }
    [ -c /dev/fuse ] || { echo "SKIP: no /dev/fuse"; exit 77; }
    /usr/bin/python3 -c 'import fusepy' 2>/dev/null || { echo "SKIP: no python3-fusepy"; exit 77; }
}

# nw_disc_on_drive MODEL BUILD_DIR WORK : the disc made in BUILD_DIR and
# served at MODEL's pace at WORK/medium, each read logged in WORK/reads.log;
# the drive and WORK go when the script ends.
nw_disc_on_drive() {
    local model=$1 build=$2 work=$3 image=$2/disc/northwise.iso
    nw_at_exit "nw_drive_unmount '$work/medium'; rm -rf '$work'"
    cmake --build "$build" --target disc >"$work/disc.log" 2>&1 || nw_fail "making the disc failed: $(cat "$work/disc.log")"
    xorriso -osirrox on -indev "$image" -extract / "$work/tree" >"$work/extract.log" 2>&1 ||
        nw_fail "cannot extract the image: $(cat "$work/extract.log")"
    nw_drive_mount "$model" "$image" "$work/tree" "$work/medium" "$work/reads.log" ||
        nw_fail "the simulated drive did not mount"
}
