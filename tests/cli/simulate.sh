#!/usr/bin/env bash
# brackwell-cli simulate: the trace of outputs, role names, the screen picture,
# the slot file, and the exits of a script that cannot run or stops.
. "$(dirname "$0")/harness.bash"

export SOURCE_DATE_EPOCH=0
export XDG_CONFIG_HOME="$tmp/config"

"$cli" generate --settings "$tmp/none.ini" --click ledRCode_1 --click ledRCode_8 \
  --set RGroupRF=3 --set edt_hold=40 --set edt_rest=30 --set edt_vertical=25 -o "$tmp/mods.vantic" 2>/dev/null \
  || fail "generate exited $?"

# Fire held alone pulses; with aim held too the right stick is pulled down.
# A pulse under way when fire is let go runs to its end.
"$cli" simulate "$tmp/mods.vantic" --hold FIRE_BTN@1000-1140 --hold PS4_L2@2000-2100 --hold XB1_RT@2000-2100 \
  --trace PS4_R2,RY --run 2200 --screen "$tmp/screen.png" > "$tmp/trace.txt" 2> "$tmp/err.txt"
rc=$?
[ $rc -eq 0 ] || fail "simulate exited $rc: $(cat "$tmp/err.txt")"
printf '%s\n' "1000 PS4_R2 100" "1040 PS4_R2 0" "1070 PS4_R2 100" "1110 PS4_R2 0" \
  "2000 PS4_R2 100" "2000 RY 25" "2040 PS4_R2 0" "2070 PS4_R2 100" "2100 RY 0" "2110 PS4_R2 0" > "$tmp/expected.txt"
cmp -s "$tmp/trace.txt" "$tmp/expected.txt" || fail "trace: $(diff "$tmp/expected.txt" "$tmp/trace.txt")"
[ ! -s "$tmp/err.txt" ] || fail "simulate wrote to standard error: $(cat "$tmp/err.txt")"

# The screen picture: a PNG of 512 x 256; the title differs from the dark
# screen after the intro time (which starts after the notice of a new
# script's slots, 2 seconds).
[ "$(head -c 8 "$tmp/screen.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "not a PNG"
[ "$(head -c 24 "$tmp/screen.png" | tail -c 8 | od -An -tx1 | tr -d ' \n')" = "0000020000000100" ] || fail "picture size"
"$cli" simulate "$tmp/mods.vantic" --run 33000 --screen "$tmp/dark.png" || fail "long run exited $?"
cmp -s "$tmp/screen.png" "$tmp/dark.png" && fail "the title and the dark screen give the same picture"

# The slot file is read at the start and written at the end.
printf 'int n;\ninit {\n  n = get_pvar(SPVAR_3, 0, 100, 0);\n  set_pvar(SPVAR_3, n + 1);\n}\nmain { }\n' > "$tmp/count.vantic"
"$cli" simulate "$tmp/count.vantic" --slots "$tmp/slots.txt" --run 10 || fail "first run exited $?"
"$cli" simulate "$tmp/count.vantic" --slots "$tmp/slots.txt" --run 10 || fail "second run exited $?"
[ "$(tr -d '\r' < "$tmp/slots.txt")" = "SPVAR_3=2" ] || fail "slot file: $(cat "$tmp/slots.txt")"

# A script the check rejects is not run: its problems are listed.
printf 'main {\n  speed = 1;\n}\n' > "$tmp/bad.vantic"
"$cli" simulate "$tmp/bad.vantic" > "$tmp/out.txt" 2> "$tmp/err.txt"; rc=$?
[ $rc -eq 1 ] || fail "rejected script: exit $rc"
grep -qxF "$tmp/bad.vantic:2:3: error: 'speed' is not declared" "$tmp/err.txt" || fail "problems: $(cat "$tmp/err.txt")"

# A loop without end stops the script with its line.
printf 'int x;\nmain {\n  while (1) { x++; }\n}\n' > "$tmp/loop.vantic"
"$cli" simulate "$tmp/loop.vantic" --run 100 2> "$tmp/err.txt"; rc=$?
[ $rc -eq 1 ] || fail "runaway loop: exit $rc"
grep -qxF "$tmp/loop.vantic:3: error: the script stopped after 0 ms: a loop did not end within a cycle of the adapter" \
  "$tmp/err.txt" || fail "stop message: $(cat "$tmp/err.txt")"

# The console's rumble is an input; the polar view, the lights and the motors
# can be traced; a press shorter than a cycle is kept for one cycle; the
# screen is written at each moment asked for.
printf 'int n;\nmain {\n  n = get_rumble(RUMBLE_A);\n  set_val(POLAR_RY, n * 3);\n  set_led(LED_2, get_ival(PS4_CROSS) * 2 / 100);\n  if (get_ival(PS4_CROSS)) cls_oled(1);\n}\n' > "$tmp/rumble.vantic"
"$cli" simulate "$tmp/rumble.vantic" --rumble RUMBLE_A=40@100-200 --press PS4_CROSS@305+3 \
  --trace POLAR_RY,PS4_RY,LED_2,RUMBLE_A --screen "$tmp/before.png@300" --screen "$tmp/after.png@320" \
  --screen "$tmp/end.png" > "$tmp/trace.txt" 2> "$tmp/err.txt" || fail "rumble run exited $?: $(cat "$tmp/err.txt")"
printf '%s\n' "100 POLAR_RY 120" "100 RUMBLE_A 40" "200 POLAR_RY 0" "200 RUMBLE_A 0" "310 LED_2 2" "320 LED_2 0" > "$tmp/expected.txt"
cmp -s "$tmp/trace.txt" "$tmp/expected.txt" || fail "rumble trace: $(diff "$tmp/expected.txt" "$tmp/trace.txt")"
cmp -s "$tmp/before.png" "$tmp/after.png" && fail "the screen before and after the press is the same picture"
cmp -s "$tmp/after.png" "$tmp/end.png" || fail "the screen after the press and at the end differ"

# The longest run ends; inputs and pictures after the end of the run are refused.
printf 'int x;\ninit { vm_tctrl(40); }\nmain { x++; }\n' > "$tmp/slow.vantic"
"$cli" simulate "$tmp/slow.vantic" --run 2147483647 --trace PS4_R2 --press PS4_R2@2147483000+1000 > "$tmp/trace.txt" \
  || fail "the longest run exited $?"
[ "$(cat "$tmp/trace.txt")" = "2147483000 PS4_R2 100" ] || fail "late press: $(cat "$tmp/trace.txt")"
for late in "--press PS4_CROSS@2000" "--rumble RUMBLE_B=10@1000-1200" "--screen $tmp/late.png@1001"; do
  "$cli" simulate "$tmp/slow.vantic" --run 1000 $late 2> "$tmp/err.txt"; rc=$?
  [ $rc -eq 1 ] || fail "$late after the end: exit $rc"
  grep -q "the end of the run (1000 ms); give a longer --run" "$tmp/err.txt" || fail "$late: $(cat "$tmp/err.txt")"
done

# Names that are not controls and malformed times are refused.
"$cli" simulate "$tmp/mods.vantic" --press AR_Release@10 2> "$tmp/err.txt"; rc=$?
[ $rc -eq 1 ] || fail "define that is no channel: exit $rc"
grep -qE "'AR_Release' is [0-9]+ in the script, not a button" "$tmp/err.txt" || fail "define message: $(cat "$tmp/err.txt")"
"$cli" simulate "$tmp/mods.vantic" --hold PS4_R2@500-100 2> "$tmp/err.txt"; rc=$?
[ $rc -eq 1 ] || fail "hold ending before it starts: exit $rc"
grep -q -- "--hold takes CHANNEL@MS-MS, not 'PS4_R2@500-100'" "$tmp/err.txt" || fail "hold message: $(cat "$tmp/err.txt")"

# Inputs a controller cannot send, times outside the run's range and empty
# lists are refused before the run, naming the option and what it takes.
printf 'main { set_val(PS4_R2, get_val(PS4_CROSS)); }\n' > "$tmp/plain.vantic"
while IFS='|' read -r code args message; do
  # shellcheck disable=SC2086
  "$cli" simulate "$tmp/plain.vantic" $args 2> "$tmp/err.txt" > "$tmp/out.txt"; rc=$?
  [ $rc -eq "$code" ] || fail "$args: exit $rc"
  grep -qF -- "$message" "$tmp/err.txt" || fail "$args: $(cat "$tmp/err.txt")"
  [ -s "$tmp/out.txt" ] && fail "$args printed a trace"
done <<'CASES'
1|--stick PS4_RX=1000@0-100|--stick takes a value from -100 to 100 for PS4_RX, not 'PS4_RX=1000@0-100'
1|--stick PS4_R2=-50@0-100|--stick takes a value from 0 to 100 for PS4_R2, not 'PS4_R2=-50@0-100'
1|--stick PS4_CROSS=50@0-100|--stick takes 0 or 100 for the button PS4_CROSS, not 'PS4_CROSS=50@0-100'
1|--screen y.png@99999999999|--screen takes FILE.png@MS with a time from 0 to 2147483647 ms, not 'y.png@99999999999'
1|--screen z.png@-5|--screen takes FILE.png@MS with a time from 0 to 2147483647 ms, not 'z.png@-5'
1|--trace PS4_R2,,LED_1 --run 50|--trace takes names separated by commas (PS4_R2,LED_1), not 'PS4_R2,,LED_1'
2|--run 0|--run: takes 1 to 2147483647 ms, not '0'
2|--run -5|--run: takes 1 to 2147483647 ms, not '-5'
1|--trace PS4_R2 --press PS4_CROSS@495+200 --run 500|'PS4_CROSS@495+200' was never read: the last cycle of the run began before it
CASES
ls "$tmp"/y.png* "$tmp"/z.png* "$tmp"/*@* 2>/dev/null && fail "a refused --screen wrote a file"
"$cli" simulate "$tmp/plain.vantic" --trace "" 2> "$tmp/err.txt"; rc=$?
[ $rc -eq 1 ] && grep -qF -- "--trace takes names separated by commas" "$tmp/err.txt" || fail "empty trace: exit $rc"

# A picture that cannot be written stops nothing else: the slots and the other
# pictures are written, and the failure is told with exit 1.
printf 'init { set_pvar(SPVAR_3, 7); }\nmain { }\n' > "$tmp/keep.vantic"
"$cli" simulate "$tmp/keep.vantic" --run 50 --screen "$tmp/missing/a.png@10" --screen "$tmp/b.png" \
  --slots "$tmp/kept.txt" 2> "$tmp/err.txt"; rc=$?
[ $rc -eq 1 ] || fail "unwritable picture: exit $rc"
grep -q "missing/a.png" "$tmp/err.txt" || fail "unwritable picture: $(cat "$tmp/err.txt")"
grep -q "SPVAR_3" "$tmp/kept.txt" && [ -s "$tmp/b.png" ] || fail "the slots or the other picture were not written"

# The script is read as check reads it: a byte-order mark, UTF-16 and lines
# ended by CR alone give the same problems at the same places.
printf '\xef\xbb\xbfint a;\rmain {\r  a = 1.5;\r}\r' > "$tmp/cr.vantic"
printf 'int a;\r\nmain {\r\n  a = 1.5;\r\n}\r\n' | iconv -f UTF-8 -t UTF-16 > "$tmp/wide.vantic"
for f in cr wide; do
  "$cli" check "$tmp/$f.vantic" > "$tmp/check.txt"
  "$cli" simulate "$tmp/$f.vantic" 2> "$tmp/sim.txt"; rc=$?
  [ $rc -eq 1 ] || fail "$f: simulate exit $rc"
  grep -q "$f.vantic:3:7: error: the adapter holds whole numbers only, not '1.5'" "$tmp/check.txt" || fail "$f: $(cat "$tmp/check.txt")"
  cmp -s "$tmp/check.txt" "$tmp/sim.txt" || fail "$f: check and simulate differ: $(cat "$tmp/sim.txt")"
done
printf '\xef\xbb\xbfmain { set_val(PS4_R2, 100); }\n' > "$tmp/bom.vantic"
"$cli" simulate "$tmp/bom.vantic" --trace PS4_R2 --run 10 > "$tmp/trace.txt" || fail "byte-order mark: exit $?"
[ "$(cat "$tmp/trace.txt")" = "0 PS4_R2 100" ] || fail "byte-order mark: $(cat "$tmp/trace.txt")"

echo "1 passed, 0 failed"
