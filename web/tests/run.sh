#!/usr/bin/env bash
# Runs the browser tests: run.sh SITE_FOLDER BRACKWELL_CLI GENERATE_TIMING
# Exits 77 (skipped) when the web build or the browser is not there.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
site="$1"
if [ ! -f "$site/index.html" ]; then
  echo "no web build at $site (make web): skipped"
  exit 77
fi
if [ ! -x /usr/bin/chromium ] || [ ! -d "$here/../node_modules/playwright-core" ]; then
  echo "no Chromium or no npm packages (make web): skipped"
  exit 77
fi
# The tests that matter in every browser run in Firefox ESR too; CI has it.
if [ ! -x /usr/bin/firefox-esr ] || [ ! -d "$here/../node_modules/puppeteer-core" ]; then
  if [ "${CI:-}" = true ]; then
    echo "no Firefox ESR or no puppeteer-core (scripts/install-deps.sh, make web): CI tests the page in both browsers"
    exit 1
  fi
  echo "no Firefox ESR or no puppeteer-core (scripts/install-deps.sh, make web): the tests run in Chromium only"
  export BRACKWELL_BROWSERS=chromium
fi
export BRACKWELL_SITE="$site" BRACKWELL_CLI="$2" BRACKWELL_TIMING="$3"
exec node --test --test-concurrency=1 "$here"/*.test.mjs
