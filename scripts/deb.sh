#!/usr/bin/env bash
# Builds the Debian packages the-brunt and the-brunt-data with debhelper (debian/), from a
# clean copy of the tree (the files git tracks or would add, as they are in the work tree;
# no build folder), and leaves them in build-deb/:
#
#   scripts/deb.sh          build-deb/the-brunt_VERSION_ARCH.deb, the-brunt-data_VERSION_all.deb,
#                           the .changes, .buildinfo and the debug symbols' package
#   scripts/deb.sh --test   the same, then the packaging test (tests/packaging/deb_test.sh):
#                           lintian, the packages extracted and played from their files alone
#
# BRUNT_MAINTAINER="Name <address>" is the packages' Maintainer (and the changelog's
# signer); left unset, the placeholder in debian/ stays, which lintian reports as
# bogus-mail-host. BRUNT_JOBS (default 6) is the number of compile jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
run_test=0
case "${1:-}" in
  "") ;;
  --test) run_test=1 ;;
  *) echo "usage: scripts/deb.sh [--test]" >&2; exit 2 ;;
esac

scripts/install-deps.sh --deb

out=$root/build-deb
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
copy=$out/src/the-brunt-$version
rm -rf "$out/src"
mkdir -p "$copy"
rm -f "$out"/*.deb "$out"/*.ddeb "$out"/*.changes "$out"/*.buildinfo
# Tracked and new files as they are now; whatever the work tree left out (build folders,
# deleted files) is not copied.
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  tar --null -T - -cf - | tar -xf - -C "$copy"

if [ -n "${BRUNT_MAINTAINER:-}" ]; then
  if ! [[ "$BRUNT_MAINTAINER" =~ ^[^\<\>]+\ \<[^\<\>@\ ]+@[^\<\>@\ ]+\>$ ]]; then
    echo "deb.sh: BRUNT_MAINTAINER must read 'Name <address>', not '$BRUNT_MAINTAINER'" >&2
    exit 2
  fi
  placeholder='The Brunt developers <the-brunt@localhost>'
  for f in debian/control debian/changelog; do
    python3 - "$copy/$f" "$placeholder" "$BRUNT_MAINTAINER" <<'PY'
import sys
path, old, new = sys.argv[1:]
text = open(path, encoding="utf-8").read()
open(path, "w", encoding="utf-8").write(text.replace(old, new))
PY
  done
fi

jobs=${BRUNT_JOBS:-6}
export DEB_BUILD_OPTIONS="nocheck parallel=$jobs"
if command -v ccache > /dev/null; then
  export BRUNT_CCACHE=1 CCACHE_BASEDIR=$copy
fi
started=$(date +%s)
(cd "$copy" && dpkg-buildpackage -us -uc -b -Pnocheck) > "$out/build.log" 2>&1 ||
  { tail -50 "$out/build.log" >&2; echo "deb.sh: the package build failed; the whole log is $out/build.log" >&2; exit 1; }
mv "$out"/src/*.deb "$out"/src/*.changes "$out"/src/*.buildinfo "$out"/
mv "$out"/src/*.ddeb "$out"/ 2> /dev/null || true
echo "deb.sh: built in $(( $(date +%s) - started )) s (log: $out/build.log)"
for deb in "$out"/*.deb; do
  printf '  %-40s %8s KiB, installed %8s KiB\n' "$(basename "$deb")" "$(( $(stat -c %s "$deb") / 1024 ))" \
    "$(dpkg-deb -f "$deb" Installed-Size)"
done

if [ "$run_test" = 1 ]; then
  bash tests/packaging/deb_test.sh "$out"
fi
