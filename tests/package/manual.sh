#!/usr/bin/env bash
# The manual page of brackwell-cli names every command and option that the
# program's --help lists, and none that it does not.
set -u
cli="$1"
page="$2"
fail() { echo "FAIL: $*"; exit 1; }

# The flags of one --help text, one per line: "-o,--output FILE" gives -o and --output.
help_flags() {
  awk '/^Options:/ { on = 1; next } /^[A-Z][A-Za-z]*:/ { on = 0 }
       on && /^ +-/ { n = split($1, f, ","); for (i = 1; i <= n; i++) print f[i] }' | sort -u
}

# "COMMAND FLAG" for every option the page describes: the tags of .TP and .TQ
# items under OPTIONS (COMMAND "-", the options before any command) and under
# each command's .SS heading in COMMANDS.
page_flags() {
  awk '/^\.SH/ { sh = $2; ss = ""; next }
       /^\.SS/ { ss = $2; next }
       /^\.T[PQ]/ { tag = 1; next }
       tag { tag = 0
             if (sh != "OPTIONS" && sh != "COMMANDS") next
             line = $0; gsub(/\\-/, "-", line)
             n = split(line, w, /[ ",]+/)
             for (i = 1; i <= n; i++) if (w[i] ~ /^--?[A-Za-z]/) print (sh == "OPTIONS" ? "-" : ss), w[i] }' "$page"
}

commands=$("$cli" --help | awk '/^Subcommands:/ { on = 1; next } on && NF { print $1 }')
[ -n "$commands" ] || fail "no commands in --help"
page_commands=$(awk '/^\.SH/ { sh = $2 } sh == "COMMANDS" && /^\.SS/ { print $2 }' "$page")
[ "$(sort <<< "$commands")" = "$(sort <<< "$page_commands")" ] \
  || fail "commands: --help lists $(echo $commands), the page $(echo $page_commands)"

all=$(page_flags)
for cmd in - $commands; do
  if [ "$cmd" = - ]; then
    want=$("$cli" --help | help_flags)
  else
    want=$("$cli" "$cmd" --help | help_flags)
  fi
  have=$(awk -v c="$cmd" '$1 == c { print $2 }' <<< "$all" | sort -u)
  missing=$(comm -23 <(echo "$want") <(echo "$have"))
  extra=$(comm -13 <(echo "$want") <(echo "$have"))
  [ -z "$missing" ] || fail "the page lacks for ${cmd/#-/the program}: $(echo $missing)"
  [ -z "$extra" ] || fail "the page names for ${cmd/#-/the program} what --help does not: $(echo $extra)"
done

for section in NAME SYNOPSIS DESCRIPTION OPTIONS COMMANDS 'EXIT STATUS'; do
  grep -qx "\.SH \"\?$section\"\?" "$page" || fail "no section $section"
done
echo "1 passed, 0 failed"
