#!/usr/bin/env bash
# Builds the Debian package with CPack, unpacks it into a scratch folder tree and checks its
# files, its desktop entry and its dependencies. The package is left in build-pkg/.
set -euo pipefail
cd "$(dirname "$0")/.."
# CPack reads the shared-library dependencies with dpkg-shlibdeps, which needs `file`.
scripts/install-deps.sh dpkg-dev file desktop-file-utils appstream lintian man-db
# A game's program goes to /usr/games in a Debian package.
cmake -S . -B build-pkg -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build build-pkg -j"$(nproc)" >/dev/null
(cd build-pkg && cpack -G DEB >/dev/null)
deb=$(ls build-pkg/kullerzahl_*.deb | head -1)

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 qt6-qpa-plugins; do
    [[ "$depends" == *"$needed"* ]] || { echo "FAIL: the package does not depend on $needed ($depends)" >&2; exit 1; }
done
# Public Qt API only: a package tied to one Qt point release would stop installing with the next.
[[ "$depends" != *qt6-base-abi* ]] || { echo "FAIL: the package is tied to one Qt release ($depends)" >&2; exit 1; }
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ "$recommends" == *qt6-wayland* ]] || { echo "FAIL: the package does not recommend qt6-wayland ($recommends)" >&2; exit 1; }
[[ "$recommends" == *fonts-noto-cjk* ]] || { echo "FAIL: the package does not recommend the CJK fonts ($recommends)" >&2; exit 1; }
grep -qx 'Path=/usr/share/kullerzahl' "$root/usr/share/applications/kullerzahl.desktop" \
    || { echo "FAIL: the desktop entry's Path is not /usr/share/kullerzahl" >&2; exit 1; }
bash tests/check_install.sh build-pkg "$root" >/dev/null
# Debian's own judgement of the package: errors fail, warnings are shown.
lintian_out=$(lintian --allow-root "$deb" 2>&1 || true)
[ -n "$lintian_out" ] && echo "$lintian_out"
if grep -q '^E:' <<<"$lintian_out"; then
    echo "FAIL: lintian reports errors" >&2
    exit 1
fi
echo "$deb: depends on $depends; recommends $recommends"
echo "1 passed, 0 failed"
