#!/usr/bin/env bash
# Plays the tour of every screen (tests/journeys/tour.journey) in each language and at each window size, and gathers
# its screenshots per language and size under build/shots/tour/LANGUAGE-SIZE/, to be looked at side by side.
#
#   tools/tour-shots.sh [-j JOBS] [LANGUAGE ...]
#
# The languages are en es fr pt de tr unless named; the sizes are 9:16 (432x768) and 9:21 (432x936). Runs go JOBS at a
# time (3 by default), each with a copy of the tour that writes into its own folder; a failed run leaves its log
# beside its shots. Run from the top of the repository after building vantorel-drive; DRIVE names another driver.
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
    local language=$1 size=$2 folder=build/shots/tour/$1-$2
    rm -rf "$folder"
    mkdir -p "$folder"
    sed "s|build/shots/tour/|$folder/|" tests/journeys/tour.journey > "$work/tour-$language-$size.journey"
    if "$drive" --language "$language" --size "$size" "$work/tour-$language-$size.journey" > "$folder/run.log" 2>&1; then
        rm "$folder/run.log"
        echo "$language $size: $(ls "$folder" | wc -l) shots"
    else
        echo "$language $size: failed, see $folder/run.log" >&2
        # A mark rather than a status: a run that ends while none is being waited for leaves no status to collect.
        touch "$work/failed"
    fi
}

for language in "${languages[@]}"; do
    for size in "${sizes[@]}"; do
        while [[ $(jobs -rp | wc -l) -ge $jobs ]]; do wait -n || true; done
        play "$language" "$size" &
    done
done
wait
[[ ! -e $work/failed ]]
