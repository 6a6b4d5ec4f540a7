# Sourced by scripts/bench: the launcher started for a .doc file with a large
# database (1,000 programs, 200 types, 90 favourites; 115 of the programs
# exist, so the list shows 25 linked programs and 90 favourites) against its
# start with an empty database, each measured against the same floor.
large_database_floor="floor_window.EXE frame=2 label=2 list=1 checkbox=1 button=4"

large_database_bench() {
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
  local database
  database="$(winepath -u "C:\\users\\$(whoami)\\AppData\\Local")/KALMIRO.DAT"
  local sample="$folder/Bericht.doc"
  echo "Bericht" > "$sample"
  local sent
  sent=$(winepath -w "$sample")

  rm -f "$database"
  local empty
  empty=$(measure "$runs" "$bin" "$large_database_floor" "KALMIRO.EXE $sent") || return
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
  local large
  large=$(measure "$runs" "$bin" "$large_database_floor" "KALMIRO.EXE $sent")
  rm -f "$database"
  [ -n "$large" ] || return
  rows+=("Kalmiro, empty database|1.1|$empty")
  rows+=("Kalmiro, 1,000 programs|-|$large")
  ratio_row "  large / empty database" 1.3 "$large" "$empty"
}

large_database_bench
