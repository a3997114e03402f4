#!/usr/bin/env bash
# The Debian package: built from the build folder, checked with lintian when
# it is installed, unpacked into a temporary root, its programs run from there
# as an installed program runs, and its desktop entry and AppStream file
# validated.
set -u
build=$(cd "$1" && pwd)
version="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/package" > "$tmp/cpack.log" 2>&1 \
  || { cat "$tmp/cpack.log"; fail "cpack exited $?"; }
deb=$(ls "$tmp"/package/brackwell_"$version"_*.deb 2>/dev/null)
[ -f "$deb" ] || fail "no package brackwell_${version}_*.deb: $(ls "$tmp/package")"

# Run-time libraries only: Qt 6 and QScintilla, never their -dev packages.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqscintilla2-qt6 qt6-qpa-plugins; do
  grep -q "$lib" <<< "$depends" || fail "Depends lacks $lib: $depends"
done
! grep -q -- '-dev\b' <<< "$depends" || fail "Depends names a -dev package: $depends"

root="$tmp/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x exited $?"
for f in bin/brackwell bin/brackwell-cli share/applications/brackwell.desktop \
         share/metainfo/io.github.brackwell.Brackwell.metainfo.xml \
         share/icons/hicolor/scalable/apps/brackwell.svg share/icons/hicolor/48x48/apps/brackwell.png \
         share/icons/hicolor/256x256/apps/brackwell.png \
         share/man/man1/brackwell-cli.1.gz share/man/man1/brackwell.1.gz \
         share/doc/brackwell/copyright share/doc/brackwell/changelog.gz share/doc/brackwell/mods.html; do
  [ -s "$root/usr/$f" ] || fail "the package lacks /usr/$f"
done
grep -q 'id="mod-1"' "$root/usr/share/doc/brackwell/mods.html" || fail "the guide to every MOD lacks rapid fire"
# Nothing in the programs points back into the build or source folders.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
for p in "$root"/usr/bin/*; do
  ! grep -q -a -F -e "$build" -e "$source_dir" "$p" || fail "$(basename "$p") names the build or source folder"
done

desktop-file-validate "$root/usr/share/applications/brackwell.desktop" || fail "desktop entry"
grep -qx 'Categories=Utility;' "$root/usr/share/applications/brackwell.desktop" || fail "desktop categories"
[ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "section $(dpkg-deb -f "$deb" Section)"
zcat "$root/usr/share/doc/brackwell/changelog.gz" | head -1 | grep -q "^brackwell ($version) " || fail "changelog version"

# Debian's checker finds no error and no warning, when it is there.
if command -v lintian > /dev/null; then
  lintian --fail-on error,warning "$deb" > "$tmp/lintian.log" 2>&1 \
    || { cat "$tmp/lintian.log"; fail "lintian"; }
fi
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.brackwell.Brackwell.metainfo.xml" > "$tmp/as.log" 2>&1 \
  || { cat "$tmp/as.log"; fail "AppStream file"; }
zcat "$root/usr/share/man/man1/brackwell-cli.1.gz" | grep -q "Brackwell $version" || fail "manual page version"

# The installed command line, from some other folder, keeps its settings in the
# user's configuration folder and nowhere beside itself.
mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere" || fail "cd"
export XDG_CONFIG_HOME="$tmp/config" SOURCE_DATE_EPOCH=0
cli="$root/usr/bin/brackwell-cli"
[ "$("$cli" --version)" = "brackwell-cli $version" ] || fail "--version: $("$cli" --version)"
"$cli" generate --click ledRCode_1 > script.vantic 2> err.txt || fail "generate exited $?: $(cat err.txt)"
grep -q '^combo RAPID_FIRE_cmb' script.vantic || fail "the script lacks rapid fire"
"$cli" set --set led_SaveSelctedMODS=on --click ledRCode_1 || fail "set exited $?"
[ -f "$tmp/config/brackwell/brackwell.ini" ] || fail "no settings in \$XDG_CONFIG_HOME/brackwell"
[ "$("$cli" get LB_Mods)" = 1 ] || fail "the kept selection: $("$cli" get LB_Mods)"
[ "$(ls "$root/usr/bin")" = "$(printf 'brackwell\nbrackwell-cli')" ] || fail "files beside the programs: $(ls "$root/usr/bin")"
[ "$(ls)" = "$(printf 'err.txt\nscript.vantic')" ] || fail "files in the working folder: $(ls)"

# The window starts as its desktop entry says, and stays up until stopped.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/brackwell.desktop")
[ "$exec_line" = brackwell ] || fail "Exec=$exec_line"
QT_QPA_PLATFORM=offscreen timeout 5 "$root/usr/bin/$exec_line" > "$tmp/window.log" 2>&1; rc=$?
[ $rc -eq 124 ] || { cat "$tmp/window.log"; fail "the window ended by itself with $rc"; }

echo "1 passed, 0 failed"
