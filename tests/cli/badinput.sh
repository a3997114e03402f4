#!/usr/bin/env bash
# brackwell-cli under bad input: files far too large, links, pipes, read-only
# files, two saves at once, control characters and malformed values. Every
# failure is one line on standard error and exit status 1, and nothing the
# user saved is lost.
. "$(dirname "$0")/harness.bash"

export SOURCE_DATE_EPOCH=0
export XDG_CONFIG_HOME="$tmp/config"
ini="$tmp/s.ini"
# Devices, links, pipes, permission bits and memory limits are the system's:
# under Wine the Windows program meets them only through Wine's stand-ins.
posix=yes
[ -n "${BRACKWELL_WINE:-}" ] && posix=

# expect_error EXIT TEXT COMMAND...: the command exits EXIT with one line on
# standard error that holds TEXT.
expect_error() {
  local want=$1 text=$2
  shift 2
  "$@" > "$tmp/out.txt" 2> "$tmp/err.txt"; local rc=$?
  [ $rc -eq "$want" ] || fail "$*: exit $rc, $(cat "$tmp/err.txt")"
  [ "$(wc -l < "$tmp/err.txt")" -eq 1 ] || fail "$*: not one line: $(cat "$tmp/err.txt")"
  grep -qF -- "$text" "$tmp/err.txt" || fail "$*: message: $(cat "$tmp/err.txt")"
}

# Inputs larger than any real file of their kind are refused by their size.
head -c 5242880 /dev/zero | tr '\0' ' ' > "$tmp/big.vantic"
expect_error 1 'big.vantic" is too large to read (5.0 MB' "$cli" check "$tmp/big.vantic"
expect_error 1 '"<stdin>" is too large to read (more than 4 MB' "$cli" check < "$tmp/big.vantic"
if [ -n "$posix" ]; then
  expect_error 1 '"/dev/zero" is too large' "$cli" check /dev/zero
  expect_error 1 '"/dev/zero" is too large' "$cli" generate --settings "$ini" --mods /dev/zero
  expect_error 1 '"/dev/zero" is too large' "$cli" set --settings "$ini" --set-file smUserMOD5_Main=/dev/zero
fi
expect_error 1 'big.vantic" is too large' "$cli" set --settings "$ini" --set-file smUserMOD5_Main="$tmp/big.vantic"
[ ! -e "$ini" ] || fail "a refused set wrote the settings"

# Running out of memory ends in one line, never in an abort: a script with a
# few megabytes of user code needs more than 30 MB, a small one far less. (The
# address sanitizer cannot run under a memory limit.)
if [ -n "$posix" ] && [ -z "${ASAN_OPTIONS:-}" ]; then
  head -c 4000000 /dev/zero | tr '\0' 'a' > "$tmp/code.txt"
  (ulimit -v 30000
   "$cli" generate --settings "$ini" --click ledRCode_70 > /dev/null 2>&1 || fail "a small script under the limit"
   expect_error 1 'brackwell-cli: There is not enough memory for this command.' \
     "$cli" generate --settings "$ini" --click ledRCode_70 --set-file smUserMOD5_Main="$tmp/code.txt") || exit 1
fi

# A settings file named like its selected-mods file keeps both.
"$cli" set --settings "$tmp/my.txt" --set led_SaveSelctedMODS=on --click ledRCode_1 --set LMDEdtTitle=Mine 2>/dev/null \
  || fail "set with my.txt"
"$cli" set --settings "$tmp/my.txt" --set edtTimeOut=2000 || fail "second set with my.txt"
[ "$("$cli" get --settings "$tmp/my.txt" LMDEdtTitle LB_Mods edtTimeOut)" = "$(printf 'Mine\n1\n2000')" ] \
  || fail "my.txt lost settings: $("$cli" get --settings "$tmp/my.txt" LMDEdtTitle LB_Mods edtTimeOut)"

# Saves go through links and keep the file's permissions; a read-only file is
# refused; -o follows a link, and writes a pipe or standard output where it stands.
"$cli" generate --settings "$ini" --click ledRCode_1 > "$tmp/expected.vantic" 2>/dev/null || fail "generate"
"$cli" generate --settings "$ini" --click ledRCode_1 -o - 2>/dev/null | cmp -s - "$tmp/expected.vantic" || fail "-o -"
if [ -n "$posix" ]; then
  mkdir "$tmp/real"
  "$cli" set --settings "$tmp/real/linked.ini" --set LMDEdtTitle=Before || fail "set before linking"
  chmod 600 "$tmp/real/linked.ini"
  ln -s real/linked.ini "$tmp/link.ini"
  "$cli" set --settings "$tmp/link.ini" --set LMDEdtTitle=Through 2> "$tmp/err.txt" || fail "set through a link"
  [ ! -s "$tmp/err.txt" ] || fail "set through a link: $(cat "$tmp/err.txt")"
  [ -L "$tmp/link.ini" ] || fail "the link became a file"
  [ "$("$cli" get --settings "$tmp/real/linked.ini" LMDEdtTitle)" = "Through" ] || fail "the linked file kept its old text"
  [ "$(stat -c %a "$tmp/real/linked.ini")" = 600 ] || fail "mode: $(stat -c %a "$tmp/real/linked.ini")"
  chmod 444 "$tmp/real/linked.ini"
  before=$(cat "$tmp/real/linked.ini")
  expect_error 1 'read-only' "$cli" set --settings "$tmp/link.ini" --set LMDEdtTitle=Lost
  [ "$(cat "$tmp/real/linked.ini")" = "$before" ] || fail "a read-only settings file changed"
  [ ! -e "$tmp/link_OptM61.txt" ] && [ -e "$tmp/real/linked_OptM61.txt" ] || fail "companions not beside the linked file"
  ls "$tmp" "$tmp/real" | grep -q '\.tmp' && fail "a temporary file was left: $(ls "$tmp" "$tmp/real")"
  # What a killed save left (its process is gone) goes with the next save.
  chmod 644 "$tmp/real/linked.ini"
  echo half > "$tmp/real/linked.ini.4194305-0.tmp"
  "$cli" set --settings "$tmp/link.ini" --set LMDEdtTitle=Again || fail "set after a killed save"
  [ ! -e "$tmp/real/linked.ini.4194305-0.tmp" ] || fail "a killed save's temporary file stayed"
  # A settings path that loops is told, not read as missing.
  ln -s loop-b.ini "$tmp/loop-a.ini"
  ln -s loop-a.ini "$tmp/loop-b.ini"
  [ "$("$cli" get --settings "$tmp/loop-a.ini" EdtAlingText 2> "$tmp/err.txt")" = 20 ] || fail "get through a loop"
  grep -q 'loop-a.ini" is a loop of symbolic links' "$tmp/err.txt" || fail "loop not told: $(cat "$tmp/err.txt")"

  echo old > "$tmp/real/out.vantic"
  ln -s real/out.vantic "$tmp/out-link.vantic"
  "$cli" generate --settings "$ini" --click ledRCode_1 -o "$tmp/out-link.vantic" 2>/dev/null || fail "-o through a link"
  [ -L "$tmp/out-link.vantic" ] && cmp -s "$tmp/real/out.vantic" "$tmp/expected.vantic" || fail "-o through a link"
  mkfifo "$tmp/pipe"
  cat "$tmp/pipe" > "$tmp/from-pipe.vantic" &
  "$cli" generate --settings "$ini" --click ledRCode_1 -o "$tmp/pipe" 2>/dev/null || fail "-o to a pipe"
  wait
  cmp -s "$tmp/from-pipe.vantic" "$tmp/expected.vantic" || fail "-o to a pipe wrote something else"
  [ -p "$tmp/pipe" ] || fail "the pipe was replaced"
  "$cli" generate --settings "$ini" --click ledRCode_1 -o /dev/stdout 2>/dev/null | cmp -s - "$tmp/expected.vantic" \
    || fail "-o /dev/stdout"
fi

# Two changes made at once are both kept.
for round in 1 2 3 4 5; do
  rm -f "$tmp/race".*
  "$cli" set --settings "$tmp/race.ini" --set LMDEdtTitle=Round$round 2> "$tmp/err1.txt" & first=$!
  "$cli" set --settings "$tmp/race.ini" --set edtTimeOut=$round 2> "$tmp/err2.txt" & second=$!
  wait $first || fail "round $round: first set failed: $(cat "$tmp/err1.txt")"
  wait $second || fail "round $round: second set failed: $(cat "$tmp/err2.txt")"
  [ "$("$cli" get --settings "$tmp/race.ini" LMDEdtTitle edtTimeOut)" = "$(printf 'Round%s\n%s' $round $round)" ] \
    || fail "round $round lost a change: $("$cli" get --settings "$tmp/race.ini" LMDEdtTitle edtTimeOut)"
done
ls "$tmp" | grep '\.tmp$' && fail "a save left its temporary file"

# Say what was changed, and refuse what cannot be meant.
"$cli" set --settings "$ini" --set LMDEdtTitle=ABCDEFGHIJKLMNOPQ 2> "$tmp/err.txt" || fail "long title: exit $?"
grep -qx 'brackwell-cli: warning: The text have more than 11 characters !' "$tmp/err.txt" \
  || fail "long title warning: $(cat "$tmp/err.txt")"
[ "$("$cli" get --settings "$ini" LMDEdtTitle)" = "ABCDEFGHIJK" ] || fail "title not cut"
SOURCE_DATE_EPOCH=yesterday expect_error 1 "SOURCE_DATE_EPOCH" "$cli" generate --settings "$ini" --click ledRCode_1
"$cli" get --settings "" LMDEdtTitle > /dev/null 2> "$tmp/err.txt"; rc=$?
[ $rc -eq 2 ] && grep -q -- '--settings' "$tmp/err.txt" || fail "empty --settings: exit $rc, $(cat "$tmp/err.txt")"

# Control characters from the input are shown escaped; a mod set error names its line.
expect_error 1 "'1\\r8' is not a valid integer value" "$cli" generate --settings "$ini" --set $'LMDRadioGroup1=1\r8'
expect_error 1 "'\\x1b[2J'" "$cli" generate --settings "$ini" --set $'ledRCode_1=\e[2J'
printf '1\r\n8\r\n\033]0;x\007\r\n' > "$tmp/bad-set.txt"
expect_error 1 'bad-set.txt", line 3: '"'"'\x1b]0;x\x07'"'" "$cli" generate --settings "$ini" --mods "$tmp/bad-set.txt"
printf 'int a;\r\nmain {\r\n  a = 1;\r\n}\r\n' > "$tmp/plain.vantic"
printf '\357\273\277' | cat - "$tmp/plain.vantic" > "$tmp/bom.vantic"
"$cli" check "$tmp/bom.vantic" > /dev/null || fail "BOM in a file: exit $?"
"$cli" check < "$tmp/bom.vantic" > "$tmp/out.txt" || fail "BOM on standard input: $(cat "$tmp/out.txt")"
printf 'main {\n  \033 = 1;\n}\n' | "$cli" check > "$tmp/out.txt"
grep -qF "<stdin>:2:3: error: unexpected character '\\x1b'" "$tmp/out.txt" || fail "escape in a script: $(cat -v "$tmp/out.txt")"

echo "1 passed, 0 failed"
