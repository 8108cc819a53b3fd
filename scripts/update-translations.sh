#!/bin/sh
# Brings resources/i18n/ks_*.ts up to date with the program's sources and the
# seed's database texts (new messages arrive unfinished).
# Usage: scripts/update-translations.sh [configured build folder, default build-test]
set -eu
cd "$(dirname "$0")/.."
cmake --build "${1:-build-test}" --target update_translations
