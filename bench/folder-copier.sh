# Sourced by scripts/bench: the folder copier with 2,000 sent paths (a command
# line near the system's limit) against itself with one, and its copy and
# move of 100 files of 10 MB against CopyFileW and MoveFileW loops (times:
# the copier's over the loop's; a throughput of 0.9 is a time of 1.11).
folder_copier_bench() {
  local drive_c="$WINEPREFIX/drive_c"

  # 2,000 short paths of 15 characters: 32,000 characters in all.
  local many="$drive_c/ob"
  mkdir -p "$many"
  local paths="" i
  for i in $(seq 0 1999); do
    local name
    name=$(printf 'x%04d.txt' "$i")
    [ -f "$many/$name" ] || echo "abc" > "$many/$name"
    paths+=" C:\\ob\\$name"
  done
  local result
  result=$(measure "$runs" "$bin" 'ORBELKA.EXE C:\ob\x0000.txt' "ORBELKA.EXE$paths") &&
    rows+=("Orbelka, 2,000 paths / 1 path|1.5|$result")
  rm -rf "$many"

  # 100 files of 10 MB, copied and moved within the prefix's drive.
  local source="$drive_c/ob-quelle" target="$drive_c/ob-ziel"
  mkdir -p "$source"
  for i in $(seq 0 99); do
    local name
    name=$(printf 'f%03d.bin' "$i")
    [ -f "$source/$name" ] || head -c 10485760 /dev/urandom > "$source/$name"
  done
  local what loop copier ratio
  while read -r what loop copier ratio; do
    rows+=("Orbelka $what / $(test "$what" = copy && echo CopyFileW || echo MoveFileW) loop|1.11|$loop $copier $ratio")
  done < <(wine "$bin/copy_throughput.exe" "${FOLDER_COPIER_RUNS:-5}" "$bin/ORBELKA.EXE" 'C:\ob-quelle' 'C:\ob-ziel' \
             </dev/null 2>/dev/null | tr -d '\r' | grep -E '^(copy|move) ')
  rm -rf "$source" "$target"
}

folder_copier_bench
