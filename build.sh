#!/usr/bin/env bash
# ./build.sh run   installs what is missing, builds and starts Valsorin
# ./build.sh test  installs what is missing, builds and runs every test
# ./build.sh deps  installs what is missing
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite libsqlite3-dev libgl-dev libxkbcommon-dev
  fonts-liberation fonts-dejavu-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev poppler-utils desktop-file-utils
  clang-format-14)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# Parallel jobs: one per CPU, but no more than the free memory holds at about
# 1 GB a job (the heaviest unit, a window test with Qt's headers, peaks at
# 0.66 GB), so that a machine whose memory other work holds does not kill the
# compiler.
jobs() {
  local cpus avail_kb by_memory
  cpus=$(nproc)
  avail_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || true)
  [ -n "$avail_kb" ] || { echo "$cpus"; return; }
  by_memory=$((avail_kb / (1024 * 1024)))
  [ "$by_memory" -ge 1 ] || by_memory=1
  echo $((by_memory < cpus ? by_memory : cpus))
}

# build [TARGET...]: configures once, then builds the targets named, or all.
# VALSORIN_WERROR=ON (CI) makes every compiler warning an error.
build() {
  local options=()
  [ -z "${VALSORIN_WERROR:-}" ] || options+=("-DVALSORIN_WERROR=$VALSORIN_WERROR")
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
  local targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  cmake --build build --parallel "$(jobs)" "${targets[@]}"
}

case "${1:-}" in
  run)
    install_missing
    build valsorin
    exec build/bin/valsorin
    ;;
  test)
    install_missing
    build
    cd build
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(jobs)" --timeout 300
    ;;
  deps)
    install_missing
    ;;
  *)
    echo "usage: $0 run|test|deps" >&2
    exit 2
    ;;
esac
