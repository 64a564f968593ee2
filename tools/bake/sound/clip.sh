#!/usr/bin/env bash
# Bakes one clip for bake.sh: KIND RECIPE SOURCE_FILE ROW OUTPUT STAMP_FILE STAMP.
# KIND.sh defines `render`, which turns the file `recipe` into `clip.wav` in a scratch directory.
set -Eeuo pipefail
shopt -s inherit_errexit
set -o noglob # recipes are split into words

kind=$1 recipe=$2 source_file=$3 row=$4 stamp=$7
output=$(realpath -m "$5")
stamp_file=$(realpath -m "$6")
here=$(dirname "${BASH_SOURCE[0]}")

# The tools' chatter goes to a log, so that a failure is one line.
mkdir "$recipe.d"
cd "$recipe.d"
cp "$recipe" recipe
exec 3>&2 >log 2>&1

fail() {
  echo "$source_file:$row: $1" >&3
  exit 255 # makes xargs start no more clips
}
trap 'fail "$(grep -m 1 -E "FAIL|ERROR|rror" log || tail -n 1 log)"' ERR

# shellcheck source=common.sh
source "$here/common.sh"
# shellcheck source=/dev/null
source "$here/$kind.sh"
render

mkdir -p "${output%/*}" "${stamp_file%/*}"
oggenc --quiet --quality 4 --serial 1 --output "$output.part" clip.wav
rm -f "$stamp_file"
mv "$output.part" "$output"
echo "$stamp" >"$stamp_file"
rm -r "$PWD"
