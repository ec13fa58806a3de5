#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those not yet installed.
# Sourced by play.sh and test.sh; safe to run on its own and to run again.
set -euo pipefail

LG_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libfontconfig-dev fonts-wqy-microhei
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev libcli11-dev ca-certificates
)
# test.sh also closes the game's window on a virtual display.
LG_TEST_PACKAGES=(xvfb xauth)
# fuzz.sh builds with clang's libFuzzer.
LG_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# Both take extra packages besides LG_PACKAGES as arguments.
lg_missing_packages() {
  local pkg status
  for pkg in "${LG_PACKAGES[@]}" "$@"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
    if [[ "$status" != "installed" ]]; then
      echo "$pkg"
    fi
  done
}

lg_install_deps() {
  local missing
  mapfile -t missing < <(lg_missing_packages "$@")
  if [[ ${#missing[@]} -eq 0 ]]; then
    return 0
  fi
  local sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "error: missing packages (${missing[*]}) and not root, and sudo is not available" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
  lg_install_deps
fi
