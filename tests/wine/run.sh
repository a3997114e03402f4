#!/usr/bin/env bash
# Runs one command-line test script against the Windows brackwell-cli under
# Wine. Without the Windows build or Wine the test is skipped (exit 77),
# unless BRACKWELL_WINE_TESTS=required, as in CI, where that is a failure.
set -u
script="$1"
missing=""
[ -f "${BRACKWELL_WINDOWS_CLI:-}" ] || missing="the Windows build ($BRACKWELL_WINDOWS_CLI, make windows)"
[ -x "${BRACKWELL_WINE:-}" ] || missing="Wine"
if [ -n "$missing" ]; then
  echo "no $missing"
  [ "${BRACKWELL_WINE_TESTS:-}" = required ] && exit 1
  exit 77
fi

# The first start of Wine fills its prefix (in the build folder); tests that
# run side by side wait for the one that does it.
mkdir -p "$WINEPREFIX"
flock "$WINEPREFIX/.lock" bash -c '[ -f "$WINEPREFIX/system.reg" ] || "$BRACKWELL_WINE" wineboot --init' \
  > /dev/null 2>&1 || { echo "wineboot failed"; exit 1; }
# Wine's server and services take seconds to start, and would stop after each
# run of the program: keep them up between runs, until 30 seconds after the
# last, started here with no hold on the test's output.
"$(dirname "$BRACKWELL_WINE")/wineserver" -p30 < /dev/null > /dev/null 2>&1
"$BRACKWELL_WINE" "$BRACKWELL_WINDOWS_CLI" --version < /dev/null > /dev/null 2>&1
exec bash "$script" "$(dirname "$0")/brackwell-cli.sh"
