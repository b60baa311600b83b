#!/usr/bin/env bash
# Builds the Debian package of Kurvex: a release build of the program alone, with Debian's
# hardening flags, installed under /usr and packed by CPack, which finds the library dependencies
# with dpkg-shlibdeps. The package is written into its own folder:
#   scripts/package.sh [OUTPUT_DIR]      (default: build-package/ in the repository)
# and is named kurvex_VERSION_ARCH.deb. Check it with lintian, install it with
#   sudo apt-get install ./build-package/kurvex_*.deb
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$here/build-package}"

for tool in cmake ninja gzip strip dpkg-shlibdeps dpkg-buildflags dpkg-parsechangelog; do
    command -v "$tool" >/dev/null || {
        echo "needs $tool: run scripts/install-deps.sh" >&2
        exit 1
    }
done

# Files and folders in the package are readable by everyone, whatever the caller's umask.
umask 022

# Debian's compiler and linker flags for packages (stack protector, fortified functions, read-only
# relocations, immediate binding), without debug information: the program is stripped anyway.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g \
    dpkg-buildflags --export=sh)"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# CMake does not read CPPFLAGS; the flags are passed each time, so a reused folder gets them too.
# CPack's install step must not build everything (the tests and benchmarks): only the program and
# its compressed documents are built below.
cmake -S "$here" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${launcher[@]}" >/dev/null

# The changelog and the AppStream releases shipped in the package speak of its version.
version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$out/CPackConfig.cmake")"
changelog_version="$(dpkg-parsechangelog -l "$here/packaging/changelog" -S Version)"
if [ "$version" != "$changelog_version" ]; then
    echo "packaging/changelog ends at version $changelog_version, the program is $version:" \
        "add an entry for $version" >&2
    exit 1
fi
metainfo="$here/resources/org.kurvex.kurvex.metainfo.xml"
grep -qF "<release version=\"$version\"" "$metainfo" || {
    echo "$metainfo has no release $version: add one" >&2
    exit 1
}

cmake --build "$out" --target kurvex kurvex_compressed_docs
rm -f "$out"/kurvex_*.deb
(cd "$out" && cpack --config CPackConfig.cmake -G DEB)
deb="$(ls "$out"/kurvex_*.deb)"
dpkg-deb --info "$deb"
echo "built $deb"
