#!/usr/bin/env bash
# Brings the catalogues resource/translations/<LANG>.ts up to date with the
# sources: texts new in the sources come in unfinished, texts gone from them
# are dropped, every finished translation stays. A club that corrects a
# catalogue edits the .ts with Qt Linguist and rebuilds; this script is only
# needed when the sources changed.
# Usage: scripts/update-translations.sh [LANG...]
#   no argument: every catalogue present; a named language without one gets
#   a new, empty catalogue.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"

lupdate="${LUPDATE:-}"
if [ -z "$lupdate" ]; then
    for candidate in /usr/lib/qt6/bin/lupdate "$(qtpaths6 --query QT_HOST_BINS 2>/dev/null)/lupdate"; do
        [ -x "$candidate" ] && { lupdate="$candidate"; break; }
    done
fi
[ -n "$lupdate" ] || { echo "update-translations: lupdate not found (qt6-l10n-tools), or set LUPDATE" >&2; exit 1; }

# Language code of the system screen -> the catalogue's locale. "AZ" is
# listed there under an Arabic name, so its catalogue is Arabic.
declare -A locale=(
    [EN]=en [CZ]=cs [DE]=de [ES]=es [FR]=fr [NL]=nl [PL]=pl [PT]=pt [RO]=ro [RU]=ru
    [SK]=sk [IT]=it [UA]=uk [HU]=hu [JP]=ja [TH]=th [TW]=zh_TW [CN]=zh_CN [AZ]=ar
)
# Every folder of the program's sources; the tests and peers show no text.
sources=(core storage device race gsm club print ui)

langs=("$@")
if [ ${#langs[@]} -eq 0 ]; then
    for ts in resource/translations/*.ts; do
        [ -e "$ts" ] && langs+=("$(basename "$ts" .ts)")
    done
fi
for lang in "${langs[@]}"; do
    [ -n "${locale[$lang]:-}" ] || { echo "update-translations: $lang is no language of the system screen" >&2; exit 1; }
    # -I . lets lupdate follow the sources' includes, so it knows each class
    # it qualifies with; the contexts are the same either way.
    "$lupdate" -silent -no-obsolete -locations none -I . -source-language en \
        -target-language "${locale[$lang]}" "${sources[@]}" -ts "resource/translations/$lang.ts"
    echo "update-translations: $lang"
done
