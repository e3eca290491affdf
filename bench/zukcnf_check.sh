#!/bin/sh
# zukcnf_check.sh [COUNT]: times "zukcnf check" over COUNT settings files
# (10000 unless given) against cat reading the same files, both in one
# process for all files, and prints the ratio. Fails if check takes more
# than twice as long as cat.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
count=${1:-10000}
limit=2

"$top/scripts/deps" hyperfine >/dev/null 2>&1 || true
build="$top/build-bench"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUKCFG_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target zukcnf -j "$(nproc)" >/dev/null
zukcnf="$build/zukcnf/zukcnf"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One file with settings that are not all defaults, copied COUNT times by
# one split rather than a process a file.
"$zukcnf" new "$work/one.cnf"
"$zukcnf" set "$work/one.cnf" printer_port=LPT2 "printer=Epson LQ / NEC P5" \
    alphabet[0].name=LATIN alphabet[1].name=GREEK "printer[2].font[1][0]=GRKPS" \
    'pft_directory=C:\PFT' text_color=Bright\ Red
cp "$work/one.cnf" "$work/many"
copies=1
while [ "$copies" -lt "$count" ]; do
    cat "$work/many" "$work/many" > "$work/more" && mv "$work/more" "$work/many"
    copies=$((copies * 2))
done
mkdir "$work/files"
head -c $((4364 * count)) "$work/many" |
    split -b 4364 -d -a 6 --additional-suffix=.cnf - "$work/files/f"
rm "$work/many"

cd "$work/files"
# Only a check that reads and clears every file is worth timing.
not_ok=$("$zukcnf" check *.cnf | grep -vc ': ok$' || true)
if [ "$not_ok" -ne 0 ]; then
    echo "zukcnf check did not pass every file" >&2
    exit 1
fi
check_command="$zukcnf check *.cnf > /dev/null"
cat_command="cat *.cnf > /dev/null"
if command -v hyperfine >/dev/null 2>&1; then
    hyperfine --warmup 3 --runs 15 --export-csv "$work/times.csv" \
        "$cat_command" "$check_command"
    # command,mean,...: the mean seconds of cat, then of check.
    cat_mean=$(awk -F, 'NR == 2 { print $2 }' "$work/times.csv")
    check_mean=$(awk -F, 'NR == 3 { print $2 }' "$work/times.csv")
else
    mean_of() {  # mean_of COMMAND: mean seconds of 15 runs after 3 warm-ups
        for _ in 1 2 3; do sh -c "$1"; done
        start=$(date +%s%N)
        for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15; do sh -c "$1"; done
        end=$(date +%s%N)
        echo "$start $end" | awk '{ printf "%.6f", ($2 - $1) / 15 / 1e9 }'
    }
    cat_mean=$(mean_of "$cat_command")
    check_mean=$(mean_of "$check_command")
fi

awk -v n="$count" -v c="$cat_mean" -v z="$check_mean" -v limit="$limit" 'BEGIN {
    ratio = z / c
    printf "%d files: cat %.1f ms, zukcnf check %.1f ms\n", n, c * 1000, z * 1000
    printf "ratio check/cat: %.2f (at most %d)\n", ratio, limit
    exit ratio > limit
}'
