# Sourced by scripts/bench: the launcher started for a .doc file with a large
# database (1,000 programs, 200 types, 90 favourites); 115 of the programs
# exist, so the list shows 25 linked programs and 90 favourites.
large_database_bench() {
  local runs=$1 bin=$2
  local folder="$SUITE_BUILD/bench-programs"
  mkdir -p "$folder"
  local i
  for i in $(seq 1 115); do
    local name
    name=$(printf 'PROG%04d.EXE' "$i")
    [ -f "$folder/$name" ] || cp "$bin/fixture_versioned_de.EXE" "$folder/$name"
  done
  local windows_folder
  windows_folder=$(winepath -w "$folder")
  local local_appdata
  local_appdata=$(winepath -u "C:\\users\\$(whoami)\\AppData\\Local")
  local database="$local_appdata/KALMIRO.DAT"
  {
    printf '[System]\r\nLeft=0\r\nTop=0\r\n[Data]\r\n'
    for i in $(seq 1 1000); do printf 'PROG%04d.EXE=%s\\prog%04d.exe\r\n' "$i" "$windows_folder" "$i"; done
    printf '[Link]\r\n'
    for i in $(seq 1 199); do printf 'T%03d=PROG%04d.EXE|PROG%04d.EXE|PROG%04d.EXE\r\n' "$i" "$((i * 5))" "$((i * 5 + 1))" "$((i * 5 + 2))"; done
    printf 'doc='
    for i in $(seq 1 25); do printf 'PROG%04d.EXE|' "$i"; done
    printf 'PROG1000.EXE\r\n[Favoriten]\r\n'
    for i in $(seq 10 99); do printf '%d=prog%04d.exe\r\n' "$i" "$((i + 16))"; done
  } > "$database"
  local sample="$folder/Bericht.doc"
  echo "Bericht" > "$sample"
  wine "$bin/first_window.exe" "$runs" "$bin/bare_window.exe" "$bin/KALMIRO.EXE" "$(winepath -w "$sample")" </dev/null 2>&1 |
    tr -d '\r' | sed 's/^KALMIRO.EXE \{17\}/KALMIRO.EXE (large db)      /'
  rm -f "$database"
}
