#!/usr/bin/env bash
# brackwell-cli check: problem lines, standard input, exit codes; generate's warnings.
. "$(dirname "$0")/harness.bash"

export SOURCE_DATE_EPOCH=0
export XDG_CONFIG_HOME="$tmp/config"

printf 'int speed;\r\nmain {\r\n  speed = 2;\r\n}\r\n' > "$tmp/good.vantic"
"$cli" check "$tmp/good.vantic" > "$tmp/out.txt" 2>&1; rc=$?
[ $rc -eq 0 ] || fail "clean script: exit $rc"
[ ! -s "$tmp/out.txt" ] || fail "clean script printed: $(cat "$tmp/out.txt")"

printf 'int speed;\nmain {\n  sped = 2;\n  combo_run(speed);\n}\n' > "$tmp/bad.vantic"
"$cli" check "$tmp/bad.vantic" > "$tmp/out.txt" 2> "$tmp/err.txt"; rc=$?
[ $rc -eq 1 ] || fail "broken script: exit $rc"
printf '%s\n' "$tmp/bad.vantic:3:3: error: 'sped' is not declared" \
              "$tmp/bad.vantic:4:13: error: 'speed' is not a combo" > "$tmp/expected.txt"
cmp -s "$tmp/out.txt" "$tmp/expected.txt" || fail "problem lines: $(cat "$tmp/out.txt")"
[ ! -s "$tmp/err.txt" ] || fail "problems went to standard error"

"$cli" check < "$tmp/bad.vantic" > "$tmp/out.txt"; rc=$?
[ $rc -eq 1 ] || fail "standard input: exit $rc"
head -1 "$tmp/out.txt" | grep -qxF "<stdin>:3:3: error: 'sped' is not declared" || fail "stdin name: $(cat "$tmp/out.txt")"
"$cli" check < "$tmp/good.vantic" > "$tmp/out.txt"; rc=$?
[ $rc -eq 0 ] && [ ! -s "$tmp/out.txt" ] || fail "clean standard input: exit $rc, $(cat "$tmp/out.txt")"

"$cli" check "$tmp/missing.vantic" > /dev/null 2> "$tmp/err.txt"; rc=$?
[ $rc -eq 1 ] || fail "missing file: exit $rc"
grep -q "missing.vantic" "$tmp/err.txt" || fail "missing file message: $(cat "$tmp/err.txt")"

# A role symbol with a blank would break the script: generate refuses it,
# names the slot and writes nothing.
"$cli" generate --click ledRCode_1 --set "CurvyEdit1=FIRE BTN" > "$tmp/script.txt" 2> "$tmp/err.txt"; rc=$?
[ $rc -eq 1 ] || fail "generate with a broken role name: exit $rc"
[ ! -s "$tmp/script.txt" ] || fail "generate wrote a script with a broken role name"
grep -q '^brackwell-cli: The field "FIRE" of Button Layout on tab 1 BUTTON LAYOUT' "$tmp/err.txt" \
  || fail "broken role name message: $(cat "$tmp/err.txt")"

# A menu button that the console lacks stops the generation, names the
# control and the console, and writes no file.
"$cli" generate --click ledRCode_1 --set LMDListComboBox24=25 --set LMDRadioGroup1=1 -o "$tmp/gyro.vantic" \
  > "$tmp/out.txt" 2> "$tmp/err.txt"; rc=$?
[ $rc -eq 1 ] || fail "button without an item: exit $rc"
[ ! -e "$tmp/gyro.vantic" ] || fail "button without an item wrote the file"
[ "$(wc -l < "$tmp/err.txt")" -eq 1 ] || fail "button without an item: more than one line: $(cat "$tmp/err.txt")"
grep -q '^brackwell-cli: The button "Enter in Menu" of Menu buttons on tab 2 OLED MENU / GENERATE has no XB1 button' \
  "$tmp/err.txt" || fail "button without an item message: $(cat "$tmp/err.txt")"

# A script the check refuses is not written: each finding names the field and
# its line, and --write-anyway writes the script with the findings as warnings.
printf 'set_val(PS4_R2, 0);\na = 1;\nb = ;\n' > "$tmp/user.txt"
"$cli" generate --click ledRCode_56 --set-file "smUserMOD1_Main=$tmp/user.txt" -o "$tmp/refused.vantic" \
  > "$tmp/out.txt" 2> "$tmp/err.txt"; rc=$?
[ $rc -eq 1 ] || fail "generate with broken user code: exit $rc"
[ ! -e "$tmp/refused.vantic" ] || fail "generate wrote a script the check refuses"
[ ! -s "$tmp/out.txt" ] || fail "generate printed on standard output: $(cat "$tmp/out.txt")"
grep -qE "^<script>:[0-9]+:[0-9]+: error: User MOD 56, main code, line 2: 'a' is not declared$" "$tmp/err.txt" \
  || fail "generate findings: $(cat "$tmp/err.txt")"
[ "$(tail -n 1 "$tmp/err.txt")" = "brackwell-cli: The script check found 2 problems, so nothing was written. Correct them, or give --write-anyway to write the script as it is." ] \
  || fail "generate refusal: $(tail -n 1 "$tmp/err.txt")"
"$cli" generate --click ledRCode_56 --set-file "smUserMOD1_Main=$tmp/user.txt" --write-anyway > "$tmp/script.txt" \
  2> "$tmp/err.txt"; rc=$?
[ $rc -eq 0 ] || fail "generate --write-anyway: exit $rc"
[ -s "$tmp/script.txt" ] || fail "generate --write-anyway wrote no script"
grep -qE "^<script>:[0-9]+:[0-9]+: warning: User MOD 56, main code, line 2: " "$tmp/err.txt" || fail "generate warnings: $(head -3 "$tmp/err.txt")"
grep -vqE '^<script>:[0-9]+:[0-9]+: warning: ' "$tmp/err.txt" && fail "other text on standard error: $(cat "$tmp/err.txt")"
line=$(grep -m1 -oE '^<script>:[0-9]+' "$tmp/err.txt" | cut -d: -f2)
[ "$(sed -n "${line}p" "$tmp/script.txt")" = "$(printf '\t\t        a = 1;')" ] || fail "the finding's script line: $(sed -n "${line}p" "$tmp/script.txt")"

echo "1 passed, 0 failed"
