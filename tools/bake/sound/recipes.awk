# Splits the sound sources into one recipe file a clip, in the directory `recipes`, and prints a row for each:
# number, kind, resource path, source file, first row. A recipe holds all that shapes its clip and no row numbers,
# so an edit elsewhere in the file leaves its hash alone. speakers.tsv must come before voices.tsv.

function fail(message) {
    printf "%s:%d: %s\n", FILENAME, FNR, message > "/dev/stderr"
    exit 1
}

function begin_clip(kind, clip) {
    if (clip !~ /^Audio(\/[A-Za-z0-9_+-]+)+$/) fail("'" clip "' is not a resource path")
    if (clip in seen) fail(clip " is already made by " seen[clip])
    seen[clip] = FILENAME ":" FNR
    if (recipe) close(recipe)
    recipe = recipes "/" ++count
    printf "%d\t%s\t%s\t%s\t%d\n", count, kind, clip, FILENAME, FNR
}

FNR == 1 { in_effect = 0 }

FILENAME ~ /\.abc$/ {
    if (FNR == 1) {
        name = FILENAME
        gsub(/^.*\/|\.abc$/, "", name)
        begin_clip("music", "Audio/BG/" name)
    }
    print > recipe
    next
}

/^[ \t]*$/ || /^#/ {
    in_effect = 0
    next
}

FILENAME ~ /speakers\.tsv$/ {
    if (split($0, column, "\t") != 6) fail("expected speaker, engine, voice, pace, pitch and size")
    if (column[2] !~ /^(festival|flite)$/) fail("unknown engine '" column[2] "'")
    for (i = 4; i <= 6; i++)
        if (column[i] !~ /^-?[0-9]+(\.[0-9]+)?$/) fail("'" column[i] "' is not a number")
    speakers[column[1]] = $0
    next
}

FILENAME ~ /voices\.tsv$/ {
    columns = split($0, column, "\t")
    if (columns < 3 || columns > 4 || column[3] !~ /[A-Za-z]/) fail("expected resource path, speaker and text")
    if (!(column[2] in speakers)) fail("unknown speaker '" column[2] "'")
    begin_clip("voice", column[1])
    print speakers[column[2]] "\n" column[3] "\n" column[4] > recipe
    next
}

/^[^ \t]/ {
    begin_clip("effect", $1)
    in_effect = 1
}

{
    if (!in_effect) fail("a layer must follow a resource path or another layer")
    sub(/[ \t]+#.*/, "")
    print > recipe
}
