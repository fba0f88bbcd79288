#!/usr/bin/env bash
# Runs a validator on a packaging file; 77 (skipped) when the validator is not installed, but
# a failure under CI (CI=true), whose bootstrap installs it.
#   validate.sh TOOL [ARGS...] FILE
set -euo pipefail
if ! command -v "$1" >/dev/null 2>&1; then
  echo "$1 is not installed (tools/bootstrap.sh installs it)"
  [ "${CI:-}" = "true" ] && exit 1
  echo "skipped"
  exit 77
fi
exec "$@"
