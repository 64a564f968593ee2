#!/usr/bin/env bash
# Lets pocketsphinx listen to every baked line of three words or more, and prints what it misheard and the word error
# rate. Fails above 30%. Needs the packages pocketsphinx and pocketsphinx-en-us; the build does not run it.
set -euo pipefail
export LC_ALL=C

if (($# != 2)); then
  echo "usage: $0 SOURCE_DIR OUT_DIR" >&2
  exit 2
fi
readonly MODEL=/usr/share/pocketsphinx/model/en-us
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

while IFS=$'\t' read -r clip _ text _; do
  read -ra words <<<"$(tr -cs "a-z'" ' ' <<<"${text,,}")"
  [[ $clip == Audio/* && ${#words[@]} -ge 3 ]] || continue
  name=${clip//\//.}
  sox -R "$2/$clip.ogg" -r 16000 -b 16 -e signed "$work/$name.raw" pad 0.3 0.3
  echo "$name" >>"$work/names"
  echo "${words[*]}" >>"$work/said"
done <"$1/voices.tsv"

pocketsphinx_batch -hmm "$MODEL/en-us" -lm "$MODEL/en-us.lm.bin" -dict "$MODEL/cmudict-en-us.dict" \
  -adcin yes -cepdir "$work" -cepext .raw -ctl "$work/names" -hyp "$work/heard" -logfn "$work/log"

sed 's/ *(.*//' "$work/heard" | paste "$work/names" "$work/said" - | awk -F '\t' '
  function min(a, b) { return a < b ? a : b }
  {
    n = split($2, said, " ")
    m = split($3, heard, " ")
    for (i = 0; i <= n; i++)
      for (j = 0; j <= m; j++)
        edits[i, j] = i * j == 0 ? i + j : \
          min(edits[i - 1, j - 1] + (said[i] != heard[j]), 1 + min(edits[i - 1, j], edits[i, j - 1]))
    if (edits[n, m]) printf "%s: %d of %d: %s\n", $1, edits[n, m], n, $3
    errors += edits[n, m]
    words += n
  }
  END {
    printf "word error rate: %.1f%% (%d errors in %d words, %d lines)\n", 100 * errors / words, errors, words, NR
    exit errors > 0.3 * words
  }'
