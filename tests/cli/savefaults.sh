#!/usr/bin/env bash
# brackwell-cli set: a save is never one the next start refuses. A change
# that cannot be kept is refused before any file is written, and a change
# kept in another form says what was kept.
. "$(dirname "$0")/harness.bash"
ini="$tmp/s.ini"
posix=yes
[ -n "${BRACKWELL_WINE:-}" ] && posix=

# The bytes of every settings file, to compare before and after a refusal.
snapshot() { (cd "$tmp" && for f in s.ini s.txt s_*.txt; do [ -f "$f" ] && { echo "== $f"; od -An -c "$f"; }; done) | md5sum; }

"$cli" set --settings "$ini" --click led_Kb || fail "first set: exit $?"
before=$(snapshot)

# refused NAME=SOURCE TEXT: --set-file is refused with TEXT, and nothing changes.
refused() {
  "$cli" set --settings "$ini" --set-file "$1" 2> "$tmp/err.txt"; local rc=$?
  [ $rc -eq 1 ] || fail "$1: exit $rc"
  grep -qF -- "$2" "$tmp/err.txt" || fail "$1: message: $(cat "$tmp/err.txt")"
  ! grep -q 'lost when the command ends' "$tmp/err.txt" || fail "$1: said lost: $(cat "$tmp/err.txt")"
  [ "$(snapshot)" = "$before" ] || fail "$1 changed a file"
  [ "$("$cli" get --settings "$ini" led_Kb 2>/dev/null)" = on ] || fail "$1 lost led_Kb"
}

# A picture is no code.
printf '\211PNG\r\n\032\n\0\0\0\rIHDR\0\0\0\1' > "$tmp/wrong.png"
refused smUserMOD5_Main="$tmp/wrong.png" 'wrong.png" is not a text file.'
# Two texts that each fit and together pass what the choices file may hold.
head -c 2500000 /dev/zero | tr '\0' 'a' | fold -w 99 > "$tmp/art.txt"
head -c 2800000 /dev/zero | tr '\0' 'b' | fold -w 99 > "$tmp/script.txt"
"$cli" set --settings "$ini" --set-file SMemoArtText="$tmp/art.txt" --set-file SyMemoCustomScript="$tmp/script.txt" \
  2> "$tmp/err.txt"; rc=$?
[ $rc -eq 1 ] || fail "too large together: exit $rc"
grep -qF 'SyMemoCustomScript (2.7 MB) and SMemoArtText (2.4 MB) would make the file' "$tmp/err.txt" \
  || fail "too large together: $(cat "$tmp/err.txt")"
grep -qF 'the largest file Brackwell reads back is 4 MB. Nothing was saved.' "$tmp/err.txt" \
  || fail "too large together: $(cat "$tmp/err.txt")"
[ "$(snapshot)" = "$before" ] || fail "too large together changed a file"
# Short LF lines that grow past the limit with CR LF.
head -c 2600000 /dev/zero | tr "\\0" x | fold -w 2 > "$tmp/short-lines.txt"
refused smUserMOD5_Main="$tmp/short-lines.txt" 'smUserMOD5_Main (5.0 MB) would make the file'

# A value kept in another form says what was kept; it is not reported lost.
"$cli" set --settings "$ini" --set "edtMOD_1=$(printf 'Two\nLines')" 2> "$tmp/err.txt" || fail "line break: exit $?"
grep -qF "The value given for edtMOD_1 is kept as 'Two Lines': a line break cannot be part of it" "$tmp/err.txt" \
  || fail "line break: $(cat "$tmp/err.txt")"
[ "$("$cli" get --settings "$ini" edtMOD_1)" = "Two Lines" ] || fail "line break kept as"
if [ -n "$posix" ]; then
  "$cli" set --settings "$ini" --set "edtMOD_1=$(printf 'Caf\351')" 2> "$tmp/err.txt" || fail "not UTF-8: exit $?"
  grep -qF "is kept as 'Café': it is not UTF-8, so it was read as Windows-1252." "$tmp/err.txt" \
    || fail "not UTF-8: $(cat "$tmp/err.txt")"
  [ "$("$cli" get --settings "$ini" edtMOD_1)" = "Café" ] || fail "not UTF-8 kept as"
fi
# CR LF given in a code text makes one line end, not two.
"$cli" set --settings "$ini" --set "smUserMOD5_Main=$(printf 'a = 1;\r\nb = 2;')" 2> "$tmp/err.txt" || fail "CR LF: exit $?"
[ ! -s "$tmp/err.txt" ] || fail "CR LF: $(cat "$tmp/err.txt")"
[ "$("$cli" get --settings "$ini" smUserMOD5_Main)" = "$(printf 'a = 1;\nb = 2;')" ] || fail "CR LF lines"
printf 'main {\n}\n' > "$tmp/plain.vantic"
# A control character no text file keeps is refused.
before=$(snapshot)
"$cli" set --settings "$ini" --set "edtMOD_1=$(printf 'a\001b')" 2> "$tmp/err.txt"; rc=$?
[ $rc -eq 1 ] && grep -qF 'edtMOD_1 holds a control character' "$tmp/err.txt" || fail "control: $rc $(cat "$tmp/err.txt")"
[ "$(snapshot)" = "$before" ] || fail "a control character changed a file"

if [ -n "$posix" ]; then
  # A pipe in place of the settings file or a companion is refused, never waited on.
  mkdir "$tmp/fifo"
  mkfifo "$tmp/fifo/p.ini" "$tmp/fifo/q_MOD70_Main.txt"
  for cmd in "get --settings $tmp/fifo/p.ini EdtAlingText" "set --settings $tmp/fifo/p.ini --set EdtAlingText=3" \
             "generate --settings $tmp/fifo/p.ini --click ledRCode_1" "get --settings $tmp/fifo/q.ini EdtAlingText" \
             "set --settings $tmp/fifo/q.ini --set EdtAlingText=3"; do
    timeout 20 "$cli" $cmd > /dev/null 2> "$tmp/err.txt"; rc=$?
    [ $rc -ne 124 ] || fail "$cmd waits on a pipe"
    grep -q 'is a named pipe' "$tmp/err.txt" || fail "$cmd: $(cat "$tmp/err.txt")"
  done
  [ "$(ls "$tmp/fifo" | grep -v '\.lock$')" = "$(printf 'p.ini\nq_MOD70_Main.txt')" ] || fail "a refused save wrote: $(ls "$tmp/fifo")"
  # A device is no settings file: nothing is written beside it.
  "$cli" set --settings /dev/null --set EdtAlingText=3 2> "$tmp/err.txt"; rc=$?
  [ $rc -eq 1 ] && grep -qF '"/dev/null" is a device. Nothing was saved.' "$tmp/err.txt" || fail "device: $rc $(cat "$tmp/err.txt")"
  ls /dev/null_* /dev/null.lock 2>/dev/null && fail "files written beside a device"

  # Output that cannot be written is told, with a status of its own (3);
  # check's 1 stays "problems found".
  for cmd in "get --settings $ini EdtAlingText" "--help" "--version" "generate --settings $ini --click ledRCode_1"; do
    for out in /dev/full closed; do
      if [ $out = closed ]; then "$cli" $cmd >&- 2> "$tmp/err.txt"; else "$cli" $cmd > $out 2> "$tmp/err.txt"; fi; rc=$?
      [ $rc -eq 3 ] && grep -q 'Cannot write to standard output' "$tmp/err.txt" || fail "$cmd > $out: $rc $(cat "$tmp/err.txt")"
    done
  done
  printf 'main {\n  x = ;\n}\n' > "$tmp/bad.vantic"
  "$cli" check "$tmp/bad.vantic" > /dev/full 2> "$tmp/err.txt"; rc=$?
  [ $rc -eq 3 ] && grep -q 'Cannot write to standard output' "$tmp/err.txt" || fail "check > /dev/full: $rc"
  "$cli" simulate "$tmp/plain.vantic" --trace PS4_R2 --hold PS4_R2@0-100 > /dev/full 2> "$tmp/err.txt"; rc=$?
  [ $rc -eq 3 ] || fail "simulate --trace > /dev/full: $rc $(cat "$tmp/err.txt")"
  "$cli" check <&- 2> "$tmp/err.txt"; rc=$?
  [ $rc -eq 1 ] && grep -q 'Standard input is closed' "$tmp/err.txt" || fail "check <&-: $rc $(cat "$tmp/err.txt")"
  # Nothing meant for standard output lands in a file that took its place.
  "$cli" set --settings "$tmp/closed.ini" --set LMDEdtTitle=Closed >&- || fail "set with standard output closed"
  [ "$("$cli" get --settings "$tmp/closed.ini" LMDEdtTitle)" = Closed ] || fail "set with standard output closed"

  # A save cut by the file-size limit ends with a message, and the old file stays.
  before=$(snapshot)
  (ulimit -f 4; "$cli" set --settings "$ini" --set-file SMemoArtText="$tmp/art.txt") 2> "$tmp/err.txt"; rc=$?
  [ $rc -eq 1 ] && grep -q 'File too large' "$tmp/err.txt" || fail "ulimit -f: $rc $(cat "$tmp/err.txt")"
  [ "$(snapshot)" = "$before" ] || fail "a save cut by the size limit changed a file"

  # A lock file that only another user may write is taken over.
  if [ "$(id -u)" != 0 ]; then
    chmod 444 "$ini.lock"
    "$cli" set --settings "$ini" --set LMDEdtTitle=Locked 2> "$tmp/err.txt" || fail "read-only lock: $(cat "$tmp/err.txt")"
  fi
else
  # Windows' own device names are devices in every folder.
  (cd "$tmp" && "$cli" set --settings NUL --set EdtAlingText=3 2> "$tmp/err.txt"); rc=$?
  [ $rc -eq 1 ] && grep -qF '"NUL" is a device. Nothing was saved.' "$tmp/err.txt" || fail "NUL: $rc $(cat "$tmp/err.txt")"
fi

echo "1 passed, 0 failed"
