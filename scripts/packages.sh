# shellcheck shell=bash disable=SC2034
# Sourced by run and test: the Debian packages that both need, and how to get them.

program_packages=(
  g++ cmake ninja-build
  qt6-base-dev libgl-dev
  libqt6gui6 qt6-qpa-plugins # the X platform plugin and the others
  fonts-liberation
  x11-utils # xdpyinfo, which tells whether a display answers
)

# install_missing PACKAGE...: leaves the package manager alone when all of them are there.
install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    if ! dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}
