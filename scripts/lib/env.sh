# Shared by scripts/test, scripts/try and scripts/bench: packages, build,
# the project's private Wine prefix and a virtual display. Source it, then
# call the steps you need; `suite_stop` undoes what was started.

SUITE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
SUITE_BUILD=${SUITE_BUILD:-$SUITE_ROOT/build}
SUITE_PACKAGES=(cmake googletest wine wine64 g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
                xvfb python3-pyftpdlib imagemagick fonts-wine locales clang libclang-rt-14-dev nsis)
SUITE_LOCALE=de_DE.UTF-8

suite_log() { echo "== $*" >&2; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the Debian packages that are missing, and the German locale.
suite_install() {
  local missing=()
  for p in "${SUITE_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    suite_log "installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    suite_log "generating the $SUITE_LOCALE locale"
    as_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    as_root locale-gen >/dev/null
  fi
}

suite_build() {
  if [ ! -f "$SUITE_BUILD/CMakeCache.txt" ]; then
    cmake -S "$SUITE_ROOT" -B "$SUITE_BUILD" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$SUITE_ROOT/cmake/mingw-w64-x86_64.cmake" >/dev/null || return 1
  fi
  local log="$SUITE_BUILD/build.log"
  mkdir -p "$SUITE_BUILD"
  if ! cmake --build "$SUITE_BUILD" -j "$(nproc)" >"$log" 2>&1; then
    grep -E 'error|Error' "$log" | head -n 40 >&2
    echo "(the whole build output is in $log)" >&2
    return 1
  fi
  grep -i 'warning' "$log" >&2
  return 0
}

# A virtual display when there is none; SUITE_XVFB_PID tells ours.
suite_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  local fd_file
  fd_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
  SUITE_XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$fd_file" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$fd_file")"
  rm -f "$fd_file"
  suite_log "Xvfb on $DISPLAY"
}

# The project's own prefix inside the build folder (or the one named), with
# its server running.
suite_wine() {
  export WINEPREFIX="${1:-$SUITE_BUILD/wineprefix}" WINEARCH=win64 WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
  export XDG_DATA_HOME="$WINEPREFIX/xdg"
  export LANG=$SUITE_LOCALE LC_ALL=$SUITE_LOCALE
  mkdir -p "$WINEPREFIX" "$XDG_DATA_HOME/Trash/files" "$XDG_DATA_HOME/Trash/info"
  # The server first: background processes keep the first wine process's
  # output open, which would hold every pipe (ctest's too) until it ends.
  wineserver -p </dev/null >/dev/null 2>&1
  SUITE_WINESERVER=1
  if [ ! -f "$WINEPREFIX/.suite-ready" ]; then
    suite_log "creating the Wine prefix"
    wineboot -i </dev/null >/dev/null 2>&1
    # Debian's Wine does not find its own TrueType fonts (the caption
    # buttons need Marlett, the dialogs Tahoma).
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null
    wine regedit /S "$SUITE_ROOT/scripts/lib/prefix.reg" </dev/null >/dev/null 2>&1
    touch "$WINEPREFIX/.suite-ready"
  else
    # Starts Wine's services now, with no pipe of ours for them to inherit.
    wineboot </dev/null >/dev/null 2>&1
  fi
}

suite_stop() {
  if [ -n "${SUITE_WINESERVER:-}" ]; then
    wineserver -k >/dev/null 2>&1
    wineserver -w >/dev/null 2>&1
  fi
  if [ -n "${SUITE_XVFB_PID:-}" ]; then
    kill "$SUITE_XVFB_PID" 2>/dev/null
    wait "$SUITE_XVFB_PID" 2>/dev/null
  fi
  return 0
}

# Starts the tests' FTP server in the background with the further arguments
# and returns once it has written its port into PORT-FILE; $! is then the
# server's process.
#   suite_ftp_server PORT-FILE [ARGS...]
suite_ftp_server() {
  local port_file=$1
  shift
  /usr/bin/python3 "$SUITE_ROOT/ftpupload/tests/ftp_server.py" --port-file "$port_file" "$@" >/dev/null 2>&1 &
  for _ in $(seq 100); do [ -s "$port_file" ] && break; sleep 0.1; done
}

suite_shell_folders='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders'
suite_user_shell_folders='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders'

# Points the user's Send To folder at FOLDER, a Windows path.
suite_point_send_to() {
  wine reg add "$suite_user_shell_folders" /v SendTo /t REG_EXPAND_SZ /d "$1" /f >/dev/null 2>&1
  wine reg add "$suite_shell_folders" /v SendTo /t REG_SZ /d "$1" /f >/dev/null 2>&1
}

# Gives the user back the prefix's own Send To folder.
suite_restore_send_to() {
  wine reg add "$suite_user_shell_folders" /v SendTo /t REG_EXPAND_SZ \
    /d '%USERPROFILE%\AppData\Roaming\Microsoft\Windows\SendTo' /f >/dev/null 2>&1
  wine reg add "$suite_shell_folders" /v SendTo /t REG_SZ \
    /d "C:\\users\\$(whoami)\\AppData\\Roaming\\Microsoft\\Windows\\SendTo" /f >/dev/null 2>&1
}
