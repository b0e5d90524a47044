#!/usr/bin/env bash
# Installs the build into a scratch folder tree and checks what a desktop needs of it:
# the program, the six pictures beside the entry's working directory, the entry, the
# metainfo and the icons; the freedesktop validators judge the files where they are installed.
# Usage: check_install.sh <build-dir> [<root of an extracted package>]
set -euo pipefail
build=$1
root=${2:-}
if [ -z "$root" ]; then
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    cmake --install "$build" --prefix "$root/usr" >/dev/null
fi
prefix=$root/usr
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -x "$prefix/bin/kullerzahl" ] || [ -x "$prefix/games/kullerzahl" ] || fail "no executable in bin/ or games/"
man=$prefix/share/man/man6/kullerzahl.6.gz
[ -f "$man" ] || fail "no manual page"
if command -v man >/dev/null; then
    warnings=$(MANWIDTH=80 man --warnings -l "$man" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
fi
[ -f "$prefix/share/doc/kullerzahl/copyright" ] || fail "no copyright file"
for pips in 1 2 3 4 5 6; do
    [ -s "$prefix/share/kullerzahl/dices/dice$pips.jpg" ] || fail "dice$pips.jpg missing"
    [ -s "$prefix/share/kullerzahl/dices/dice$pips@2x.jpg" ] || fail "dice$pips@2x.jpg missing"
done
desktop=$prefix/share/applications/kullerzahl.desktop
[ -f "$desktop" ] || fail "no desktop entry"
grep -qx 'Exec=kullerzahl' "$desktop" || fail "Exec is not kullerzahl"
grep -qx 'Icon=kullerzahl' "$desktop" || fail "Icon is not kullerzahl"
grep -qx 'Categories=Game;BoardGame;' "$desktop" || fail "wrong categories"
path=$(sed -n 's/^Path=//p' "$desktop")
# The entry's working directory holds dices/, so ./dices/diceN.jpg resolves from there.
[ -f "$root${path#"$root"}/dices/dice1.jpg" ] || [ -f "$root$path/dices/dice1.jpg" ] || fail "Path=$path does not hold dices/"
[ -f "$prefix/share/metainfo/io.github.kullerzahl.Kullerzahl.metainfo.xml" ] || fail "no metainfo"
[ -f "$prefix/share/icons/hicolor/scalable/apps/kullerzahl.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/kullerzahl.png" ] || fail "no ${size}px icon"
done

# Every language the game speaks is spoken in the software centre and the menus too.
metainfo=$prefix/share/metainfo/io.github.kullerzahl.Kullerzahl.metainfo.xml
for ts in "$(dirname "$0")"/../translations/kullerzahl_*.ts; do
    code=$(basename "$ts" .ts); code=${code#kullerzahl_}
    [ "$code" = en ] && continue # the untranslated texts are English
    for tag in "<summary xml:lang=\"$code\">" "<p xml:lang=\"$code\">"; do
        grep -qF "$tag" "$metainfo" || fail "the metainfo lacks $tag"
    done
    [ "$(grep -cF "<li xml:lang=\"$code\">" "$metainfo")" = "$(grep -c '<li>' "$metainfo")" ] \
        || fail "the metainfo's feature list is not translated into $code"
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$code\]=" "$desktop" || fail "the desktop entry lacks $key[$code]"
    done
done

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
    echo "desktop-file-validate not installed: skipped"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/io.github.kullerzahl.Kullerzahl.metainfo.xml" >/dev/null \
        || fail "appstreamcli validate"
else
    echo "appstreamcli not installed: skipped"
fi
echo "1 passed, 0 failed"
