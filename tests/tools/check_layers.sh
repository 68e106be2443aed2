#!/usr/bin/env bash
# tools/check-layers over a planted source tree: every way of writing an
# include that climbs the layers is refused, with its place and its reason,
# and the ways that stay in bounds pass.
# Usage: check_layers.sh path/to/check-layers
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
src=$tree/src

plant() { # file, then its lines
  local file=$src/$1
  shift
  mkdir -p "$(dirname "$file")"
  printf '%s\n' "$@" >"$file"
}

plant notation/keys.h '#pragma once' '#include <string>' '#include <QString>'
plant platform/errors.h '#pragma once' '#include "notation/keys.h"' '#include <QWidget>'
plant platform/sheetuser.cpp '#include "sheet/grid.h"'
plant state/store.h '#pragma once' '#include "platform/errors.h"'
plant shell/kambrel.h '#pragma once'
plant fundamental/points.h '#pragma once'
plant sheet/grid.h '#pragma once' '#include "notation/keys.h"' '#include "platform/errors.h"'
plant results/chartview.h '#pragma once'
plant results/summary.cpp \
  '#include "chartview.h"' \
  '#include "results/chartview.h"' \
  '#include "../platform/errors.h"' \
  '#include "state/../platform/errors.h"' \
  '#include <state/store.h>' \
  '#include <vector>' \
  '#include <gtest/gtest.h>' \
  '#include <shell/kambrel.h>' \
  '#include "../shell/kambrel.h"' \
  '#include "state/../shell/kambrel.h"' \
  '#include "./../shell/kambrel.h"' \
  '  #  include "../../outside.h"'
plant trend/trendform.cpp '#include "fundamental/points.h"' '#include "../fundamental/points.h"'

expected="src/notation/keys.h:3: notation includes <QString>; notation stays free of Qt
src/platform/sheetuser.cpp:1: platform includes \"sheet/grid.h\": only the spreadsheet program includes sheet
src/results/summary.cpp:8: results includes <shell/kambrel.h>: shell is above results
src/results/summary.cpp:9: results includes \"../shell/kambrel.h\" (shell/kambrel.h): shell is above results
src/results/summary.cpp:10: results includes \"state/../shell/kambrel.h\" (shell/kambrel.h): shell is above results
src/results/summary.cpp:11: results includes \"./../shell/kambrel.h\" (shell/kambrel.h): shell is above results
src/results/summary.cpp:12: results includes \"../../outside.h\": outside src
src/sheet/grid.h:3: sheet includes \"platform/errors.h\": sheet includes only notation and sheet
src/trend/trendform.cpp:1: trend includes \"fundamental/points.h\": the analyses trend and fundamental never include each other
src/trend/trendform.cpp:2: trend includes \"../fundamental/points.h\" (fundamental/points.h): the analyses trend and fundamental never include each other
check-layers: 10 include(s) against the layers"

status=0
got=$("$check" "$src" 2>&1) || status=$?
if [[ $status -eq 0 ]]; then
  echo "check-layers passed a tree with planted includes" >&2
  exit 1
fi
if [[ $got != "$expected" ]]; then
  echo "check-layers said:" >&2
  echo "$got" >&2
  echo "expected:" >&2
  echo "$expected" >&2
  exit 1
fi

# The same tree without the plants passes.
rm "$src/platform/sheetuser.cpp" "$src/trend/trendform.cpp"
plant notation/keys.h '#pragma once' '#include <string>'
plant sheet/grid.h '#pragma once' '#include "notation/keys.h"'
sed -i '8,$d' "$src/results/summary.cpp"
"$check" "$src"
