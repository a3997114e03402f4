#!/usr/bin/env bash
# brackwell-cli simulate: the trace of outputs, role names, the screen picture,
# the slot file, and the exits of a script that cannot run or stops.
set -u
cli="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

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

echo "1 passed, 0 failed"
