#!/usr/bin/env bash
# Compiles every header of src/ on its own, twice in one unit (so a missing #pragma once shows
# too), syntax only, with the project's warnings as errors: a header that leans on what its
# includer happened to include first fails here. Run by hand, not by test.sh.
# Usage: scripts/intestazioni.sh [header...]   (default: every *.h under src/)
# CXX picks the compiler (default c++); the Qt flags come from pkg-config.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C

CXX=${CXX:-c++}
QT_FLAGS=$(pkg-config --cflags Qt6Core Qt6Gui Qt6Widgets Qt6Sql Qt6PrintSupport)
export CXX QT_FLAGS

if (($#)); then
    intestazioni=("$@")
else
    mapfile -t intestazioni < <(find src -name '*.h' | sort)
fi

# One header: its diagnostics on stderr, and its name on stdout when it fails.
compila() { # header
    local h=${1#src/}
    # shellcheck disable=SC2086
    if ! printf '#include "%s"\n#include "%s"\n' "$h" "$h" |
        "$CXX" -std=c++20 -fPIC -fsyntax-only -Wall -Wextra -Wpedantic -Werror \
            -Isrc $QT_FLAGS -x c++ - 2>"$TMP/${h//\//_}.err"; then
        echo "$1"
        cat "$TMP/${h//\//_}.err" >&2
    fi
}
export -f compila

TMP=$(mktemp -d)
export TMP
trap 'rm -rf "$TMP"' EXIT

# shellcheck disable=SC2016 # $1 is compila's, inside the child shell
falliti=$(printf '%s\n' "${intestazioni[@]}" | xargs -P "$(nproc)" -I{} bash -c 'compila "$1"' _ {})
if [ -n "$falliti" ]; then
    echo >&2
    echo "Headers that do not compile on their own:" >&2
    echo "$falliti" >&2
    exit 1
fi
echo "${#intestazioni[@]} headers compile on their own."
