# shellcheck shell=bash
# A spoken line: the recipe is the speaker's row, the text, and the line's options.

readonly LEAD=0.02 # seconds of silence before the first word
readonly MOST_STRETCH=1.25

# speak ENGINE VOICE PACE TEXT: writes speech.wav, without silence at either end.
speak() {
  if [[ $1 == festival ]]; then
    text2wave -o raw.wav -eval "(voice_$2)" \
      -eval "(set! hts_engine_params (append hts_engine_params '((\"-r\" $3))))" <<<"$4"
  else
    # Given a name it does not know, flite would speak in its default voice.
    [[ "$(flite -lv) " == *" $2 "* ]] || fail "flite has no voice '$2'"
    flite -voice "$2" --setf "duration_stretch=$(calc "1 / $3")" -t "$4" -o raw.wav
  fi
  sox raw.wav -e float -b 32 speech.wav gain -n -6 rate "$RATE" highpass 70 \
    silence 1 0.005 -52d reverse silence 1 0.005 -48d reverse pad "$LEAD" 0.04
}

# stretch_to_fit SECONDS MIN-MAX: the factor that brings the speech just inside the range.
stretch_to_fit() {
  local shortest longest factor=1
  shortest=$(calc "${2%-*} + 0.03")
  longest=$(calc "${2#*-} - 0.03")
  if holds "$1 < $shortest"; then factor=$(calc "$shortest / $1"); fi
  if holds "$1 > $longest"; then factor=$(calc "$longest / $1"); fi
  if holds "$factor > $MOST_STRETCH || $factor < 1 / $MOST_STRETCH"; then
    fail "the line takes $(printf %.1f "$1") s, too far from $2 s: reword it"
  fi
  echo "$factor"
}

# pitch_map SAMPLES SEMITONES,...: spreads the offsets evenly over the line, as a map for rubberband.
pitch_map() {
  awk -v samples="$1" -v lilt="$2" 'BEGIN {
    points = split(lilt, offset, ",")
    for (at = 0; at < samples; at += 256) {
      place = 1 + (points - 1) * at / samples
      i = int(place)
      print at, offset[i] + (place - i) * (offset[i + 1] - offset[i])
    }
  }'
}

render() {
  local engine voice speaker_pace pitch size text options option fit=0-60 pause=0 pace=1 lilt=''
  {
    IFS=$'\t' read -r _ engine voice speaker_pace pitch size
    read -r text
    read -r options
  } <recipe
  for option in $options; do
    [[ $option =~ ^(fit=$NUMBER-$NUMBER|(pause|pace)=$NUMBER|lilt=-?$NUMBER(,-?$NUMBER)+)$ ]] ||
      fail "unknown option '$option'"
    local "${option?}"
  done

  speak "$engine" "$voice" "$(calc "$speaker_pace * $pace")" "$text"

  # Resampling by `size` moves formants and pitch together; rubberband then moves the pitch alone the rest of the way.
  local stretch speed shift
  stretch=$(stretch_to_fit "$(soxi -D speech.wav)" "$fit")
  speed=$(calc "2 ^ (-($size) / 12)")
  shift=(--pitch "$(calc "$pitch + $size")" --time "$(calc "$stretch * $speed")")
  sox speech.wav sized.wav speed "$speed" rate "$RATE"
  if [[ $lilt ]]; then
    pitch_map "$(soxi -s sized.wav)" "$lilt" >lilt.map
    shift+=(--pitchmap lilt.map)
  fi
  rubberband --quiet --fine --formant "${shift[@]}" sized.wav shifted.wav

  # Evens out the syllables, so that the quiet ones carry over the music too.
  sox shifted.wav line.wav gain -n -6 highpass 110 equalizer 3000 1o 2 gain -n -3 \
    compand 0.002,0.06 6:-70,-70,-22,-22,0,-12 0 -30 0.004 fade t 0.01 -0 0.03 pad 0 "$pause"
  master line.wav speech "$VOICE_LEVEL"
}
