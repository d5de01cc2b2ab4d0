#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, unpacks it into a
# throw-away root and runs the installed programs from there, then checks the
# package with lintian and its AppStream metainfo with appstreamcli.
# Usage: scripts/check-package.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

if ! command -v dpkg-deb >/dev/null; then
  echo "check-package: skipped, dpkg-deb is missing (the package is built on Debian only)"
  exit 0
fi
for tool in dpkg-shlibdeps lintian appstreamcli; do
  command -v "$tool" >/dev/null || {
    echo "check-package: $tool is missing; scripts/install-deps.sh installs it" >&2
    exit 1
  }
done

cmake --build "$build" --target package
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/tq380_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "check-package: $deb was not made" >&2; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

passed=0 failures=0
fail() {
  echo "check-package: $*" >&2
  failures=$((failures + 1))
}
ok() { passed=$((passed + 1)); }

for file in usr/bin/tq380 usr/bin/tq380ctl \
  usr/share/applications/tq380.desktop \
  usr/share/icons/hicolor/scalable/apps/tq380.svg \
  usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/tq380.png \
  usr/share/metainfo/org.tq380.CloneUtility.metainfo.xml \
  usr/share/man/man1/tq380.1.gz usr/share/man/man1/tq380ctl.1.gz \
  usr/share/bash-completion/completions/tq380ctl \
  usr/share/doc/tq380/{copyright,changelog.gz,guide.md,guide.ja.md}; do
  if [ -f "$root/$file" ]; then ok; else fail "the package lacks /$file"; fi
done
# Every picture the installed guides show is installed beside them.
for picture in $(grep -oh '](images/[^)]*)' "$root"/usr/share/doc/tq380/guide*.md | sort -u |
  sed 's/^](//; s/)$//'); do
  if [ -f "$root/usr/share/doc/tq380/$picture" ]; then
    ok
  else
    fail "the guide's picture $picture is not installed"
  fi
done

# The installed programs, with Qt from the system only.
run() { env -u LD_LIBRARY_PATH -u DISPLAY -u WAYLAND_DISPLAY "$@"; }
bin="$root/usr/bin"
if run "$bin/tq380ctl" --version | grep -qx "tq380ctl Version [0-9.]* [A-Za-z]*"; then
  ok
else
  fail "the installed tq380ctl --version does not say $version"
fi
if (cd "$root" && run "$bin/tq380ctl" new -o x.380 && [ -s x.380 ]); then
  ok
else
  fail "the installed tq380ctl new -o x.380 failed"
fi
# The printout, without a display, in the Japanese font the package names.
if (cd "$root" && run "$bin/tq380ctl" print x.380 -o x.pdf --lang ja &&
  head -c 5 x.pdf | grep -q '^%PDF-'); then
  ok
else
  fail "the installed tq380ctl print x.380 -o x.pdf --lang ja failed"
fi
if dpkg-deb -f "$deb" Depends | grep -q 'fonts-ipafont-gothic'; then
  ok
else
  fail "the package does not depend on the Japanese font it prints with"
fi
if run "$bin/tq380" --help | grep -q "^Usage: tq380"; then
  ok
else
  fail "the installed tq380 --help failed"
fi

if lintian --fail-on error "$deb"; then ok; else fail "lintian reports errors"; fi
if appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml; then
  ok
else
  fail "the AppStream metainfo does not validate"
fi

echo "package: $passed passed, $failures failed"
((failures == 0))
