#!/usr/bin/env bash
# A selection that needs more storage slots than the device has is refused
# before any script is written.
set -u
cli="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

export SOURCE_DATE_EPOCH=0
export XDG_CONFIG_HOME="$tmp/config"

# 47 slots fit on the device.
printf '77\r\n18\r\n28\r\n24\r\n66\r\n65\r\n' > "$tmp/fits.txt"
"$cli" generate --mods "$tmp/fits.txt" > "$tmp/fits.vantic" 2> "$tmp/err.txt" || fail "47 slots: exit $?: $(cat "$tmp/err.txt")"
grep -q '^     set_pvar(SPVAR_47,' "$tmp/fits.vantic" || fail "47 slots: no save of slot 47"

# Four more make 51.
printf '77\r\n18\r\n28\r\n24\r\n66\r\n65\r\n64\r\n' > "$tmp/many.txt"
"$cli" generate --mods "$tmp/many.txt" -o "$tmp/many.vantic" > "$tmp/out.txt" 2> "$tmp/err.txt"; rc=$?
[ $rc -eq 1 ] || fail "51 slots: exit $rc"
grep -qx 'brackwell-cli: The selected MODs need 51 storage slots, but the device has only 50. Remove some MODs and generate again.' \
  "$tmp/err.txt" || fail "51 slots message: $(cat "$tmp/err.txt")"
[ ! -s "$tmp/out.txt" ] || fail "51 slots wrote to standard output"
[ ! -e "$tmp/many.vantic" ] || fail "51 slots wrote the output file"

echo "1 passed, 0 failed"
