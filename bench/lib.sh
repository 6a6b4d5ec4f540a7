# Sourced by scripts/bench and the extra measurements of bench/*.sh.

# Numbers with a decimal point, whatever the locale of the run.
awk() { LC_ALL=C command awk "$@"; }

trim() { sed 's/^ *//; s/ *$//' <<< "$1"; }

# measure RUNS BIN "FLOOR ARGS" "PROGRAM ARGS" [TITLE]: "<floor ms> <program ms>
# <ratio>", to the first window of both, or to the first with the title.
# Names without a path are programs of the build's bin folder.
measure() {
  local runs=$1 bin=$2 floor program title=()
  read -r -a floor <<< "$3"
  read -r -a program <<< "$4"
  [ -n "${5:-}" ] && title=(--title "$5")
  [[ "${floor[0]}" == */* || "${floor[0]}" == *\\* ]] || floor[0]="$bin/${floor[0]}"
  [[ "${program[0]}" == */* || "${program[0]}" == *\\* ]] || program[0]="$bin/${program[0]}"
  wine "$bin/first_window.exe" "${title[@]}" "$runs" "${floor[@]}" -- "${program[@]}" </dev/null 2>/dev/null |
    tr -d '\r' | grep -E '^[0-9.]+ [0-9.]+ [0-9.]+$'
}

# ratio_row NAME GOAL "A-RESULT" "B-RESULT": a row of the ratio of two
# measure results' ratios, A over B.
ratio_row() {
  rows+=("$1|$2|- - $(awk -v a="$(cut -d' ' -f3 <<< "$3")" -v b="$(cut -d' ' -f3 <<< "$4")" 'BEGIN { printf "%.3f", a / b }')")
}

# print_table "NAME|GOAL|FLOOR PROGRAM RATIO"...
print_table() {
  printf '%-34s %9s %9s %7s %6s\n' "tool against its floor or base" "base ms" "tool ms" "ratio" "goal"
  local row name goal floor program ratio verdict
  for row in "$@"; do
    IFS='|' read -r name goal rest <<< "$row"
    read -r floor program ratio <<< "$rest"
    verdict=
    if [ "$ratio" != "-" ] && [ "$goal" != "-" ]; then
      verdict=$(awk -v r="$ratio" -v g="$goal" 'BEGIN { print (r <= g + 0) ? "ok" : "over" }')
    fi
    printf '%-34s %9s %9s %7s %6s  %s\n' "$name" "$floor" "$program" "$ratio" "$goal" "$verdict"
  done
}

# draw_chart FILE "NAME|GOAL|FLOOR PROGRAM RATIO"...: a bar per row, its goal
# as a mark, green within the goal and red over it.
draw_chart() {
  local file=$1
  shift
  local font=/usr/share/wine/fonts/tahoma.ttf row_height=30 left=280 scale=300
  local height=$(( $# * row_height + 60 )) width=$(( left + 2 * scale + 80 ))
  local draw=(-size "${width}x${height}" xc:white -font "$font" -pointsize 13 -fill black
              -draw "text 10,20 'tool / its floor or base, median times (goal marked)'"
              -stroke gray -draw "line $((left + scale)),30 $((left + scale)),$((height - 20))" -stroke none
              -draw "text $((left + scale - 8)),$((height - 5)) '1.0'" -draw "text $((left + 2 * scale - 8)),$((height - 5)) '2.0'")
  local i=0 row name goal rest floor program ratio y bar mark colour
  for row in "$@"; do
    IFS='|' read -r name goal rest <<< "$row"
    read -r floor program ratio <<< "$rest"
    y=$(( 40 + i * row_height ))
    draw+=(-fill black -draw "text 10,$((y + 15)) '$name'")
    if [ "$ratio" != "-" ]; then
      bar=$(awk -v r="$ratio" -v s="$scale" 'BEGIN { x = r * s; if (x > 2 * s) x = 2 * s; printf "%d", x }')
      colour="#8a8a8a"
      [ "$goal" != "-" ] && colour=$(awk -v r="$ratio" -v g="$goal" 'BEGIN { print (r <= g + 0) ? "#3a9a4a" : "#c8402e" }')
      draw+=(-fill "$colour" -draw "rectangle $left,$((y + 3)) $((left + bar)),$((y + 20))"
             -fill black -draw "text $((left + bar + 6)),$((y + 16)) '$ratio'")
      if [ "$goal" != "-" ]; then
        mark=$(awk -v g="$goal" -v s="$scale" 'BEGIN { printf "%d", g * s }')
        draw+=(-stroke black -draw "line $((left + mark)),$((y)) $((left + mark)),$((y + 23))" -stroke none)
      fi
    fi
    i=$((i + 1))
  done
  convert "${draw[@]}" "$file"
}
