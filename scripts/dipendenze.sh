#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, test and run, when missing.
set -euo pipefail

PACKAGES=(build-essential cmake ninja-build pkg-config qt6-base-dev libqt6sql6-sqlite
          libqt6sql6-odbc unixodbc-dev tdsodbc libxlsxwriter-dev libsodium-dev libgtest-dev
          libbenchmark-dev ccache lld sqlite3 jq unzip clang-format universal-ctags
          fonts-liberation clang libclang-rt-dev libsqlite3-dev libsqliteodbc odbcinst
          qt6-translations-l10n python3)

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node.js and npm for the checks, from Debian's packages unless the machine has them already
# (a Node.js of its own comes with its npm, which Debian's npm package would conflict with).
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The npm packages of the checks (the T-SQL grammar), as package-lock.json pins them.
if [ ! -d node_modules/antlr4ts-sql ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund --loglevel=error
fi
