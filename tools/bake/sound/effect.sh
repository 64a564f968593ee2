# shellcheck shell=bash disable=SC2154
# An effect or loop: the recipe is a heading and one row a layer. docs/sound.md gives the format.

readonly FLOAT=(-e float -b 32)

# play_phrase MIDI_COMMAND ABC: one unit of length is 50 ms.
play_phrase() {
  local complaint
  printf '%s\n' X:1 M:none L:1/16 Q:1/4=300 K:C "%%MIDI $1" '%%MIDI beat 100 100 100 1' "$2" >phrase.abc
  complaint=$(abc_complaint phrase.abc phrase.mid)
  [[ -z $complaint ]] || fail "${complaint#* : }"
  play_midi phrase.mid raw.wav -o synth.reverb.active=0
}

# make_sound KIND WORD...: writes raw.wav.
make_sound() {
  (($# > 1)) || fail "expected times, level, kind and sound"
  case $1 in
    notes)
      if [[ ! $2 =~ ^[0-9]+$ ]] || ((10#$2 > 127)); then fail "'$2' is not a General MIDI program"; fi
      play_phrase "program $2" "${*:3}"
      ;;
    drums) play_phrase 'channel 10' "${*:2}" ;;
    synth) sox -r "$RATE" -n "${FLOAT[@]}" raw.wav synth "${@:2}" ;;
    glide) awk -v rate="$RATE" -f "$here/glide.awk" <<<"${*:2}" | sox -t dat - "${FLOAT[@]}" raw.wav ;;
    say) say "$2" "${*:3}" ;;
    *) fail "unknown kind of layer '$1'" ;;
  esac
}

# add_layer TIMES LEVEL SOUND: appends a file to `parts` for each of the times.
add_layer() {
  local sound=${3%%->*} effects='' onset part
  [[ $3 != *'->'* ]] || effects=${3#*->}
  [[ $2 =~ ^-?$NUMBER$ ]] || fail "'$2' is not a level in dB"
  # shellcheck disable=SC2086
  {
    make_sound $sound
    sox raw.wav "${FLOAT[@]}" layer.wav remix - gain -n -12 rate "$RATE" $effects gain -n "$(calc "$2 - 15")"
  }
  for onset in ${1//,/ }; do
    [[ $onset =~ ^($NUMBER)([+-]$NUMBER)?$ ]] || fail "'$onset' is not a time"
    part=part${#parts[@]}.wav
    sox layer.wav "$part" speed "$(calc "2 ^ (${BASH_REMATCH[3]:-0} / 12)")" rate "$RATE" pad "${BASH_REMATCH[1]}"
    parts+=(-v 1 "$part")
  done
}

render() {
  local heading_row=$row level=0 loop='' room=25 options option times layer_level sound parts=()
  {
    read -r _ options
    for option in $options; do
      [[ $option =~ ^(level=-?|loop=|room=)$NUMBER$ ]] || fail "unknown option '$option'"
      local "${option?}"
    done
    while read -r times layer_level sound; do
      row=$((row + 1))
      add_layer "$times" "$layer_level" "$sound" </dev/null
    done
  } <recipe
  row=$heading_row
  ((${#parts[@]} > 0)) || fail "the effect has no layers"

  ((${#parts[@]} == 3)) || parts=(-m "${parts[@]}")
  sox "${parts[@]}" mix.wav highpass 140 lowpass 11000 pad 0 1.5 reverb "$room" 50 60 0 8 -6 gain -n -6
  if [[ $loop ]]; then
    close_loop mix.wav loop.wav "$loop"
    master loop.wav mean "$(calc "$LOOP_LEVEL + $level")"
  else
    sox mix.wav cut.wav reverse silence 1 0.002 -48d fade t 0.06 reverse fade t 0.001
    master cut.wav moment "$(calc "$EFFECT_LEVEL + $level")"
  fi
}
