# Sourced by scripts/bench: the FTP uploader.
#  - Time to the first question of a first run (the input box " Ftp-Client")
#    against a floor window with the same kinds of controls and an input box.
#  - Upload throughput of 50 files of 4 MB to a loopback server, PELTRIX.EXE
#    against curl. The server notes when each upload starts and ends, so the
#    span from the first start to the last end leaves out what the run does
#    before and after (its fixed waits, the staging copy). Under Wine the
#    platform's FTP client reads each reply a byte at a time, some ms per
#    command, and a file takes six (folder, type, passive, store, done, and
#    the check that the connection lived through it); curl takes three.

peltrix_first_question_bench() {
  local folder="$SUITE_BUILD/bench-peltrix"
  mkdir -p "$folder/program"
  # A copy of its own, so that no settings file beside it answers the questions.
  cp "$bin/PELTRIX.EXE" "$folder/program/"
  rm -f "$folder/program/PELTRIX.dat"
  echo "Bericht" > "$folder/Bericht.txt"
  local result
  result=$(measure "$runs" "$bin" "floor_window.EXE label=15 button=10 checkbox=3 option=2 text=1 list=1 frame=1 ask=_Ftp-Client" \
    "$(winepath -w "$folder/program/PELTRIX.EXE") $(winepath -w "$folder/Bericht.txt")" " Ftp-Client") &&
    rows+=("Peltrix, first question|1.1|$result")
  # The runs that were ended at their question leave their file staged, for
  # the next run in this prefix.
  local staging
  staging="$(winepath -u "C:\\users\\$(whoami)\\AppData\\Roaming")/Brisquel/Peltrix"
  rm -f "$staging/Bericht.txt"
}

# Seconds from the first upload's start to the last one's end in a server log.
peltrix_upload_span() {
  awk '$1 == "stor" && !first { first = $2 } $1 == "received" { last = $2; n++ } END { printf "%.3f %d\n", last - first, n }' "$1"
}

# The upload's span against curl's, as times: a throughput of 0.8 is a time
# of 1.25.
peltrix_throughput_bench() {
  local rounds=$1
  local folder="$SUITE_BUILD/bench-peltrix"
  # A folder name with a blank: Wine then quotes each path, as Explorer does.
  local files="$folder/zu senden" root="$folder/root"
  mkdir -p "$files" "$folder/program"
  local i
  for i in $(seq -w 1 50); do
    [ -f "$files/datei$i.bin" ] || head -c 4194304 /dev/urandom > "$files/datei$i.bin"
  done
  local sent=() list=""
  for i in $(seq -w 1 50); do
    sent+=("$(winepath -w "$files/datei$i.bin")")
    list+="${list:+,}$files/datei$i.bin"
  done
  cp "$bin/PELTRIX.EXE" "$folder/program/"
  local program ours=() theirs=()
  program=$(winepath -w "$folder/program/PELTRIX.EXE")
  local round
  for round in $(seq 1 "$rounds"); do
    rm -rf "$root" "$folder/port" "$folder/log"
    mkdir -p "$root/html"
    touch "$folder/alive"
    suite_ftp_server "$folder/port" --root "$root" --alive "$folder/alive" --log "$folder/log" \
      --settings "$folder/program/PELTRIX.dat"
    local server=$!
    local port
    port=$(cat "$folder/port")
    wine "$program" "${sent[@]}" </dev/null >/dev/null 2>&1
    ours+=("$(peltrix_upload_span "$folder/log")")
    : > "$folder/log"
    curl -s -T "{$list}" "ftp://127.0.0.1:$port/html/" --user eva:geheim7 >/dev/null
    theirs+=("$(peltrix_upload_span "$folder/log")")
    rm -f "$folder/alive"
    wait "$server" 2>/dev/null
  done
  local ours_median theirs_median
  ours_median=$(printf '%s\n' "${ours[@]}" | median_of_first)
  theirs_median=$(printf '%s\n' "${theirs[@]}" | median_of_first)
  rows+=("Peltrix, upload of 200 MB / curl|1.25|$(awk -v c="$theirs_median" -v p="$ours_median" \
    'BEGIN { printf "%.1f %.1f %.3f", 1000 * c, 1000 * p, p / c }')")
}

# The median of the first numbers of the lines.
median_of_first() { LC_ALL=C sort -n | awk '{ s[NR] = $1 } END { print s[int((NR + 1) / 2)] }'; }

peltrix_first_question_bench
peltrix_throughput_bench 3
