#!/usr/bin/env bash
# scripts/dipendenze.sh on a machine whose packages are missing, with a package manager that
# holds its locks as apt does (a lock held by another fails at once unless
# DPkg::Lock::Timeout says to wait; the package lists' lock is never waited for):
#   1. two runs started at once both succeed, and the packages are installed once;
#   2. a run while another program holds the package manager's lock waits for it;
#   3. a run while another program updates the package lists tries again;
#   4. another failure of the package manager still fails the run.
set -euo pipefail

script=$(realpath "${1:?the path of dipendenze.sh}")
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
finti="$lavoro/bin"
stato="$lavoro/stato"
mkdir -p "$finti" "$stato"

# The package manager: installs by leaving a mark; "rompi" makes it fail otherwise.
cat >"$finti/apt-get" <<'FINE'
#!/usr/bin/env bash
attesa=""
for a in "$@"; do
    case "$a" in DPkg::Lock::Timeout=*) attesa=${a#*=} ;; esac
done
if [ -e "$STATO/rompi" ]; then
    echo "E: Unable to locate package fantasma" >&2
    exit 100
fi
case " $* " in
*" update "*)
    exec 8>"$STATO/lists.lock"
    flock -n 8 || { echo "E: Could not get lock $STATO/lists.lock" >&2; exit 100; }
    sleep 0.2
    ;;
*" install "*)
    exec 8>"$STATO/dpkg.lock"
    if [ -n "$attesa" ]; then
        flock -w "$attesa" 8 || { echo "E: Could not get lock (timeout)" >&2; exit 100; }
    else
        flock -n 8 || { echo "E: Could not get lock $STATO/dpkg.lock" >&2; exit 100; }
    fi
    sleep 1
    echo x >>"$STATO/installazioni"
    touch "$STATO/installati"
    ;;
esac
FINE
cat >"$finti/dpkg-query" <<'FINE'
#!/usr/bin/env bash
[ -e "$STATO/installati" ] && printf 'install ok installed' || printf 'unknown ok not-installed'
FINE
for comando in sudo; do
    printf '#!/usr/bin/env bash\nexec "$@"\n' >"$finti/$comando"
done
for comando in node npm; do
    printf '#!/usr/bin/env bash\nexit 0\n' >"$finti/$comando"
done
chmod +x "$finti"/*

export PATH="$finti:$PATH" STATO="$stato" XDG_CACHE_HOME="$lavoro/cache" DIPENDENZE_ATTESA_LOCK=30
# The npm packages are there already.
progetto="$lavoro/progetto"
mkdir -p "$progetto/node_modules/antlr4ts-sql"
touch "$progetto/package-lock.json"
sleep 0.01
touch "$progetto/node_modules/.package-lock.json"
esegui() { (cd "$progetto" && bash "$script") >"$lavoro/$1.log" 2>&1; }
fallito=0
controlla() { # message, condition...
    local messaggio=$1
    shift
    if ! "$@"; then
        echo "FAIL: $messaggio" >&2
        for f in "$lavoro"/*.log; do
            echo "--- $f" >&2
            cat "$f" >&2
        done
        fallito=1
    fi
}
azzera() { rm -f "$stato"/installati "$stato"/installazioni "$stato"/rompi; }

# 1. Two runs at once.
azzera
esegui primo &
p1=$!
esegui secondo &
p2=$!
r1=0 r2=0
wait $p1 || r1=$?
wait $p2 || r2=$?
controlla "first of two runs at once" [ "$r1" -eq 0 ]
controlla "second of two runs at once" [ "$r2" -eq 0 ]
controlla "packages installed once" [ "$(wc -l <"$stato/installazioni")" -eq 1 ]

# 2. Another program holds the package manager's lock for two seconds.
azzera
(exec 8>"$stato/dpkg.lock" && flock 8 && sleep 2) &
altro=$!
sleep 0.3
r=0
esegui attesa || r=$?
wait $altro
controlla "a run waits for another's lock" [ "$r" -eq 0 ]
controlla "it installed after waiting" [ -e "$stato/installati" ]

# 3. Another program updates the package lists for two seconds.
azzera
(exec 8>"$stato/lists.lock" && flock 8 && sleep 2) &
altro=$!
sleep 0.3
r=0
esegui liste || r=$?
wait $altro
controlla "a run tries the lists again" [ "$r" -eq 0 ]
controlla "it installed after the lists" [ -e "$stato/installati" ]

# 4. Any other failure fails the run, at once.
azzera
touch "$stato/rompi"
r=0
inizio=$SECONDS
esegui rotto || r=$?
controlla "another failure fails the run" [ "$r" -ne 0 ]
controlla "without waiting" [ $((SECONDS - inizio)) -lt 10 ]
controlla "its message is shown" grep -q "Unable to locate package" "$lavoro/rotto.log"

exit $fallito
