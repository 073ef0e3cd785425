#!/usr/bin/env bash
# The board check: builds the clock, its peers and its suites for an ARM
# processor with Debian's cross compiler and multiarch packages (warnings as
# errors), then runs every suite under qemu-user but those that start the
# clock's programs from a shell script (CTest label "scripts"), which are
# listed, not run.
# Usage: scripts/cross-build.sh [arm64|armhf] [build-dir] [--no-tests] [ctest arguments...]
# On a shared machine CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL
# bound the build's and the suites' jobs (both default to every core).
# Installs what it needs first (the host's packages through install-deps.sh,
# then the cross compiler, qemu-user and the target's libraries), with sudo
# when not root. It refuses to install anything that would remove a package
# of the host.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
arch="${1:-arm64}"
shift || true
case "$arch" in
    arm64) qemu=qemu-aarch64 ;;
    armhf) qemu=qemu-arm ;;
    *) echo "usage: $0 [arm64|armhf] [build-dir] [--no-tests] [ctest arguments...]" >&2; exit 2 ;;
esac
build="$here/build-$arch"
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
    build="$(realpath -m "$1")"
    shift
fi
tests=1
if [ "${1:-}" = "--no-tests" ]; then
    tests=0
    shift
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# The host's own packages: its Qt tools run in the cross build, and the
# voice prompts are made with its espeak-ng and sox.
bash "$here/scripts/install-deps.sh"

packages=(crossbuild-essential-"$arch" qemu-user
          qt6-base-dev:"$arch" qt6-serialport-dev:"$arch" libqt6sql6-sqlite:"$arch"
          libasound2-dev:"$arch" libsqlite3-dev:"$arch")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
        $sudo dpkg --add-architecture "$arch"
    fi
    $sudo apt-get update -q
    # The target's libraries come in the same versions as the host's
    # (multiarch): apt may bring host libraries up to the archive's version,
    # but it must never remove one.
    plan="$(DEBIAN_FRONTEND=noninteractive $sudo apt-get install -s -q --no-install-recommends "${missing[@]}")"
    if grep -q '^Remv ' <<<"$plan"; then
        echo "== refused: installing the $arch packages would remove host packages:" >&2
        grep '^Remv ' <<<"$plan" >&2
        exit 1
    fi
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The simulated printers' libzint: Debian's is not multiarch (the target's
# would replace the host's), so the target's packages are unpacked into the
# build folder instead of installed; the peers and suites that link it find
# it there when they run (the build's run path).
zint="$build/target-zint"
if [ ! -e "$zint/usr/lib/libzint.so" ]; then
    debs="$(mktemp -d)"
    # The library package the host's libzint-dev names (libzint2.11 on Debian 12).
    library="$(dpkg-query -W -f='${Depends}' libzint-dev | sed 's/[ ,].*//')"
    (cd "$debs" && apt-get download -q "$library:$arch" "libzint-dev:$arch")
    mkdir -p "$zint"
    for deb in "$debs"/*.deb; do dpkg-deb -x "$deb" "$zint"; done
    rm -rf "$debs"
fi

start=$SECONDS
cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/$arch.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DBRELLIUM_BENCH=OFF \
    -DZINT_LIBRARY="$zint/usr/lib/libzint.so" -DZINT_INCLUDE_DIR="$zint/usr/include"
cmake --build "$build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
echo "== $arch build took $((SECONDS - start)) s"
[ "$tests" -eq 1 ] || exit 0

cd "$build"
echo "== not run under $qemu (label \"scripts\"): each starts the clock's programs from a shell script, which"
echo "   the host runs for another processor only with binfmt_misc registered, and that would reconfigure it:"
ctest -N -L scripts | sed -n 's/^ *Test *#[0-9]*: /   /p'
start=$SECONDS
status=0
ctest --output-on-failure -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}" -LE scripts "$@" || status=$?
echo "== $arch suites under $qemu took $((SECONDS - start)) s"
exit $status
