#!/bin/sh
# Installs the Debian packages the program needs (only those missing), builds it,
# then either starts the program ("run") or runs every test ("test"); "bench" builds the benchmark
# in its own folder and runs it instead (tools/bench.sh).
set -eu
cd "$(dirname "$0")/.."
what="${1:-run}"

pkgs=$(grep -v '^#' tools/packages.txt | tr '\n' ' ')
missing=""
for p in $pkgs; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y $missing
fi
[ "$what" = bench ] && exec sh tools/bench.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
if ! cmake --build build; then
  # An older build folder can keep a stale moc cache after new sources arrive; start those over once.
  echo "Build failed; clearing the generated moc files and building once more." >&2
  rm -rf build/*/*_autogen build/*/*/*_autogen
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build
fi

case "$what" in
  run)
    exec ./build/app/siven-kamro-tool
    ;;
  test)
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"
    ;;
  *)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac
