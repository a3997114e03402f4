# What every command-line test begins with, sourced by each: the program to
# test ($1 of the test), a folder of its own removed at the end, and fail.
set -u
cli="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
