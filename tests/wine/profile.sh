#!/usr/bin/env bash
# Windows reads the settings file as brackwell-cli does: values saved with
# set, read back with get and with Windows' own GetPrivateProfileStringW
# (profile-tool.exe), are the same, in a file of Windows-1252 and in one of
# UTF-16; and files that Windows itself wrote (WritePrivateProfileStringW, in
# the ANSI code page and in UTF-16) are read as Windows reads them.
# BRACKWELL_WINE_ROUNDS gives more rounds of random values, and
# BRACKWELL_PROPERTY_START another start number.
set -u
cli="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
tool() { "$BRACKWELL_WINE" "$(dirname "$BRACKWELL_WINDOWS_CLI")/profile-tool.exe" "$@"; }
[ -f "$(dirname "$BRACKWELL_WINDOWS_CLI")/profile-tool.exe" ] || fail "no profile-tool.exe beside $BRACKWELL_WINDOWS_CLI"
ini="$tmp/s.ini"

# Settings of text and their keys. Titles and MOD names are cut to their
# longest length, so set does not keep all of what it was given.
keys=()
for n in $(seq 1 18); do keys+=("CurvyEdit$n ScriptBTN/define_$n"); done
keys+=("LMDEdtTitle Title/titla_1" "edtAddSufix TextMODList/label_1" "edtBL_Name BL/name_1"
       "edtMOD_3 LMD_Edit/edt_1" "edtStrafeTime LMD_Edit/edt_2" "edtMOD_31 LMD_Edit/edt_3" "EdtJump LMD_Edit/edt_4"
       "edtMOD_13 LMD_Edit/edt_5" "edtDElayJump LMD_Edit/edt_6" "edtMOD_1 LMD_Edit/edt_20"
       "LMDRadioGroup1 Console/tipe1" "LMDListComboBox19 Buttons/button_1" "cbRF_On_OFF LED_Color/color_6")
names=(); for k in "${keys[@]}"; do names+=("${k%% *}"); done
printf '%s\n' "${keys[@]#* }" > "$tmp/keys.txt"

# compare WHAT: get and Windows read every key alike.
compare() {
  "$cli" get --settings "$ini" "${names[@]}" > "$tmp/get.txt" 2> "$tmp/err.txt" || fail "$1: get: $(cat "$tmp/err.txt")"
  tool read "$ini" "$tmp/keys.txt" > "$tmp/windows.txt" || fail "$1: profile-tool read"
  [ "$(wc -l < "$tmp/windows.txt")" = "${#keys[@]}" ] || fail "$1: Windows read $(wc -l < "$tmp/windows.txt") values"
  local i=0
  while IFS= read -r mine <&3 && IFS= read -r theirs <&4; do
    [ "$mine" = "$theirs" ] || fail "$1: ${keys[$i]}: get [$mine], Windows [$theirs]"
    i=$((i + 1))
  done 3< "$tmp/get.txt" 4< "$tmp/windows.txt"
}

ascii=(a Z 0 ' ' '  ' $'\t' '"' "'" ';' '=' '#' '[' ']' '\' '%')
windows1252=("${ascii[@]}" 'é' 'ß' '€' '“' 'Œ' 'Café')
unicode=("${windows1252[@]}" 'Ω' '中' '🎮' $'\u00a0' $'\u3000' 'Ã©')
random_text() {
  local -n pool=$1
  local text="" n
  for ((n = RANDOM % 7; n > 0; n--)); do text+=${pool[RANDOM % ${#pool[@]}]}; done
  printf '%s' "$text"
}

rounds=${BRACKWELL_WINE_ROUNDS:-4}
start=${BRACKWELL_PROPERTY_START:-20261219}
for ((round = 0; round < rounds; round++)); do
  RANDOM=$((start + round))
  rm -f "$tmp"/s*
  pool=windows1252; [ $((round % 2)) = 1 ] && pool=unicode
  args=(); given=()
  for name in "${names[@]}"; do
    case $name in
      LMDRadioGroup1) value=$((RANDOM % 5)) ;;
      LMDListComboBox19 | cbRF_On_OFF) value=$((RANDOM % 8)) ;;
      *) value=$(random_text $pool) ;;
    esac
    # The first rounds begin with the values Windows took apart before.
    [ "$round" -lt 2 ] && [ "$name" = CurvyEdit1 ] && value="'single'"
    [ "$round" -lt 2 ] && [ "$name" = CurvyEdit2 ] && value='"double"'
    [ "$round" -lt 2 ] && [ "$name" = CurvyEdit3 ] && value=' blanks '
    args+=(--set "$name=$value"); given+=("$value")
  done
  "$cli" set --settings "$ini" "${args[@]}" 2> "$tmp/err.txt" || fail "round $round: set: $(cat "$tmp/err.txt")"
  compare "round $round (start number $((start + round)))"
  i=0
  while IFS= read -r mine; do
    case ${names[$i]} in LMDEdtTitle | edtMOD_*) ;; *)
      [ "$mine" = "${given[$i]}" ] || fail "round $round: ${names[$i]}: set [${given[$i]}], get [$mine]" ;;
    esac
    i=$((i + 1))
  done < "$tmp/get.txt"
done

# Windows-1252 when every text fits it and reads back as that, UTF-16 otherwise.
mark() { head -c 2 "$ini" | od -An -tx1 | tr -d ' '; }
for value in 'Café' 'Ã©' '中'; do
  rm -f "$tmp"/s*
  "$cli" set --settings "$ini" --set "CurvyEdit1=$value" 2> "$tmp/err.txt" || fail "set $value: $(cat "$tmp/err.txt")"
  case $value in
    Café) [ "$(mark)" != fffe ] && grep -q $'Caf\xe9' "$ini" || fail "$value is not written in Windows-1252" ;;
    *) [ "$(mark)" = fffe ] || fail "$value is not written in UTF-16" ;;
  esac
  compare "$value"
done

# Files that Windows wrote: in the ANSI code page, and in UTF-16 when the file
# begins with its mark.
written() {
  local i=0
  for k in "${keys[@]}"; do
    case ${k%% *} in LMDRadioGroup1 | LMDListComboBox19 | cbRF_On_OFF) echo "${k#* }=$((i % 4))" ;;
      *) echo "${k#* }=$2$i$3" ;; esac
    i=$((i + 1))
  done > "$tmp/values.txt"
  echo "IS_THERE_A_SAVE/save=262" >> "$tmp/values.txt"  # the text fields are read from such a file only
  rm -f "$tmp"/s*
  [ "$1" = utf16 ] && printf '\377\376' > "$ini"
  tool write "$ini" "$tmp/values.txt" || fail "profile-tool write ($1)"
  compare "written by Windows ($1)"
}
written ansi "'Café " "'"
written utf16 ' "中 ' '"'

echo "1 passed, 0 failed"
