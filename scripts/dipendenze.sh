#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, test and run, when missing.
set -euo pipefail

PACKAGES=(build-essential cmake ninja-build pkg-config qt6-base-dev libqt6sql6-sqlite
          libqt6sql6-odbc unixodbc-dev tdsodbc libxlsxwriter-dev libsodium-dev libgtest-dev
          libbenchmark-dev ccache lld sqlite3 jq unzip clang-format universal-ctags
          fonts-liberation clang libclang-rt-dev libsqlite3-dev libsqliteodbc odbcinst
          qt6-translations-l10n python3)

# Runs at once (two clones' test.sh on a fresh machine, or test.sh beside run.sh) take turns
# here, so that the second finds what the first installed instead of meeting its lock.
LOCK_FILE=${XDG_CACHE_HOME:-$HOME/.cache}/q-lutem/dipendenze.lock
if command -v flock >/dev/null && mkdir -p "${LOCK_FILE%/*}" 2>/dev/null &&
    [ -w "${LOCK_FILE%/*}" ] && { [ ! -e "$LOCK_FILE" ] || [ -w "$LOCK_FILE" ]; }; then
    exec 9>"$LOCK_FILE"
    flock 9
fi

# apt-get waits up to this long for another package manager's lock (unattended upgrades, or a
# run of another user) instead of failing at once.
LOCK_WAIT=${DIPENDENZE_ATTESA_LOCK:-900}
APT_WAIT=(-o "DPkg::Lock::Timeout=$LOCK_WAIT")

# apt-get update takes the lock of the package lists, for which that option does not wait on
# every apt: it is tried again while another holds it.
apt_update() {
    local fine=$((SECONDS + LOCK_WAIT)) esito
    while :; do
        if esito=$($SUDO apt-get "${APT_WAIT[@]}" update -qq 2>&1); then
            [ -z "$esito" ] || printf '%s\n' "$esito"
            return 0
        fi
        if ! grep -q "Could not get lock\|Unable to lock" <<<"$esito" || ((SECONDS >= fine)); then
            printf '%s\n' "$esito" >&2
            return 1
        fi
        sleep 2
    done
}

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
    apt_update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get "${APT_WAIT[@]}" install -y -qq \
        --no-install-recommends "${missing[@]}"
fi

# The npm packages of the checks (the T-SQL grammar), as package-lock.json pins them.
if [ ! -d node_modules/antlr4ts-sql ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund --loglevel=error
fi
