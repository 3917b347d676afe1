#!/bin/sh
# Installs the Debian packages the program needs (only those missing), builds it,
# then either starts the program ("run") or runs every test ("test"); "bench" builds the benchmark
# in its own folder and runs it instead (tools/bench.sh).
# "sanitize" builds and runs every test with the address and undefined-behaviour sanitizers;
# "windows-check" compiles the program's sources for Windows, syntax only (the cross compiler's
# package is installed for it alone);
# "fuzz [seconds]" builds the fuzz targets, runs each for the given time (default 60 s) and ends with
# a table of the inputs each one ran, per second.
set -eu
cd "$(dirname "$0")/.."
what="${1:-run}"

# Installs the packages of the given lists that are missing.
install_packages() {
  missing=""
  for p in $(cat "$@" | grep -v '^#'); do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
  done
  if [ -n "$missing" ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y $missing
  fi
}

if [ "$what" = windows-check ]; then
  # The Windows cross compiler is needed by this check only (tools/packages-windows.txt).
  install_packages tools/packages.txt tools/packages-windows.txt
else
  install_packages tools/packages.txt
fi
[ "$what" = bench ] && exec sh tools/bench.sh

# Builds a folder of its own (sanitizer and fuzzing builds), starting its moc files over once when
# an older folder fails to build.
build_folder() {
  folder="$1"
  shift
  cmake -S . -B "$folder" -G Ninja "$@"
  if ! cmake --build "$folder" --target "$TARGETS"; then
    echo "Build failed; clearing the generated moc files and building once more." >&2
    rm -rf "$folder"/*/*_autogen "$folder"/*/*/*_autogen
    cmake -S . -B "$folder" -G Ninja "$@"
    cmake --build "$folder" --target "$TARGETS"
  fi
}

case "$what" in
  windows-check)
    # Every program source a Windows build compiles (*_win.cpp in, *_posix.cpp out), compiled for
    # Windows by MinGW-w64 with -fsyntax-only against Qt 5.15's headers and the generated headers
    # of the Linux build (tools/windows-check.py). Nothing is linked or run.
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
    cmake --build build --target $(python3 tools/windows-check.py --autogen-targets . build)
    exec python3 tools/windows-check.py . build
    ;;
  sanitize)
    # The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer. Leaks are
    # reported, except those of Qt's offscreen platform plugin (tools/lsan-qt-offscreen.supp).
    # The build itself runs a program of the project (the picture drawing) under them as well.
    export ASAN_OPTIONS="detect_leaks=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan-qt-offscreen.supp:print_suppressions=0"
    TARGETS=all
    build_folder build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
      -DSIVEN_SANITIZE=ON
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
    exit $?
    ;;
  fuzz)
    # The fuzz targets of tests/fuzz with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
    # (clang); each runs for the given seconds on a copy of its seed corpus. Crash inputs are kept
    # in build-fuzz/crashes, each target's output in build-fuzz/logs.
    seconds="${2:-60}"
    # Leaks are the sanitizer suite's business; here they would stop a run at the first cached object.
    # An allocation's own stack is kept 2 frames deep (the fault's own stack stays whole): the
    # bookkeeping of deeper ones is a good part of the answers and configuration targets' time.
    # A report's "allocated by" lines are short: rerun its input with a larger value for more.
    export ASAN_OPTIONS="detect_leaks=0:malloc_context_size=2"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    export QT_QPA_PLATFORM=offscreen TOOL_SYSTEM_PORTS=0
    TARGETS=siven_fuzz
    build_folder build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DSIVEN_FUZZ=ON
    mkdir -p build-fuzz/crashes build-fuzz/logs
    failed=""
    summary=""
    for seeds in tests/fuzz/corpus/*/; do
      name=$(basename "$seeds")
      corpus="build-fuzz/corpus/$name"
      log="build-fuzz/logs/$name.log"
      mkdir -p "$corpus"
      cp "$seeds"* "$corpus/"
      echo "== fuzz_$name: $seconds s"
      # libFuzzer's own leak check is off as well (see above): it would run every input that keeps
      # an object for later a second time.
      { "./build-fuzz/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=120 -rss_limit_mb=4096 \
          -detect_leaks=0 -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/$name-" "$corpus" 2>&1
        echo $? > "$log.rc"
      } | tee "$log"
      result=ok
      if [ "$(cat "$log.rc")" != 0 ]; then
        failed="$failed fuzz_$name"
        result=FAILED
      fi
      runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
      rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
      summary="$summary$(printf '%-18s %10s %10s  %s' "fuzz_$name" "${runs:-?}" "${rate:-?}" "$result")
"
    done
    echo "== Executions in $seconds s"
    printf '%-18s %10s %10s\n' target inputs "per second"
    printf '%s' "$summary"
    if [ -n "$failed" ]; then
      echo "Fuzz targets that failed:$failed (inputs in build-fuzz/crashes)" >&2
      exit 1
    fi
    exit 0
    ;;
esac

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
    echo "usage: $0 run|test|bench|sanitize|fuzz [seconds]|windows-check" >&2
    exit 2
    ;;
esac
