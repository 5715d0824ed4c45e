#!/usr/bin/env bash
# Two devices on one backend, started as the README shows: the backend as a program of its own, and each device a game
# with a player's folder of its own. Ada writes and reads on her phone, Ben likes her comment, follows her and meets her
# on the league board on his tablet, and Ada's phone then shows all of it.
# Usage: two-devices.sh BIN_DIR, the folder of vantorel-server and vantorel-drive.
set -euo pipefail
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
server=
# A backend that has ended already leaves nothing to stop, and the folder goes all the same.
trap 'if [[ -n $server ]]; then kill "$server" 2>/dev/null || true; fi; rm -rf "$work"' EXIT

"$bin/vantorel-server" --port 0 --db "$work/backend.sqlite" >"$work/server.log" 2>&1 &
server=$!
url=
for _ in $(seq 200); do
    url=$(sed -n 's/^Listening on //p' "$work/server.log")
    [[ -n $url ]] && break
    kill -0 "$server" || { cat "$work/server.log"; exit 1; }
    sleep 0.05
done
[[ -n $url ]] || { echo "the backend did not start"; cat "$work/server.log"; exit 1; }

play() {
    echo "== $1: $2"
    "$bin/vantorel-drive" --backend "$url" --data-dir "$work/$1" "$here/fixtures/two-devices/$2.journey"
}
play phone phone
play tablet tablet
play phone phone-again
