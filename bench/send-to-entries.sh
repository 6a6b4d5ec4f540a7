# Sourced by scripts/bench: the Send-To manager started on a Send To folder of
# 20 entries and of 500, each against the bare window, and the floor with the
# same kinds of controls; the ratios tool/floor and 500/20 follow from them.
send_to_entries_bench() {
  local runs=$1 bin=$2
  local shell='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders'
  local user='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders'
  local saved_shell saved_user
  saved_shell=$(wine reg query "$shell" /v SendTo 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
  saved_user=$(wine reg query "$user" /v SendTo 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_EXPAND_SZ *//p')
  local count
  for count in 20 500; do
    local folder="$SUITE_BUILD/bench-sendto-$count"
    if [ ! -d "$folder" ]; then
      mkdir -p "$folder"
      local i
      for i in $(seq 1 "$count"); do printf '\r\n' > "$folder/$(printf 'Eintrag %03d' "$i").lnk"; done
      printf '[.ShellClassInfo]\r\n' > "$folder/desktop.ini"
    fi
    local windows_folder
    windows_folder=$(winepath -w "$folder")
    wine reg add "$user" /v SendTo /t REG_EXPAND_SZ /d "$windows_folder" /f >/dev/null 2>&1
    wine reg add "$shell" /v SendTo /t REG_SZ /d "$windows_folder" /f >/dev/null 2>&1
    wine "$bin/first_window.exe" "$runs" "$bin/bare_window.exe" "$bin/TESSAVIN.EXE" </dev/null 2>&1 | tr -d '\r' |
      sed "s/^TESSAVIN.EXE \{16\}/$(printf '%-28s' "TESSAVIN.EXE $count entries")/"
  done
  [ -n "$saved_user" ] && wine reg add "$user" /v SendTo /t REG_EXPAND_SZ /d "$saved_user" /f >/dev/null 2>&1
  [ -n "$saved_shell" ] && wine reg add "$shell" /v SendTo /t REG_SZ /d "$saved_shell" /f >/dev/null 2>&1
}
