#!/usr/bin/env bash
# Installs what building, running and testing the program need on Debian 12.
# Asks the package registry only when something is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ccache
  qt6-base-dev libqt6sql6-sqlite
  libsqlite3-dev libsodium-dev
  qt6-translations-l10n fontconfig fonts-liberation zip unzip
  libgtest-dev xvfb poppler-utils
)
if [ "${WITH_BENCH:-0}" = 1 ]; then packages+=(libbenchmark-dev); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" = 0 ] || sudo=sudo
  # A bare Debian has no sudo: say what is missing and how root installs it.
  if [ -n "$sudo" ] && ! command -v sudo >/dev/null 2>&1; then
    echo "Faltam os pacotes ${missing[*]}, e este usuário não tem o sudo para instalá-los. Instale-os uma vez como root, da pasta do projeto: su -c 'WITH_BENCH=1 scripts/install-deps.sh'; ou torne este usuário um que use o sudo: su -c 'apt-get install -y sudo && /usr/sbin/adduser $(id -un) sudo', e entre de novo (veja o README, \"From a bare machine\")." >&2
    exit 1
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
