# shellcheck shell=bash
# A spoken line: the recipe is the speaker's row, the text, and the line's options.

readonly FESTIVAL_VOICES=/usr/share/festival/voices/us
readonly LIVELINESS=2   # how much wider than natural the festival voice's intonation swings
readonly BREATH=0.22    # seconds between two sentences
readonly MOST_STRETCH=1.25
# The mean pitch in Hz of the flite voices that can be set to another. The rest are shifted afterwards.
declare -rA FLITE_HZ=([awb]=130 [slt]=170)

# speak_ENGINE VOICE PACE SEMITONES SENTENCE: writes raw.wav.
# festival only works out the phonemes and stresses: hts_engine, unlike it, can speak them at another pitch.
speak_festival() {
  festival --batch "(voice_$1)" "(hts_dump_feats (SynthText \"${4//[\"\\]/}\") hts_feats_list \"labels\")"
  hts_engine -m "$FESTIVAL_VOICES/$1/hts/$1.htsvoice" -r "$2" -fm "$3" -jf "$LIVELINESS" -g -3 -ow raw.wav labels
}

speak_flite() {
  local settings=(--setf "duration_stretch=$(calc "1 / $2")")
  if [[ ${FLITE_HZ[$1]:-} ]]; then
    settings+=(--setf "int_f0_target_mean=$(calc "${FLITE_HZ[$1]} * 2 ^ ($3 / 12)")" --setf int_f0_target_stddev=30)
  fi
  say "$1" "$4" "${settings[@]}"
}

# speak ENGINE VOICE PACE SEMITONES SPEED TEXT: writes speech.wav, played back at SPEED.
# Each sentence is spoken alone, which gives it an intonation of its own.
speak() {
  local sentences sentence parts=() gap=0.02
  readarray -t sentences < <(sed -E 's/([.!?]) +/\1\n/g' <<<"$6")
  for sentence in "${sentences[@]}"; do
    "speak_$1" "$2" "$3" "$4" "$sentence"
    parts+=("sentence${#parts[@]}.wav")
    sox raw.wav -e float -b 32 "${parts[-1]}" gain -n -6 speed "$5" rate "$RATE" highpass 70 \
      silence 1 0.002 -56d reverse silence 1 0.002 -60d fade t 0.02 reverse fade t 0.005 pad "$gap" 0.03
    gap=$BREATH
  done
  sox "${parts[@]}" speech.wav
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

# reshape STRETCH SEMITONES LILT: writes shaped.wav. Speech that needs nothing is spared rubberband's slight blur.
reshape() {
  local options=(--time "$1" --pitch "$2")
  if [[ $3 ]]; then
    pitch_map "$(soxi -s speech.wav)" "$3" >lilt.map
    options+=(--pitchmap lilt.map)
  elif holds "$1 == 1 && $2 == 0"; then
    cp speech.wav shaped.wav
    return
  fi
  rubberband --quiet --fine --formant "${options[@]}" speech.wav shaped.wav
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

  # Slowing the playback by `size` lowers the formants; pace and pitch are raised to make up for it.
  local speed semitones stretch
  speed=$(calc "2 ^ (-($size) / 12)")
  semitones=$(calc "$pitch + $size")
  speak "$engine" "$voice" "$(calc "$speaker_pace * $pace / $speed")" "$semitones" "$speed" "$text"
  if [[ $engine == festival || ${FLITE_HZ[$voice]:-} ]]; then semitones=0; fi
  stretch=$(stretch_to_fit "$(soxi -D speech.wav)" "$fit")
  reshape "$stretch" "$semitones" "$lilt"

  # More presence, less hiss; the all-pass filters spread a deep voice's spikes, and the compander evens the syllables.
  sox shaped.wav line.wav gain -n -12 highpass 110 equalizer 3000 1.5o 4 equalizer 7500 1o -4 \
    allpass 300 0.7q allpass 700 0.7q allpass 1500 0.7q gain -n -3 \
    compand 0.002,0.08 6:-70,-70,-20,-20,0,-10 0 -30 0.004 pad 0 "$pause"
  master line.wav speech "$VOICE_LEVEL"
}
