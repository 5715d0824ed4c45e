#!/usr/bin/env bash
# build-content.sh SOURCE TARGET: copies the data files and turns each SVG into a PNG, redoing only what changed.
# Names that start with "_" are parts that other SVGs refer to; they are left out.
set -euo pipefail

source=$1
export target=$2
export cache=${XDG_CACHE_HOME:-$HOME/.cache}/vantorel/pictures
mkdir -p "$target" "$cache"
cd "$source"

# Rendering is slow and the same for every build folder, so pictures are kept by the hash of what they are made of.
render() {
    local svg=$1 picture=$target/${1%.svg}.png hash
    hash=$({ cat "$svg"; find "$(dirname "$svg")" -path '*/_*' -type f -print0 | sort -z | xargs -0r cat; } | sha1sum)
    local kept=$cache/${hash%% *}.png
    if [[ ! -f $kept ]]; then
        rsvg-convert --output "$kept.$$" "$svg" || { echo "cannot render $svg" >&2; return 255; }
        mv "$kept.$$" "$kept"
    fi
    install -D -m 644 "$kept" "$picture"
}
export -f render

newest_part=$(find . -path '*/_*' -type f -printf '%T@ %p\n' | sort -n | tail -n 1 | cut -d' ' -f2-)
stale=()
made=()
while IFS= read -r file; do
    if [[ $file == *.svg ]]; then
        output=${file%.svg}.png
        [[ $target/$output -nt $file && $target/$output -nt $newest_part ]] || stale+=("$file")
    else
        output=$file
        [[ $target/$output -nt $file ]] || install -D -m 644 "$file" "$target/$output"
    fi
    made+=("$output")
done < <(find . -name '_*' -prune -o -type f -printf '%P\n')

if ((${#stale[@]})); then
    printf '%s\0' "${stale[@]}" | xargs -0 -n 1 -P "$(nproc)" bash -c 'render "$1"' render
fi

# What an earlier run made from a source that is gone now goes too.
list=$target/.made
printf '%s\n' "${made[@]}" | sort >"$list.new"
[[ ! -f $list ]] || comm -23 "$list" "$list.new" | (cd "$target" && xargs -r -d '\n' rm -f)
mv "$list.new" "$list"
