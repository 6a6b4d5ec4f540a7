# Sourced by scripts/bench: the Send-To manager started on a Send To folder of
# 20 entries and of 500; the first against the floor with the same kinds of
# controls (goal 1.1), the second against the first (goal 1.3).
send_to_entries_floor="floor_window.EXE checklist=1 label=6 picture=5 frame=1 button=5"

# Points the user's Send To folder at a folder of COUNT entries (made once).
send_to_entries_folder() {
  local count=$1
  local folder="$SUITE_BUILD/bench-sendto-$count"
  if [ ! -d "$folder" ]; then
    mkdir -p "$folder"
    local i
    for i in $(seq 1 "$count"); do printf '\r\n' > "$folder/$(printf 'Eintrag %03d' "$i").lnk"; done
    printf '[.ShellClassInfo]\r\n' > "$folder/desktop.ini"
  fi
  suite_point_send_to "$(winepath -w "$folder")"
}

send_to_entries_bench() {
  local twenty five_hundred
  send_to_entries_folder 20
  twenty=$(measure "$runs" "$bin" "$send_to_entries_floor" "TESSAVIN.EXE")
  send_to_entries_folder 500
  five_hundred=$(measure "$runs" "$bin" "$send_to_entries_floor" "TESSAVIN.EXE")
  suite_restore_send_to
  [ -n "$twenty" ] && [ -n "$five_hundred" ] || return
  rows+=("Tessavin, 20 entries|1.1|$twenty")
  rows+=("Tessavin, 500 entries|-|$five_hundred")
  ratio_row "  500 / 20 entries" 1.3 "$five_hundred" "$twenty"
}

send_to_entries_bench
