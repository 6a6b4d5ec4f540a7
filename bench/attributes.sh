# Sourced by scripts/bench: the attribute editor on one file against the
# floor with its kinds of controls (a frame, labelled edit fields, check boxes
# and buttons in Tahoma), started in turns in one go.
attributes_bench() {
  local runs=$1 bin=$2
  local folder="$SUITE_BUILD/bench-attributes"
  mkdir -p "$folder"
  echo "Lieber Herr Beispiel" > "$folder/Angebot März.odt"
  wine "$bin/first_window.exe" "$runs" "$bin/floor_window.EXE" fields -- "$bin/QUANDRIL.EXE" \
    "$(winepath -w "$folder/Angebot März.odt")" </dev/null 2>&1 |
    tr -d '\r' | sed 's/^QUANDRIL.EXE \{16\}/QUANDRIL.EXE (floor fields) /'
}
