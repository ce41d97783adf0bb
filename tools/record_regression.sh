#!/bin/sh
# Records the report of every run in tests/regression/runs.txt with the built headless runner.
# Usage: tools/record_regression.sh [BUILD_DIR] [NAME ...]   (default build/, every run)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
[ $# -gt 0 ] && shift
runner="$build/app/starlane"
dir="$root/tests/regression"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
grep -v '^#' "$dir/runs.txt" | while read -r name script room seed; do
    [ -n "$name" ] || continue
    if [ $# -gt 0 ]; then
        case " $* " in *" $name "*) ;; *) continue ;; esac
    fi
    rm -rf "$data/$name"
    set -- "$@"
    if [ "$room" = "-" ]; then roomarg=""; else roomarg="--room $room"; fi
    # shellcheck disable=SC2086
    "$runner" --headless --seed "$seed" --data-dir "$data/$name" $roomarg \
        --script "$dir/scripts/$script.txt" --report "$dir/reports/$name.jsonl"
    echo "recorded $name"
done
