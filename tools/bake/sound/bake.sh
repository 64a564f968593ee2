#!/usr/bin/env bash
# Bakes every tune, effect and line under SOURCE_DIR into OUT_DIR/Audio. See docs/sound.md.
set -euo pipefail
shopt -s nullglob
export LC_ALL=C

if (($# != 2)); then
  echo "usage: $0 SOURCE_DIR OUT_DIR" >&2
  exit 2
fi
sources=$1
out=$2
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
stamps=$out/.sound-stamps
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

die() {
  echo "$1" >&2
  exit 1
}

# Writes one recipe a clip to $work/NUMBER, and a row for it to $work/clips.
split_sources() {
  local tables=("$sources"/speakers.tsv "$sources"/voices.tsv) file
  local files=("$sources"/music/*.abc "${tables[@]}" "$sources"/effects/*.txt)
  for file in "${files[@]}"; do
    [[ -f $file && -r $file && -s $file ]] || die "$file: missing or empty"
  done
  awk -v recipes="$work" -f "$here/recipes.awk" "${files[@]}" >"$work/clips"
}

# Fills `wanted` with the files that should exist, and `stale` with the arguments of clip.sh for each clip to bake.
find_stale() {
  local scripts hash number kind clip file row stamp
  local -A recipe_hash
  scripts=$(cd "$here" && cat bake.sh clip.sh common.sh music.sh effect.sh voice.sh glide.awk | sha256sum)
  while read -r hash number; do
    recipe_hash[$number]=$hash
  done < <(cd "$work" && sha256sum clips [0-9]*)

  while IFS=$'\t' read -r number kind clip file row; do
    wanted[$out/$clip.ogg]=1
    wanted[$stamps/$clip]=1
    stamp="${scripts%% *} ${recipe_hash[$number]}"
    if [[ ! -s $out/$clip.ogg || ! -f $stamps/$clip || $(<"$stamps/$clip") != "$stamp" ]]; then
      stale+=("$kind" "$work/$number" "$file" "$row" "$out/$clip.ogg" "$stamps/$clip" "$stamp")
    fi
  done <"$work/clips"
}

remove_orphans() {
  local file
  while IFS= read -r -d '' file; do
    [[ ${wanted[$file]:-} ]] || rm "$file"
  done < <(find "$out/Audio" "$stamps" -type f -print0)
  find "$out/Audio" "$stamps" -mindepth 1 -type d -empty -delete
}

bake_stale() {
  local tool
  for tool in abc2midi mftext fluidsynth sox oggenc festival hts_engine flite rubberband; do
    command -v "$tool" >/dev/null || die "$tool is not installed: see docs/sound.md"
  done
  if ! printf '%s\0' "${stale[@]}" | xargs -0 -n 7 -P "${JOBS:-$(nproc)}" bash "$here/clip.sh" 2>"$work/errors"; then
    die "$(head -n 1 "$work/errors")"
  fi
}

declare -A wanted=()
stale=()
split_sources
mkdir -p "$out/Audio" "$stamps"
find_stale
remove_orphans
if ((${#stale[@]} > 0)); then
  bake_stale
fi
