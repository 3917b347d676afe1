#!/bin/sh
# Benchmark (tools/build.sh bench): builds the program and the bench in Release in build-bench/, then
# prints the idle cost, the start-up and the HEX reader, each beside its yardstick. Not part of CI.
# Runs on an X server of its own (Xvfb), whose root window it paints to see windows appear.
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DSIVEN_BENCH=ON
cmake --build build-bench --target siven-kamro-tool siven-bench siven-bench-bare
bench="./build-bench/tests/bench/siven-bench --app $(pwd)/build-bench/app/siven-kamro-tool"
bench="$bench --bare $(pwd)/build-bench/tests/bench/siven-bench-bare $*"
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" $bench
