#!/usr/bin/env bash
# brackwell-cli share and set --share: a setup code carries a setup from one
# settings file to another, and a damaged code changes nothing.
. "$(dirname "$0")/harness.bash"
export SOURCE_DATE_EPOCH=0
from="$tmp/from/brackwell.ini"
to="$tmp/to/brackwell.ini"
mkdir -p "$tmp/from" "$tmp/to"

printf 'if(get_ival(FIRE_BTN)) {\n\tset_val(ADS_BTN, 100);\n}\n' > "$tmp/code.txt"
"$cli" set --settings "$from" --set led_SaveSelctedMODS=on --click ledRCode_1 --click ledRCode_56 \
  --set 'edtMOD_1=Rapid Fi' --set LMDRadioGroup1=1 --set-file smUserMOD1_Main="$tmp/code.txt" || fail "set exited $?"
code=$("$cli" share --settings "$from") || fail "share exited $?"
[[ "$code" =~ ^BRK[A-Za-z0-9_-]+$ ]] || fail "code not in the URL-safe alphabet: $code"

told=$("$cli" set --settings "$to" --share "$code") || fail "set --share exited $?"
[[ "$told" == *"selects 2 MODs: Rapid Fi, MOD 56."* ]] || fail "told: $told"
"$cli" generate --settings "$from" -o "$tmp/from.vantic" || fail "generate from"
"$cli" generate --settings "$to" -o "$tmp/to.vantic" || fail "generate to"
cmp -s "$tmp/from.vantic" "$tmp/to.vantic" || fail "scripts differ: $(diff "$tmp/from.vantic" "$tmp/to.vantic" | head -5)"
[ "$("$cli" share --settings "$to")" = "$code" ] || fail "the copy's code differs"

# Damaged and foreign codes: refused with a message, and the files stay.
before=$(cat "$tmp"/to/*)
for bad in "${code:0:30}" "${code:0:20}x${code:21}" "BRK${code:4}" "hello there" ""; do
  if "$cli" set --settings "$to" --share "$bad" > "$tmp/out" 2> "$tmp/err"; then fail "accepted: $bad"; fi
  grep -q "setup code" "$tmp/err" || fail "no message for '$bad': $(cat "$tmp/err")"
  [ ! -s "$tmp/out" ] || fail "told a change for '$bad': $(cat "$tmp/out")"
done
[ "$(cat "$tmp"/to/*)" = "$before" ] || fail "a refused code changed the settings"

# Without the selected MODs kept, their change is lost, and said so.
"$cli" set --settings "$tmp/third.ini" --share "$code" --set led_SaveSelctedMODS=off > /dev/null 2> "$tmp/err" \
  && fail "a lost selection was not told"
grep -q "does not keep LB_Mods" "$tmp/err" || fail "lost selection: $(cat "$tmp/err")"
echo "share: ok"
