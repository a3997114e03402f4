#!/usr/bin/env bash
# brackwell-cli set and get: changes kept in the settings file between processes.
. "$(dirname "$0")/harness.bash"
ini="$tmp/my settings.ini"

# A first start without any file gives the first-start values.
[ "$("$cli" get --settings "$ini" EdtAlingText)" = "20" ] || fail "first-start padding width"
[ "$("$cli" get --settings "$ini" edtAddSufix)" = " / Page " ] || fail "first-start separator"
[ "$("$cli" get --settings "$ini" LMDRadioGroup1 edtStrafeTime)" = "$(printf '2\n400')" ] || fail "first-start console and values"
[ ! -e "$ini" ] || fail "get wrote the settings file"

# Blanks inside and around a display name survive; the click selects mod 1.
"$cli" set --settings "$ini" --set 'edtMOD_1= Rapid  Fi ' --click ledRCode_1 --set led_SaveSelctedMODS=on \
  --set CurvyEdit1=SHOOT_BTN || fail "set exited $?"
[ -f "$ini" ] || fail "set wrote no settings file"
[ "$("$cli" get --settings "$ini" edtMOD_1)" = " Rapid  Fi " ] || fail "name: [$("$cli" get --settings "$ini" edtMOD_1)]"
[ "$("$cli" get --settings "$ini" LB_Mods)" = "1" ] || fail "selected list: $("$cli" get --settings "$ini" LB_Mods)"
[ "$("$cli" get --settings "$ini" ledRCode_1)" = "on" ] || fail "mod switch not restored"
[ "$(cat "$tmp/my settings.txt")" = "$(printf '1\r')" ] || fail "selected-mods file"

# A name over the 11-character limit is cut by the name-length rule before it is saved.
"$cli" set --settings "$ini" --set 'edtMOD_1=Rapid  Fire ' || fail "second set exited $?"
[ "$("$cli" get --settings "$ini" edtMOD_1)" = "Rapid  Fire" ] || fail "cut name: [$("$cli" get --settings "$ini" edtMOD_1)]"

# The generator reads the same file as the window: the kept selection, the
# kept role symbol, padded to the first-start width of 20.
"$cli" generate --settings "$ini" > "$tmp/script.txt" 2>/dev/null || fail "generate with the kept selection exited $?"
grep -q '^define SHOOT_BTN            = PS4_R2;' "$tmp/script.txt" || fail "script lacks the kept symbol"

# Changes that the settings file itself does not hold are kept beside it in
# the choices file, which leaves the settings file as other programs read it.
printf ' *  *\n\n*****\n' > "$tmp/art.txt"
"$cli" set --settings "$ini" --click led_Kb --set EdtAlingText=33 --set ComboBox2=1 --set RGroupRF=2 \
  --set-file SMemoArtText="$tmp/art.txt" || fail "set of other choices exited $?"
[ "$("$cli" get --settings "$ini" EdtAlingText led_Kb ComboBox2 RGroupRF SMemoArtText)" = "$(printf '33\non\n1\n2\n *  *\n\n*****')" ] \
  || fail "other choices: $("$cli" get --settings "$ini" EdtAlingText led_Kb ComboBox2 RGroupRF SMemoArtText)"
grep -q '^RGroupRF=2' "$tmp/my settings_Choices.txt" || fail "choices file: $(cat "$tmp/my settings_Choices.txt")"
! grep -qi 'RGroupRF' "$ini" || fail "the settings file holds a choice of its own"
# Clicking back to what every start gives loses nothing.
"$cli" set --settings "$ini" --click led_Ctr || fail "clicks that end as the start begins: exit $?"
# The selected mods are kept only while led_SaveSelctedMODS is on: set says
# so and fails, after saving the changes that are kept.
"$cli" set --settings "$tmp/fresh.ini" --click ledRCode_2 --set EdtAlingText=44 2> "$tmp/err.txt"; rc=$?
[ $rc -eq 1 ] || fail "changes not kept: exit $rc"
[ "$(cat "$tmp/err.txt")" = "brackwell-cli: The settings file does not keep ledRCode_2: this change is lost when the command ends. The selected MODs are kept while led_SaveSelctedMODS is on." ] \
  || fail "changes not kept: $(cat "$tmp/err.txt")"
[ "$("$cli" get --settings "$tmp/fresh.ini" EdtAlingText LB_Mods)" = "44" ] || fail "kept and lost changes"

# The problems of the start are each told once: here the 30 companion files
# that a settings file counts and that are not there.
printf '[MEMO_SAVE_COUNT]\r\ncount=18\r\n' > "$tmp/bare.ini"
"$cli" get --settings "$tmp/bare.ini" EdtAlingText > /dev/null 2> "$tmp/err.txt" || fail "start with missing companion files"
[ "$(grep -c 'Cannot open file' "$tmp/err.txt")" = 30 ] || fail "start-up problems: $(cat "$tmp/err.txt")"
[ -z "$(sort "$tmp/err.txt" | uniq -d)" ] || fail "a start-up problem told twice"
grep -q 'bare_MOD1_main.txt".* MAIN BLOCK CODE, User MOD 56 starts empty.$' "$tmp/err.txt" || fail "what was done instead"

# Errors: an unknown name prints nothing and fails; a failed save keeps the old file.
before=$(cat "$ini")
"$cli" get --settings "$ini" EdtAlingText noSuchSetting > "$tmp/out.txt" 2> "$tmp/err.txt"; rc=$?
[ $rc -eq 1 ] || fail "unknown name: exit $rc"
[ ! -s "$tmp/out.txt" ] || fail "unknown name printed values"
grep -q noSuchSetting "$tmp/err.txt" || fail "unknown name message: $(cat "$tmp/err.txt")"
"$cli" set --settings "$ini" --set EdtAlingText=40 --set noSuchSetting=1 2>/dev/null; rc=$?
[ $rc -eq 1 ] || fail "unknown setting in set: exit $rc"
[ "$(cat "$ini")" = "$before" ] || fail "a refused set changed the file"
if [ "$(id -u)" != 0 ]; then
  chmod a-w "$tmp"
  "$cli" set --settings "$ini" --set EdtAlingText=40 2> "$tmp/err.txt"; rc=$?
  chmod u+w "$tmp"
  [ $rc -eq 1 ] || fail "unwritable folder: exit $rc"
  [ "$(cat "$ini")" = "$before" ] || fail "a failed save changed the file"
fi
# An index outside a choice is refused with the range, and nothing is saved.
for bad in LMDRadioGroup1=7 RGrButtonLayout=28 ComboBox1=11 cbRF_On_OFF=9; do
  "$cli" set --settings "$ini" --set "$bad" 2> "$tmp/err.txt"; rc=$?
  [ $rc -eq 1 ] || fail "$bad: exit $rc"
  grep -q 'takes an index from' "$tmp/err.txt" || fail "$bad message: $(cat "$tmp/err.txt")"
  [ "$(cat "$ini")" = "$before" ] || fail "$bad changed the file"
done
mkdir "$tmp/dir.ini"
"$cli" set --settings "$tmp/dir.ini" --set EdtAlingText=40 2> "$tmp/err.txt"; rc=$?
[ $rc -eq 1 ] || fail "settings path is a folder: exit $rc"
grep -q 'dir.ini' "$tmp/err.txt" || fail "failed save message: $(cat "$tmp/err.txt")"

echo "1 passed, 0 failed"
