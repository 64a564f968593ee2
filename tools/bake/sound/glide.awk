# Synthesises one voice whose pitch and level follow a curve: whistles, bubbles, creaks and animal calls.
# Reads `HARMONICS [~HZ:SEMITONES] SECONDS:HZ:LEVEL...` and prints sox's text format at `rate`.

function fail(message) {
    print "glide error: " message > "/dev/stderr"
    exit 1
}

{
    TAU = 8 * atan2(1, 1)
    if ($1 !~ /^[0-9.,]+$/) fail("'" $1 "' is not a list of harmonics")
    harmonics = split($1, weight, ",")
    for (h = 1; h <= harmonics; h++) total += weight[h]

    for (i = 2; i <= NF; i++) {
        if ($i ~ /^~[0-9.]+:[0-9.]+$/) {
            split(substr($i, 2), vibrato, ":")
        } else if ($i ~ /^[0-9.]+:[1-9][0-9.]*:[0-9.]+$/) {
            split($i, point, ":")
            points++
            time[points] = point[1]; pitch[points] = log(point[2]); level[points] = point[3]
        } else {
            fail("'" $i "' is not SECONDS:HZ:LEVEL")
        }
    }
    if (points < 2) fail("it takes two points or more")

    print "; Sample Rate " rate "\n; Channels 1"
    for (p = 1; p < points; p++) {
        for (; (t = n / rate) < time[p + 1]; n++) {
            share = (t - time[p]) / (time[p + 1] - time[p])
            hz = exp(pitch[p] + share * (pitch[p + 1] - pitch[p])) * 2 ^ (vibrato[2] / 12 * sin(TAU * vibrato[1] * t))
            phase += TAU * hz / rate
            sample = 0
            for (h = 1; h <= harmonics && h * hz < rate / 2; h++) sample += weight[h] * sin(h * phase)
            printf "%.5f %.6f\n", t, 0.9 * sample / total * (level[p] + share * (level[p + 1] - level[p])) ^ 2
        }
    }
}
