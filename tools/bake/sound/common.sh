# shellcheck shell=bash disable=SC2034
# The balance of the whole game, and the steps that tunes, effects and lines share.

readonly RATE=32000
readonly SOUNDFONT=/usr/share/sounds/sf3/MuseScore_General_Lite.sf3
readonly NUMBER='[0-9]+(\.[0-9]+)?'

# The mixer plays every clip at unit gain. In dB of full scale, as `loudness` measures it.
readonly VOICE_LEVEL=-17  # mean, without the pauses
readonly EFFECT_LEVEL=-21 # the loudest moment
readonly MUSIC_LEVEL=-29  # mean
readonly LOOP_LEVEL=-31   # mean
readonly CEILING=-2.5     # peak; Vorbis overshoots a little

# Repeatable noise, and no dither.
sox() { command sox -R -D "$@"; }

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }
holds() { awk "BEGIN { exit !($1) }"; }

# statistic NAME FILE EFFECT...: one row of sox's `stats`, which must end the effects.
statistic() {
  sox "$2" -n "${@:3}" 2>&1 | awk -v name="$1" 'index($0, name) == 1 { print $4 }'
}

# loudness FILE mean|speech|moment: weighted as the ear hears a small speaker.
loudness() {
  local weigh=(remix - gain -6 highpass 150 treble 4 1500) level
  case $2 in
    mean) level=$(statistic 'RMS lev' "$1" "${weigh[@]}" stats) ;;
    speech) level=$(statistic 'RMS lev' "$1" silence 1 0.01 1% -1 0.05 1% "${weigh[@]}" stats) ;;
    moment) level=$(statistic 'RMS Pk' "$1" "${weigh[@]}" pad 1 1 stats -w 0.15) ;;
  esac
  [[ $level =~ ^-$NUMBER$ ]] || fail "the clip is silent"
  calc "$level + 6"
}

# master FILE MEASURE LEVEL: writes clip.wav at that loudness, or as near as the ceiling allows.
master() {
  local level peak gain
  level=$(loudness "$1" "$2")
  peak=$(statistic 'Pk lev' "$1" stats)
  gain=$(calc "$3 - ($level)")
  if holds "$peak + $gain > $CEILING"; then
    gain=$(calc "$CEILING - ($peak)")
  fi
  sox "$1" -b 16 -e signed clip.wav gain "$gain"
}

# close_loop IN OUT SECONDS: lays what rings on past the end over the start, so the loop has no seam.
close_loop() {
  local samples
  samples=$(printf %.0f "$(calc "$3 * $RATE")")
  sox "$1" tail.wav pad 0 "$3" trim "${samples}s" "${samples}s"
  sox -m -v 1 "$1" -v 1 tail.wav "$2" trim 0 "${samples}s"
}

# abc_complaint ABC MIDI: compiles, and prints the first error or warning. abc2midi exits with 0 whatever happens.
abc_complaint() {
  rm -f "$2"
  abc2midi "$1" -o "$2" >abc.log 2>&1 || echo "Error: abc2midi gave up" >>abc.log
  [[ -s $2 ]] || echo "Error: no tune found" >>abc.log
  grep -m 1 -E '^(Error|Warning)' abc.log || true
}

# play_midi MIDI WAV OPTION...
play_midi() {
  [[ -f $SOUNDFONT ]] || fail "$SOUNDFONT is not installed: see docs/sound.md"
  fluidsynth -niq -f /dev/null -r "$RATE" -g 0.3 -O float -F "$2" -o synth.dynamic-sample-loading=1 \
    -o synth.chorus.active=0 "${@:3}" "$SOUNDFONT" "$1"
}

# say VOICE TEXT OPTION...: writes raw.wav. Given a name it does not know, flite would use its default voice.
say() {
  [[ "$(flite -lv) " == *" $1 "* ]] || fail "flite has no voice '$1'"
  flite -voice "$1" "${@:3}" -t "$2" -o raw.wav
}
