#!/usr/bin/env bash
# brackwell-cli generate: header, reproducible output, exit codes, output file.
. "$(dirname "$0")/harness.bash"
cli_bin="$cli"

export SOURCE_DATE_EPOCH=0
export XDG_CONFIG_HOME="$tmp/config"
# Never read a settings file left in the build folder by a run of the window.
cli() { "$cli_bin" "$@" --settings "$tmp/none.ini"; }

cli generate --click ledRCode_1 > "$tmp/a.txt" 2>/dev/null || fail "generate exited $?"
cli generate --click ledRCode_1 > "$tmp/b.txt" 2>/dev/null || fail "second generate exited $?"
cmp -s "$tmp/a.txt" "$tmp/b.txt" || fail "two runs differ"
head -1 "$tmp/a.txt" | grep -q '^//  Script was generated with | Brackwell tool # Author: Morwick | ver\. .*| Date :01/01/70| Time: 00:00:00$' \
  || fail "header line: $(head -1 "$tmp/a.txt")"
prev=0
for banner in '//    BUTTON LAYOUT' '//    ADJUSTABLE VARIABLES' '///   INITIALIZATION BLOCK' '///   MAIN BLOCK' '///   COMBO BLOCK'; do
  n=$(grep -n -F -m1 "$banner" "$tmp/a.txt" | cut -d: -f1)
  [ -n "$n" ] || fail "missing banner $banner"
  [ "$n" -gt "$prev" ] || fail "banner out of order: $banner"
  prev=$n
done

cli generate > "$tmp/out.txt" 2> "$tmp/err.txt"
rc=$?
[ $rc -eq 1 ] || fail "nothing selected: exit $rc"
grep -qx 'brackwell-cli: There is no MODS selected so nothing to generate !' "$tmp/err.txt" || fail "refusal text: $(cat "$tmp/err.txt")"
[ ! -s "$tmp/out.txt" ] || fail "refusal wrote a script"

cli generate -o "$tmp/none.vantic" 2>/dev/null
[ ! -e "$tmp/none.vantic" ] || fail "failed generation wrote the output file"

cli generate --click ledRCode_1 -o "$tmp/one.vantic" 2>/dev/null || fail "generate -o exited $?"
cmp -s "$tmp/one.vantic" "$tmp/a.txt" || fail "-o differs from standard output"

cli generate --set noSuchSetting=1 2> "$tmp/err.txt"; rc=$?
[ $rc -eq 1 ] || fail "unknown setting: exit $rc"
grep -q "noSuchSetting" "$tmp/err.txt" || fail "unknown setting message: $(cat "$tmp/err.txt")"

cli generate --set ledRCode_1=maybe 2> "$tmp/err.txt"; rc=$?
[ $rc -eq 1 ] || fail "bad switch value: exit $rc"

cli generate --no-such-option 2>/dev/null; rc=$?
[ $rc -eq 2 ] || fail "malformed command line: exit $rc"

# Clicks and writes apply in the order given.
cli generate --click ledRCode_1 --set CurvyEdit1=AAA --set CurvyEdit1=SHOOT > "$tmp/c.txt" 2>/dev/null || fail "ordered writes exited $?"
grep -q '^define SHOOT  *= PS4_R2;$' "$tmp/c.txt" || fail "last write did not win"
cli generate --click ledRCode_1 --click led_AddArtText --set led_AddArtText=off > "$tmp/c.txt" 2>/dev/null || fail "ordered changes exited $?"
grep -qx '/\*' "$tmp/c.txt" && fail "switch written off after the click still wrote the art"
cli generate --click ledRCode_1 --set led_AddArtText=off --click led_AddArtText > "$tmp/d.txt" 2>/dev/null || fail "ordered changes exited $?"
grep -qx '/\*' "$tmp/d.txt" || fail "click after the write did not switch the art on"

# A console chosen on the command line refills the button choices as in the window.
cli generate --click ledRCode_1 --set LMDRadioGroup1=1 > "$tmp/xb1.txt" 2>/dev/null || fail "console choice exited $?"
grep -q '^define FIRE_BTN  *= XB1_RT;$' "$tmp/xb1.txt" || fail "console choice did not refill the button choices"

printf '1\r\n8\r\n' > "$tmp/mods.txt"
cli generate --mods "$tmp/mods.txt" > /dev/null 2>&1 || fail "--mods exited $?"

echo "1 passed, 0 failed"
