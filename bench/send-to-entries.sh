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
  local windows_folder
  windows_folder=$(winepath -w "$folder")
  wine reg add "$send_to_user_folders" /v SendTo /t REG_EXPAND_SZ /d "$windows_folder" /f >/dev/null 2>&1
  wine reg add "$send_to_shell_folders" /v SendTo /t REG_SZ /d "$windows_folder" /f >/dev/null 2>&1
}

send_to_shell_folders='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders'
send_to_user_folders='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders'

send_to_entries_restore() {
  wine reg add "$send_to_user_folders" /v SendTo /t REG_EXPAND_SZ \
    /d '%USERPROFILE%\AppData\Roaming\Microsoft\Windows\SendTo' /f >/dev/null 2>&1
  wine reg add "$send_to_shell_folders" /v SendTo /t REG_SZ \
    /d "C:\\users\\$(whoami)\\AppData\\Roaming\\Microsoft\\Windows\\SendTo" /f >/dev/null 2>&1
}

send_to_entries_bench() {
  local twenty five_hundred
  send_to_entries_folder 20
  twenty=$(measure "$runs" "$bin" "$send_to_entries_floor" "TESSAVIN.EXE")
  send_to_entries_folder 500
  five_hundred=$(measure "$runs" "$bin" "$send_to_entries_floor" "TESSAVIN.EXE")
  send_to_entries_restore
  [ -n "$twenty" ] && [ -n "$five_hundred" ] || return
  rows+=("Tessavin, 20 entries|1.1|$twenty")
  rows+=("Tessavin, 500 entries|-|$five_hundred")
  local relative
  relative=$(awk -v a="$(echo "$five_hundred" | cut -d' ' -f3)" -v b="$(echo "$twenty" | cut -d' ' -f3)" \
    'BEGIN { printf "%.3f", a / b }')
  rows+=("  500 / 20 entries|1.3|- - $relative")
}

send_to_entries_bench
