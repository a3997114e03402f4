#!/usr/bin/env bash
# Stands in for the native brackwell-cli in the command-line tests: runs the
# Windows program under Wine with the same arguments and standard input.
# Standard output passes unchanged; on standard error Windows ends lines with
# CR LF, which become LF for the tests' comparisons. Standard error goes
# through a file, not a pipe: Wine's services may inherit it and keep a pipe
# open long after the program ends.
err=$(mktemp)
"$BRACKWELL_WINE" "$BRACKWELL_WINDOWS_CLI" "$@" 2> "$err"
rc=$?
tr -d '\r' < "$err" >&2
rm -f "$err"
exit $rc
