#!/usr/bin/env bash
# Builds the programs for 64-bit Windows on Debian 12 in one command:
# installs the cross-compiler, wine and NSIS, builds Qt for Windows once into
# a cache folder outside the checkout (reused while the Qt version, its
# configure options and the toolchain stay the same), cross-compiles both
# programs and the tests, and makes the zip and the installer in build-win/.
#
#   scripts/windows.sh            build, then make the zip and the installer
#   scripts/windows.sh --test     the same, then run the tests under wine
#                                 (scripts/wine-tests.sh)
#   scripts/windows.sh --qt-only  only make sure the Qt build is in the cache
#
# TQ_WIN_CACHE chooses the cache folder (default ~/.cache/tq380-win).
# Qt SerialPort's source is taken from third_party/ in the repository (else
# from shared/vendor beside the checkout), checked by its sha256.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

mode=build
case "${1:-}" in
  "") ;;
  --test) mode=test ;;
  --qt-only) mode=qt ;;
  *)
    echo "usage: scripts/windows.sh [--test | --qt-only]" >&2
    exit 64
    ;;
esac

qt_version=6.4.2
serialport_tarball=qtserialport-everywhere-src-${qt_version}.tar.xz
serialport_sha256=97ca889a23a1105516fa07996e857023412fcbe4c8cc25b4e06e9ec718c4fb60
vendor_dir=$root/third_party
if [ ! -f "$vendor_dir/$serialport_tarball" ] && [ -d "$root/../shared/vendor" ]; then
  vendor_dir=$(cd "$root/.." && pwd)/shared/vendor
fi
qt_jobs=${TQ_WIN_QT_JOBS:-6}
jobs=${TQ_WIN_JOBS:-4}
cache=${TQ_WIN_CACHE:-${XDG_CACHE_HOME:-${HOME:-/root}/.cache}/tq380-win}

log() { echo "windows.sh: $*" >&2; }
fail() {
  echo "windows.sh: $*" >&2
  exit 1
}

# --- Packages ---------------------------------------------------------------

packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
  wine wine64 nsis
  cmake ninja-build dpkg-dev xz-utils zip unzip
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev googletest
  xvfb xdotool imagemagick librsvg2-bin
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    fail "missing packages: ${missing[*]} (run as root, or install them with apt-get)"
  fi
  log "installing ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# --- Qt for Windows, built once into the cache -------------------------------

qt_options=(
  -release -shared -xplatform win32-g++ -qt-host-path /usr
  -nomake examples -nomake tests
  -no-opengl -no-dbus -no-pkg-config -no-icu
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
  -no-feature-network -no-feature-sql -no-feature-xml -no-feature-concurrent
  -no-feature-vulkan -no-feature-tabletevent
)
toolchain_src=$root/cmake/mingw-w64-x86_64.cmake
compiler_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || echo unknown)
qt_key=$( {
  echo "$qt_version"
  printf '%s\n' "${qt_options[@]}"
  cat "$toolchain_src"
  echo "$compiler_version"
  echo "$serialport_sha256"
} | sha256sum | cut -c1-12)
qt_dir=$cache/qt-$qt_version-win64-$qt_key
qt_prefix=$qt_dir/prefix
qt_stamp=$qt_dir/complete

build_qt() {
  local work=$qt_dir/work
  rm -rf "$qt_dir"
  mkdir -p "$work"
  # The installed Qt remembers the toolchain it was built with: keep a copy
  # inside the cache so that a later checkout elsewhere still finds it.
  cp "$toolchain_src" "$qt_dir/toolchain.cmake"

  # Qt SerialPort: Debian does not serve the original tarball of this version.
  local tarball=$vendor_dir/$serialport_tarball
  [ -f "$tarball" ] || fail "$serialport_tarball not found in $vendor_dir"
  echo "$serialport_sha256  $tarball" | sha256sum -c --quiet - ||
    fail "$tarball does not have the expected sha256"

  # qtbase from Debian's qt6-base source package, through an apt setup of our
  # own with a deb-src entry: the machine's apt configuration is not touched.
  local apt=$qt_dir/apt
  mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$apt/etc/preferences.d"
  cat >"$apt/sources.list" <<'SOURCES'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main
SOURCES
  local aptopts=(
    -o "Dir::Etc::sourcelist=$apt/sources.list"
    -o "Dir::Etc::sourceparts=-"
    -o "Dir::Etc::preferencesparts=$apt/etc/preferences.d"
    -o "Dir::State::Lists=$apt/lists"
    -o "Dir::Cache=$apt"
    -o "Dir::Cache::archives=$apt/archives"
    -o "Dir::Cache::pkgcache="
    -o "Dir::Cache::srcpkgcache="
    -o "APT::Sandbox::User=root"
  )
  log "fetching the qt6-base source package"
  apt-get "${aptopts[@]}" -qq update
  (cd "$work" && apt-get "${aptopts[@]}" -qq source --download-only "qt6-base=$qt_version+dfsg*" 2>/dev/null ||
    apt-get "${aptopts[@]}" -qq source --download-only qt6-base)
  local orig
  orig=$(ls "$work"/qt6-base_"$qt_version"+dfsg.orig.tar.* 2>/dev/null | head -n1)
  [ -n "$orig" ] || fail "the qt6-base $qt_version source package could not be fetched"
  # apt checked the files against the signed index; take the upstream tree.
  mkdir -p "$work/qtbase"
  tar -xf "$orig" -C "$work/qtbase" --strip-components=1

  log "building qtbase $qt_version for Windows (-j$qt_jobs; this takes a while)"
  mkdir -p "$work/qtbase-build"
  (cd "$work/qtbase-build" &&
    "$work/qtbase/configure" -prefix "$qt_prefix" "${qt_options[@]}" -- -G Ninja \
      "-DCMAKE_TOOLCHAIN_FILE=$qt_dir/toolchain.cmake" \
      -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$qt_dir/qtbase-configure.log" 2>&1) ||
    fail "qtbase configure failed: see $qt_dir/qtbase-configure.log"
  cmake --build "$work/qtbase-build" --parallel "$qt_jobs" >"$qt_dir/qtbase-build.log" 2>&1 ||
    fail "qtbase build failed: see $qt_dir/qtbase-build.log"
  cmake --install "$work/qtbase-build" >/dev/null

  log "building qtserialport $qt_version for Windows"
  mkdir -p "$work/qtserialport" "$work/qtserialport-build"
  tar -xf "$tarball" -C "$work/qtserialport" --strip-components=1
  (cd "$work/qtserialport-build" &&
    "$qt_prefix/bin/qt-configure-module" "$work/qtserialport" >"$qt_dir/qtserialport.log" 2>&1 &&
    cmake --build . --parallel "$qt_jobs" >>"$qt_dir/qtserialport.log" 2>&1 &&
    cmake --install . >/dev/null) || fail "qtserialport build failed: see $qt_dir/qtserialport.log"
  mkdir -p "$qt_prefix/licenses/qtserialport"
  cp -r "$work/qtserialport/LICENSES/." "$qt_prefix/licenses/qtserialport/"
  mkdir -p "$qt_prefix/licenses/qtbase"
  cp -r "$work/qtbase/LICENSES/." "$qt_prefix/licenses/qtbase/" 2>/dev/null || true
  cp "$work"/qt6-base_*.debian.tar.* "$qt_dir/" 2>/dev/null || true

  rm -rf "$work" "$apt"
  date -u +%FT%TZ >"$qt_stamp"
}

if [ -f "$qt_stamp" ]; then
  log "Qt for Windows from the cache: $qt_dir"
else
  started=$(date +%s)
  build_qt
  log "Qt for Windows built in $(($(date +%s) - started)) s: $qt_dir"
fi
# Qt's own texts (the standard buttons and dialogs) in Japanese, where the
# Windows Qt looks for them.
mkdir -p "$qt_prefix/translations"
cp -n /usr/share/qt6/translations/qtbase_ja.qm "$qt_prefix/translations/" 2>/dev/null || true
[ "$mode" = qt ] && exit 0

# --- GoogleTest for Windows, from Debian's source ----------------------------

gtest_version=$(dpkg-query -W -f='${Version}' googletest)
gtest_prefix=$qt_dir/googletest-$gtest_version
if [ ! -f "$gtest_prefix/complete" ]; then
  log "building GoogleTest $gtest_version for Windows"
  rm -rf "$gtest_prefix" "$qt_dir/googletest-build"
  cmake -S /usr/src/googletest -B "$qt_dir/googletest-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_TOOLCHAIN_FILE=$qt_dir/toolchain.cmake" "-DCMAKE_INSTALL_PREFIX=$gtest_prefix" \
    -Dgtest_disable_pthreads=OFF >"$qt_dir/googletest.log" 2>&1 &&
    cmake --build "$qt_dir/googletest-build" --parallel "$jobs" >>"$qt_dir/googletest.log" 2>&1 &&
    cmake --install "$qt_dir/googletest-build" >>"$qt_dir/googletest.log" 2>&1 ||
    fail "GoogleTest build failed: see $qt_dir/googletest.log"
  rm -rf "$qt_dir/googletest-build"
  touch "$gtest_prefix/complete"
fi

# --- The programs and the tests ----------------------------------------------

build=$root/build-win
log "building the programs and the tests for Windows in build-win/"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTQ_WERROR=ON -DTQ_EMULATOR=OFF \
  "-DCMAKE_TOOLCHAIN_FILE=$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
  "-DGTest_DIR=$gtest_prefix/lib/cmake/GTest" \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >"$build.configure.log" 2>&1 ||
  {
    tail -n 40 "$build.configure.log" >&2
    fail "configure failed: see build-win.configure.log"
  }
rm -f "$build.configure.log"
cmake --build "$build" --parallel "$jobs"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in build-win/CMakeCache.txt"

# --- The folder that runs where it is unpacked, the zip, the installer --------

name=tq380-$version-win64
stage=$build/package/$name
rm -rf "$build/package"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations" "$stage/doc/images" "$stage/licenses"
cp "$build/bin/tq380.exe" "$build/bin/tq380ctl.exe" "$stage/"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/platforms/*.dll "$stage"/styles/*.dll

# Every DLL the programs and plugins load, found by walking their imports
# through Qt's folder and the mingw runtime's; the system's own are left out.
dll_folders=("$qt_prefix/bin" "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")" /usr/x86_64-w64-mingw32/lib)
find_dll() {
  local folder
  for folder in "${dll_folders[@]}"; do
    local found
    found=$(find "$folder" -maxdepth 1 -iname "$1" -print -quit 2>/dev/null)
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
  done
  return 1
}
pending=("$stage"/*.exe "$stage"/platforms/*.dll "$stage"/styles/*.dll)
while [ ${#pending[@]} -gt 0 ]; do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  while read -r dll; do
    [ -e "$stage/$dll" ] && continue
    if source_dll=$(find_dll "$dll"); then
      cp "$source_dll" "$stage/$dll"
      x86_64-w64-mingw32-strip --strip-unneeded "$stage/$dll"
      pending+=("$stage/$dll")
    elif [[ "$dll" != api-ms-win-* ]] && [ ! -e "/usr/x86_64-w64-mingw32/lib/lib${dll%.*}.a" ] &&
      [ ! -e "/usr/x86_64-w64-mingw32/lib/lib$(echo "${dll%.*}" | tr '[:upper:]' '[:lower:]').a" ]; then
      fail "$(basename "$file") needs $dll, found neither in Qt nor in the mingw runtime nor among the system's"
    fi
  done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done

# Qt's paths relative to the program's folder: plugins beside it, Qt's own
# translations in translations/.
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' >"$stage/qt.conf"
cp "$qt_prefix"/translations/qtbase_*.qm "$stage/translations/" 2>/dev/null || true
cp docs/guide.md docs/guide.ja.md docs/sample.380 "$stage/doc/"
cp docs/images/*.png "$stage/doc/images/"
cp resources/copyright "$stage/licenses/tq380.txt"
mkdir -p "$stage/licenses/qt" "$stage/licenses/mingw-w64"
cp -r "$qt_prefix/licenses/." "$stage/licenses/qt/"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/mingw-w64/gcc-runtime.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licenses/mingw-w64/mingw-w64-runtime.txt"

# Stored with fixed times, in a fixed order, so that the same build makes
# the same zip.
stamp=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
rm -f "$build/$name.zip"
(cd "$build/package" && find "$name" -exec touch -h -d "@$stamp" {} + &&
  find "$name" | LC_ALL=C sort | zip -X -q -9 "$build/$name.zip" -@)
log "made build-win/$name.zip"

# The installer installs exactly the zip's files, and its uninstaller
# removes exactly those: lists of both made from the folder.
nsis=$build/nsis
rm -rf "$nsis"
mkdir -p "$nsis"
winrel() { echo "$1" | tr / '\\'; }
(cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort) >"$nsis/dirs"
(cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$nsis/files"
{
  echo 'SetOutPath "$INSTDIR"'
  while read -r file; do
    case "$file" in */*) echo "SetOutPath \"\$INSTDIR\\$(winrel "${file%/*}")\"" ;; *) echo 'SetOutPath "$INSTDIR"' ;; esac
    echo "File \"$stage/$file\""
  done <"$nsis/files"
  echo 'SetOutPath "$INSTDIR"'
} >"$nsis/install.nsh"
{
  while read -r file; do echo "Delete \"\$INSTDIR\\$(winrel "$file")\""; done <"$nsis/files"
  LC_ALL=C sort -r "$nsis/dirs" | while read -r dir; do echo "RMDir \"\$INSTDIR\\$(winrel "$dir")\""; done
} >"$nsis/uninstall.nsh"
size_kb=$(du -sk "$stage" | cut -f1)
IFS=. read -r major minor patch <<<"$version"
sed -e "s|@VERSION@|$version|g" -e "s|@VERSION4@|$major.$minor.$patch.0|g" \
  -e "s|@OUTFILE@|$build/$name-setup.exe|g" -e "s|@ICON@|$build/windows/tq380.ico|g" \
  -e "s|@FILES@|$nsis/install.nsh|g" -e "s|@UNFILES@|$nsis/uninstall.nsh|g" -e "s|@SIZE_KB@|$size_kb|g" \
  resources/windows/installer.nsi.in >"$nsis/installer.nsi"
rm -f "$build/$name-setup.exe"
makensis -V2 "$nsis/installer.nsi" >&2
log "made build-win/$name-setup.exe"

[ "$mode" = test ] || exit 0
exec scripts/wine-tests.sh "$build" "$build/$name.zip" "$build/$name-setup.exe"
