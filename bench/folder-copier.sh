# Sourced by scripts/bench: the folder copier with 2,000 sent paths (a
# command line near the system's limit) against one, and its copy and move
# of 100 files of 10 MB against CopyFileW and MoveFileW loops.
folder_copier_bench() {
  local runs=$1 bin=$2
  local drive_c="$WINEPREFIX/drive_c"

  # 2,000 short paths of 15 characters: 32,000 characters in all.
  local many="$drive_c/ob"
  mkdir -p "$many"
  local args=() i
  for i in $(seq 0 1999); do
    local name
    name=$(printf 'x%04d.txt' "$i")
    [ -f "$many/$name" ] || echo "abc" > "$many/$name"
    args+=("C:\\ob\\$name")
  done
  # Each against its floor, alternating in one go: the copier with one path
  # against the floor window with its kinds of controls, and with 2,000
  # paths against itself with one.
  wine "$bin/first_window.exe" "$runs" "$bin/floor_window.EXE" copier -- "$bin/ORBELKA.EXE" 'C:\ob\x0000.txt' \
    </dev/null 2>&1 | tr -d '\r' | sed 's/^ORBELKA.EXE \{17\}/ORBELKA.EXE to floor copier /'
  wine "$bin/first_window.exe" "$runs" "$bin/ORBELKA.EXE" 'C:\ob\x0000.txt' -- "$bin/ORBELKA.EXE" "${args[@]}" \
    </dev/null 2>&1 | tr -d '\r' | sed 's/^ORBELKA.EXE \{17\}/ORBELKA.EXE 2000 to 1 path  /'
  rm -rf "$many"

  # 100 files of 10 MB, copied and moved within the prefix's drive.
  local source="$drive_c/ob-quelle" target="$drive_c/ob-ziel"
  mkdir -p "$source"
  for i in $(seq 0 99); do
    local name
    name=$(printf 'f%03d.bin' "$i")
    [ -f "$source/$name" ] || head -c 10485760 /dev/urandom > "$source/$name"
  done
  wine "$bin/copy_throughput.exe" "${FOLDER_COPIER_RUNS:-5}" "$bin/ORBELKA.EXE" 'C:\ob-quelle' 'C:\ob-ziel' \
    </dev/null 2>&1 | tr -d '\r'
  rm -rf "$source" "$target"
}
