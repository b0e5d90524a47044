#!/usr/bin/env bash
# Plays a step file in a seeded game under the real Orca and checks what Orca says: nothing is
# lost, and every line of the expectation file is said exactly once (or as often as its "N× "
# says), in that order.
# Usage: hear.sh GAME NAME LOCALE SEED   (tests/orca/NAME.steps and NAME.expect)
# orca-hears.sh comes from the workplace's shared tools, or from KUZ_ORCA_HEARS; without it the
# check is skipped (exit 77).
set -euo pipefail
game=$1 name=$2 locale=$3 seed=$4
here=$(cd "$(dirname "$0")" && pwd)
tool=${KUZ_ORCA_HEARS:-$here/../../../shared/tools/orca-hears.sh}
if [ ! -f "$tool" ]; then
    echo "orca-hears.sh not found at $tool: skipped (set KUZ_ORCA_HEARS to run it)"
    exit 77
fi
transcript=$(mktemp)
trap 'rm -f "$transcript"' EXIT
# Orca 48 may take over half a minute to start on a busy two-core machine.
if ! bash "$tool" --timeout 90 --lang "$locale" --steps "$here/$name.steps" -- "$game" --seed "$seed" >"$transcript" 2>&1; then
    cat "$transcript"
    echo "FAIL: orca-hears.sh did not play $name through"
    exit 1
fi
cat "$transcript"
python3 - "$transcript" "$here/$name.expect" <<'PY'
import re
import sys
# Orca 48 words a few things unlike Orca 43, heard as the same by a person: a button is
# "Knopf" ("button") where Orca 43 said "Druckknopf" ("push button"), and some sentences and
# window names lose their final full stop. Either wording is taken; a line heard with its full
# stop is not also looked for without it (a typed "1" is not the points' "1.").
def plain(text):
    text = re.sub(r'\bDruckknopf\b', 'Knopf', text)
    return re.sub(r'\bpush button\b', 'button', text)
def heard_at(wanted):
    places = [i for i, s in enumerate(said) if s == plain(wanted)]
    if not places and wanted.endswith('.'):
        places = [i for i, s in enumerate(said) if s == plain(wanted[:-1])]
    return places
said = []
lost = []
for line in open(sys.argv[1], encoding='utf-8'):
    line = line.strip()
    if line.startswith('say: '):
        said.append(plain(line[5:]))
    elif line.startswith('LOST:'):
        lost.append(line)
faults = ['lost: ' + l for l in lost]
position = -1
for wanted in open(sys.argv[2], encoding='utf-8'):
    wanted = wanted.rstrip('\n')
    if not wanted or wanted.startswith('#'):
        continue
    # "2× …": a line said that many times (the same chance at two choices); "0× …" never.
    times = 1
    if re.match(r'^\d+× ', wanted):
        times, wanted = int(wanted.split('× ', 1)[0]), wanted.split('× ', 1)[1]
    places = heard_at(wanted)
    if len(places) != times:
        faults.append(f'said {len(places)} times, not {times}: {wanted}')
    elif times == 0:
        continue
    elif places[0] < position:
        faults.append(f'said out of order: {wanted}')
    else:
        position = places[0]
if faults:
    print('\n'.join('FAIL: ' + f for f in faults))
    sys.exit(1)
print('every expected line heard once, in order; nothing lost')
PY
