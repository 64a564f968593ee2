# shellcheck shell=bash disable=SC2034
# A tune: the recipe is an ABC file in one tempo.

# The length of a MIDI file in seconds, to the nearest quaver.
tune_seconds() {
  mftext "$1" | awk -F '[= ]+' '
    /^Header/ { quaver = $NF / 2 }
    /Tempo/   { crotchet_seconds = $NF / 1e6 }
    /^Time=/  { if ($2 + 0 > last) last = $2 + 0 }
    END       { printf "%.6f", int(last / quaver + 0.5) * crotchet_seconds / 2 }'
}

render() {
  local complaint
  complaint=$(abc_complaint recipe tune.mid)
  if [[ $complaint =~ line-char\ ([0-9]+) ]]; then
    row=${BASH_REMATCH[1]}
  fi
  [[ -z $complaint ]] || fail "$complaint"

  play_midi tune.mid dry.wav -o synth.reverb.active=0
  # The dip at 2.5 kHz leaves room for the consonants of speech.
  sox dry.wav wet.wav gain -n -9 highpass 70 bass -3 200 equalizer 2500 1o -2 pad 0 2 reverb 40 50 70 100 12 -5
  close_loop wet.wav loop.wav "$(tune_seconds tune.mid)"
  master loop.wav mean "$MUSIC_LEVEL"
}
