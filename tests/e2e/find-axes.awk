# Finds the sample plot's axes in a screenshot given as a plain PBM image (1 = dark pixel) and
# prints the screen position of the axis corner as "x y".
#
# The x axis is the only dark horizontal line about `hlen` pixels long, the y axis the only dark
# vertical line about `vlen` pixels long (both counted with the tick at 0 that extends them); other
# lines on the screen (window borders, frames) are much longer or shorter.
#   awk -v hlen=707 -v vlen=507 -v slack=12 -f find-axes.awk screen.pbm
function flush_row() {
    if (hrun >= hlen - slack && hrun <= hlen + slack) {
        hits_h++
        corner_y = y
    }
    hrun = 0
}
function pixel(dark) {
    if (dark) {
        hrun++
        vrun[x]++
    } else {
        flush_row()
        if (vrun[x] >= vlen - slack && vrun[x] <= vlen + slack) {
            hits_v++
            corner_x = x
            vertical_end = y - 1
        }
        vrun[x] = 0
    }
    x++
    if (x == width) {
        flush_row()
        x = 0
        y++
    }
}
BEGIN { header = 0 }
{
    sub(/#.*/, "")
    for (i = 1; i <= NF; i++) {
        if (header < 3) {
            if (header == 1) width = $i
            if (header == 2) height = $i
            header++
            continue
        }
        # Plain PBM may or may not separate its bits with blanks.
        n = length($i)
        for (j = 1; j <= n; j++)
            pixel(substr($i, j, 1) == "1")
    }
}
END {
    if (hits_h != 1 || hits_v != 1) {
        printf "found %d x axis and %d y axis candidates\n", hits_h, hits_v > "/dev/stderr"
        exit 1
    }
    # The y axis ends with the tick below the corner.
    if (vertical_end < corner_y || vertical_end > corner_y + slack) {
        printf "the axes do not meet: y axis ends at %d, x axis at row %d\n", vertical_end,
            corner_y > "/dev/stderr"
        exit 1
    }
    print corner_x, corner_y
}
