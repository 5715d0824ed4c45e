#!/usr/bin/env bash
# Plays the tour of every screen in each language and at each window size, and gathers its screenshots per language
# and size under build/shots/tour/LANGUAGE-SIZE/, to be looked at side by side. The tour has three journeys: the
# screens (tests/journeys/tour.journey), the popups it does not reach (tour-popups.journey) and the update window of an
# outdated game (tour-update.journey).
#
#   tools/tour-shots.sh [-j JOBS] [LANGUAGE ...]
#
# The languages are en es fr pt de tr unless named; the sizes are 9:16 (432x768) and 9:21 (432x936). Runs go JOBS at a
# time (3 by default), each with a copy of its journey that writes into the folder of its language and size; a failed
# run leaves its log there. Run from the top of the repository after building vantorel-drive; DRIVE names another
# driver.
set -euo pipefail

jobs=3
if [[ ${1:-} == -j ]]; then
    jobs=$2
    shift 2
fi
languages=("$@")
[[ ${#languages[@]} -gt 0 ]] || languages=(en es fr pt de tr)
sizes=(432x768 432x936)
drive=${DRIVE:-$(find build/dev -name vantorel-drive -type f -perm -u+x | head -n 1)}
[[ -x $drive ]] || { echo "no vantorel-drive: build it first" >&2; exit 1; }

export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {
    local journey=$1 language=$2 size=$3 folder=build/shots/tour/$2-$3
    local name copy log
    name=$(basename "$journey" .journey)
    copy=$work/$name-$language-$size.journey
    log=$folder/$name.log
    sed "s|build/shots/tour/|$folder/|" "$journey" > "$copy"
    if "$drive" --language "$language" --size "$size" "$copy" > "$log" 2>&1; then
        rm "$log"
        echo "$language $size $name: $(grep -c '^shot ' "$copy") shots"
    else
        echo "$language $size $name: failed, see $log" >&2
        # A mark rather than a status: a run that ends while none is being waited for leaves no status to collect.
        touch "$work/failed"
    fi
}

for language in "${languages[@]}"; do
    for size in "${sizes[@]}"; do
        rm -rf "build/shots/tour/$language-$size"
        mkdir -p "build/shots/tour/$language-$size"
    done
done
# The longest first, so that the short ones fill the gaps at the end.
for journey in tests/journeys/tour.journey tests/journeys/tour-popups.journey tests/journeys/tour-update.journey; do
    for language in "${languages[@]}"; do
        for size in "${sizes[@]}"; do
            while [[ $(jobs -rp | wc -l) -ge $jobs ]]; do wait -n || true; done
            play "$journey" "$language" "$size" &
        done
    done
done
wait
[[ ! -e $work/failed ]]
