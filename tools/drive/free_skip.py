# What a drive reads past without an access: a read that starts within this
# many bytes after where the previous one ended costs only its bytes (the
# drive reads on through the gap). The simulated drive charges by it; the
# disc's sets are laid out by it.
FREE_SKIP = 256 * 1024
