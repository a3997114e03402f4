#!/usr/bin/env bash
# On Windows the program keeps its settings beside itself when it may write
# there, and in %APPDATA%\Brackwell when it may not.
set -u
cli="$1"
tmp=$(mktemp -d)
app="$tmp/Brackwell"
cleanup() { chattr -i "$app" 2>/dev/null; chmod -R u+w "$tmp"; rm -rf "$tmp"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
# The wrapper runs the copy of the program in a folder of the test's own.
mkdir "$app"
cp "$BRACKWELL_WINDOWS_CLI" "$app/brackwell-cli.exe" || fail "copy the program"
export BRACKWELL_WINDOWS_CLI="$app/brackwell-cli.exe"
appdata_ini() { ls "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Brackwell/brackwell.ini 2>/dev/null; }
rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Brackwell

# A folder the user may write: beside the program.
"$cli" set --set led_SaveSelctedMODS=on --click ledRCode_1 || fail "set exited $?"
[ -f "$app/brackwell.ini" ] && [ -f "$app/brackwell.txt" ] || fail "no settings beside the program: $(ls "$app")"
[ "$("$cli" get LB_Mods)" = 1 ] || fail "kept selection beside the program"
[ -z "$(appdata_ini)" ] || fail "settings written to %APPDATA% as well"
[ "$(ls "$app" | grep -c probe)" = 0 ] || fail "the writing probe was left behind"

# A folder it may not write (read-only to others, immutable to root).
rm "$app"/brackwell*.ini "$app"/brackwell*.txt
chmod a-w "$app"
[ "$(id -u)" = 0 ] && chattr +i "$app" 2>/dev/null
if touch "$app/x" 2>/dev/null; then
  echo "this machine cannot make a folder unwritable: the %APPDATA% case is not tried"
else
  "$cli" set --set led_SaveSelctedMODS=on --click ledRCode_2 || fail "set in an unwritable folder exited $?"
  [ -n "$(appdata_ini)" ] || fail "no settings in %APPDATA%\\Brackwell"
  [ "$("$cli" get LB_Mods)" = 2 ] || fail "kept selection in %APPDATA%"
  rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Brackwell
fi
echo "1 passed, 0 failed"
