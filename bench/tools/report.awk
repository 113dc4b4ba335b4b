# Turns bench/run.sh's raw figures (round, program, metric, value; tab-separated, one header
# line) into the printed table: median and range per program, the ratios to the bare Qt window
# round by round, and one summary line against the targets.
#   awk -F'\t' -v progs="tema12 bare_qt bare_xlib" -v rounds=5 -f report.awk raw.tsv
# side_only names the programs measured in the side-by-side periods alone (tema12_lesson: tema12
# with its lesson view open).

function median(list, n,    a, i, j, t) {
    n = split(list, a, " ")
    for (i = 2; i <= n; i++) {
        t = a[i] + 0
        for (j = i - 1; j >= 1 && a[j] + 0 > t; j--)
            a[j + 1] = a[j]
        a[j + 1] = t
    }
    if (n == 0)
        return ""
    return n % 2 ? a[(n + 1) / 2] + 0 : (a[n / 2] + a[n / 2 + 1]) / 2
}

function minmax(list, which,    a, i, n, m) {
    n = split(list, a, " ")
    m = a[1] + 0
    for (i = 2; i <= n; i++)
        if ((which == "min" && a[i] + 0 < m) || (which == "max" && a[i] + 0 > m))
            m = a[i] + 0
    return m
}

function fmt(v, digits) { return sprintf("%." digits "f", v) }

function cell(p, m, digits,    l) {
    l = values[p, m]
    if (l == "")
        return "-"
    return fmt(median(l), digits) " [" fmt(minmax(l, "min"), digits) "-" fmt(minmax(l, "max"), digits) "]"
}

# The ratio of program p's metric m over program q's metric mq in round r; "" when either is
# missing or q's is too small to divide by (idle CPU of a window that does nothing).
function ratio_to(p, m, q, mq, r,    a, b) {
    if (!((p, m, r) in v) || !((q, mq, r) in v))
        return ""
    a = v[p, m, r] + 0
    b = v[q, mq, r] + 0
    if (b < floor[mq])
        return ""
    return a / b
}

# Prints the head of a table of round-by-round figures.
function round_header(title,    r) {
    printf "\n%s", title
    printf "\n%-40s", "program / figure"
    for (r = 1; r <= rounds; r++)
        printf " %6s", "r" r
    printf " %8s\n", "median"
}

# Prints one row of the round-by-round ratios of p's metric m over q's metric mq and their
# median, and returns that median ("" when no round has a ratio).
function ratio_row(title, p, m, q, mq,    r, x, list, mid) {
    printf "%-40s", title
    list = ""
    for (r = 1; r <= rounds; r++) {
        x = ratio_to(p, m, q, mq, r)
        printf " %6s", x == "" ? "n/a" : fmt(x, 2)
        if (x != "")
            list = list " " x
    }
    mid = list == "" ? "" : median(list)
    printf " %8s\n", list == "" ? "n/a" : fmt(mid, 2)
    return mid
}

function verdict(value, limit) {
    if (value == "")
        return "n/a"
    return value <= limit ? "ok" : "OVER"
}

NR == 1 { next }
{
    v[$2, $3, $1] = $4
    if ($3 != "paint_by")
        values[$2, $3] = values[$2, $3] " " $4
    else
        seen_by[$2] = seen_by[$2] " " $4
}

END {
    ref = "bare_qt"
    np = split(progs, prog, " ")
    nm = split("mapped_ms paint_ms confirm_ms rss_mib cpu_clock xcpu_clock ticks_clock cpu_countdown xcpu_countdown ticks_countdown instr_m", metric, " ")
    label["mapped_ms"] = "exec to window mapped (ms)"
    label["paint_ms"] = "exec to first paint (ms)"
    label["confirm_ms"] = "  paint seen -> pixels confirmed (ms)"
    label["rss_mib"] = "RSS at 5 s (MiB)"
    label["cpu_clock"] = "idle CPU, clock (ms/min)"
    label["xcpu_clock"] = "  X server meanwhile (ms/min)"
    label["ticks_clock"] = "  program, /proc stat ticks (ms/min)"
    label["cpu_countdown"] = "idle CPU, clock + countdown (ms/min)"
    label["xcpu_countdown"] = "  X server meanwhile (ms/min)"
    label["ticks_countdown"] = "  program, /proc stat ticks (ms/min)"
    label["instr_m"] = "instructions to first paint (M)"
    digits["mapped_ms"] = 1; digits["paint_ms"] = 1; digits["confirm_ms"] = 2
    digits["rss_mib"] = 1; digits["instr_m"] = 2
    digits["cpu_clock"] = 2; digits["xcpu_clock"] = 2; digits["ticks_clock"] = 0
    digits["cpu_countdown"] = 2; digits["xcpu_countdown"] = 2; digits["ticks_countdown"] = 0
    floor["cpu_clock"] = 0.5; floor["xcpu_clock"] = 0.5; floor["ticks_clock"] = 0.5
    floor["cpu_countdown"] = 0.5; floor["xcpu_countdown"] = 0.5; floor["ticks_countdown"] = 0.5

    printf "\n%-40s", "median [min-max]"
    for (i = 1; i <= np; i++)
        printf " %-24s", prog[i]
    printf "\n"
    for (k = 1; k <= nm; k++) {
        printf "%-40s", label[metric[k]]
        for (i = 1; i <= np; i++)
            printf " %-24s", cell(prog[i], metric[k], digits[metric[k]])
        printf "\n"
    }
    for (i = 1; i <= np; i++)
        if (seen_by[prog[i]] != "")
            by = by " " prog[i] ":" seen_by[prog[i]]
    printf "%-40s%s\n", "first paint seen by", by

    round_header("ratio to " ref ", round by round")
    split("mapped_ms paint_ms rss_mib instr_m cpu_clock xcpu_clock", rmetric, " ")
    for (i = 1; i <= np; i++) {
        if (prog[i] == ref)
            continue
        for (k = 1; k <= 6; k++) {
            m = rmetric[k]
            med[prog[i], m] = ratio_row(prog[i] " " label[m], prog[i], m, ref, m)
        }
    }

    # Idle CPU against the classic X digital clock, which does the same job once a second.
    xc = "xclock"
    if (index(" " progs " ", " " xc " ") != 0) {
        round_header("idle CPU over " xc "'s in the same round (the program's and the X server's over their like; with the countdown over xclock's clock)")
        split("cpu_clock cpu_clock xcpu_clock xcpu_clock cpu_countdown cpu_clock xcpu_countdown xcpu_clock", xr, " ")
        for (i = 1; i <= np; i++) {
            if (prog[i] !~ /^tema12/)
                continue
            for (k = 1; k <= 7; k += 2) {
                m = xr[k]; mq = xr[k + 1]
                xmed[prog[i], m] = ratio_row(prog[i] " " label[m], prog[i], m, xc, mq)
            }
        }
    }

    # The same ratios with xclock idling beside the program, over the same seconds.
    if (index(" " progs " ", " " xc " ") != 0 && values[xc, "cpu_side_clock"] != "") {
        label["cpu_side_clock"] = "idle CPU, clock (ms/min)"
        label["cpu_side_countdown"] = "idle CPU, clock + countdown (ms/min)"
        floor["cpu_side_clock"] = 0.5; floor["cpu_side_countdown"] = 0.5
        round_header("side by side with " xc ", all idling at once and measured over the same seconds (ms/min; " xc "'s clock in both rows)")
        ns = split(progs " " side_only, sprog, " ")
        for (i = 1; i <= ns; i++) {
            if (sprog[i] !~ /^tema12/ && sprog[i] != xc)
                continue
            for (k = 1; k <= 2; k++) {
                m = k == 1 ? "cpu_side_clock" : "cpu_side_countdown"
                if (sprog[i] == xc && k == 2)
                    continue
                printf "%-40s", sprog[i] " " label[m]
                for (r = 1; r <= rounds; r++)
                    printf " %6s", (sprog[i], m, r) in v ? fmt(v[sprog[i], m, r], 2) : "n/a"
                printf " %8s\n", values[sprog[i], m] == "" ? "n/a" : fmt(median(values[sprog[i], m]), 2)
                if (sprog[i] == xc)
                    continue
                smed[sprog[i], m] = ratio_row("  over " xc "'s", sprog[i], m, xc, m)
            }
        }
    }

    # The lesson view open against the same build with it closed, over the same seconds.
    lv = "tema12_lesson"
    if (index(" " side_only " ", " " lv " ") != 0 && values[lv, "cpu_side_clock"] != "") {
        label["rss_side_clock"] = "RSS after the clock's period (MiB)"
        floor["rss_side_clock"] = 1
        round_header("the lesson view open over it closed (" lv " over tema12, side by side)")
        split("cpu_side_clock cpu_side_countdown rss_side_clock", lmetric, " ")
        for (k = 1; k <= 3; k++)
            lmed[lmetric[k]] = ratio_row(label[lmetric[k]], lv, lmetric[k], "tema12", lmetric[k])
    }

    p = "tema12"
    if (index(" " progs " ", " " p " ") == 0) {
        printf "\nSUMMARY: tema12 was not measured (it did not build)\n"
        exit
    }
    clock = values[p, "cpu_clock"] == "" ? "" : median(values[p, "cpu_clock"])
    xclock = values[p, "xcpu_clock"] == "" ? "" : median(values[p, "xcpu_clock"])
    cd = values[p, "cpu_countdown"] == "" ? "" : median(values[p, "cpu_countdown"])
    printf "\nSUMMARY tema12 (medians; ratios to %s): first paint %sx (<=1.25 %s) | instructions %sx (<=1.4 %s) | RSS %sx (<=1.12 %s) | idle clock %s ms/min (<=20 %s), X server %s ms/min (<=5 %s) | with countdown %s ms/min (<=30 %s)\n", \
        ref, \
        med[p, "paint_ms"] == "" ? "n/a" : fmt(med[p, "paint_ms"], 2), verdict(med[p, "paint_ms"], 1.25), \
        med[p, "instr_m"] == "" ? "n/a" : fmt(med[p, "instr_m"], 2), verdict(med[p, "instr_m"], 1.4), \
        med[p, "rss_mib"] == "" ? "n/a" : fmt(med[p, "rss_mib"], 2), verdict(med[p, "rss_mib"], 1.12), \
        clock == "" ? "n/a" : fmt(clock, 1), verdict(clock, 20), \
        xclock == "" ? "n/a" : fmt(xclock, 1), verdict(xclock, 5), \
        cd == "" ? "n/a" : fmt(cd, 1), verdict(cd, 30)
    for (i = 1; i <= np; i++) {
        p = prog[i]
        if (p !~ /^tema12/ || index(" " progs " ", " " xc " ") == 0)
            continue
        xs = values[p, "xcpu_clock"] == "" ? "" : median(values[p, "xcpu_clock"])
        printf "XCLOCK %s (medians of the round-by-round ratios to xclock): idle clock %sx (<=1.2 %s) | with countdown %sx (<=2.4 %s) | X server with the clock %s ms/min, %sx xclock's\n", \
            p, \
            xmed[p, "cpu_clock"] == "" ? "n/a" : fmt(xmed[p, "cpu_clock"], 2), verdict(xmed[p, "cpu_clock"], 1.2), \
            xmed[p, "cpu_countdown"] == "" ? "n/a" : fmt(xmed[p, "cpu_countdown"], 2), verdict(xmed[p, "cpu_countdown"], 2.4), \
            xs == "" ? "n/a" : fmt(xs, 2), \
            xmed[p, "xcpu_clock"] == "" ? "n/a" : fmt(xmed[p, "xcpu_clock"], 2)
    }
    for (i = 1; i <= np; i++) {
        p = prog[i]
        if (p !~ /^tema12/ || !((p, "cpu_side_clock") in smed))
            continue
        printf "SIDE %s (medians of the round-by-round ratios to xclock beside it): idle clock %sx (<=1.2 %s) | with countdown %sx (<=2.4 %s)\n", \
            p, \
            smed[p, "cpu_side_clock"] == "" ? "n/a" : fmt(smed[p, "cpu_side_clock"], 2), verdict(smed[p, "cpu_side_clock"], 1.2), \
            smed[p, "cpu_side_countdown"] == "" ? "n/a" : fmt(smed[p, "cpu_side_countdown"], 2), verdict(smed[p, "cpu_side_countdown"], 2.4)
    }
    if ("cpu_side_clock" in lmed) {
        printf "LESSON tema12 with the lesson view open (medians of the round-by-round ratios to it closed, beside it): idle clock %sx (<=1.2 %s) | with countdown %sx | RSS %sx\n", \
            lmed["cpu_side_clock"] == "" ? "n/a" : fmt(lmed["cpu_side_clock"], 2), verdict(lmed["cpu_side_clock"], 1.2), \
            lmed["cpu_side_countdown"] == "" ? "n/a" : fmt(lmed["cpu_side_countdown"], 2), \
            lmed["rss_side_clock"] == "" ? "n/a" : fmt(lmed["rss_side_clock"], 2)
    }
    f = "bare_qt_clock"
    if (index(" " progs " ", " " f " ") != 0 && values[f, "cpu_clock"] != "")
        printf "FLOOR %s (a bare Qt window that rewrites one label every second, medians): idle %s ms/min, X server %s ms/min\n", \
            f, fmt(median(values[f, "cpu_clock"]), 1), \
            values[f, "xcpu_clock"] == "" ? "n/a" : fmt(median(values[f, "xcpu_clock"]), 1)
}
