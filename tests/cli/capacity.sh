#!/usr/bin/env bash
# A selection that needs more storage slots than the device has is refused
# before any script is written.
. "$(dirname "$0")/harness.bash"

export SOURCE_DATE_EPOCH=0
export XDG_CONFIG_HOME="$tmp/config"

# 50 slots fit on the device.
printf '77\r\n28\r\n66\r\n65\r\n63\r\n62\r\n60\r\n64\r\n' > "$tmp/fits.txt"
"$cli" generate --mods "$tmp/fits.txt" > "$tmp/fits.vantic" 2> "$tmp/err.txt" || fail "50 slots: exit $?: $(cat "$tmp/err.txt")"
grep -q '^     set_pvar(SPVAR_50,' "$tmp/fits.vantic" || fail "50 slots: no save of slot 50"

# One more makes 51.
printf '77\r\n28\r\n66\r\n65\r\n63\r\n62\r\n60\r\n64\r\n2\r\n' > "$tmp/many.txt"
"$cli" generate --mods "$tmp/many.txt" -o "$tmp/many.vantic" > "$tmp/out.txt" 2> "$tmp/err.txt"; rc=$?
[ $rc -eq 1 ] || fail "51 slots: exit $rc"
grep -qx 'brackwell-cli: The selected MODs need 51 storage slots, but the device has only 50. Remove some MODs from the list "Selected MODs" and generate again.' \
  "$tmp/err.txt" || fail "51 slots message: $(cat "$tmp/err.txt")"
[ ! -s "$tmp/out.txt" ] || fail "51 slots wrote to standard output"
[ ! -e "$tmp/many.vantic" ] || fail "51 slots wrote the output file"

# A list holding mods that exclude each other loads as it is, says so once,
# and generates nothing.
printf '11\r\n1\r\n30\r\n' > "$tmp/apart.txt"
"$cli" generate --mods "$tmp/apart.txt" > "$tmp/out.txt" 2> "$tmp/err.txt"; rc=$?
[ $rc -eq 1 ] || fail "excluded pair: exit $rc"
[ "$(grep -c 'exclude each other: 11 and 30\.' "$tmp/err.txt")" = 1 ] || fail "excluded pair notice: $(cat "$tmp/err.txt")"
grep -q '"Polar AA" (11) and "VN Polar AA" (30) exclude each other' "$tmp/err.txt" || fail "excluded pair refusal: $(cat "$tmp/err.txt")"
[ ! -s "$tmp/out.txt" ] || fail "excluded pair wrote a script"

echo "2 passed, 0 failed"
