#!/usr/bin/env bash
# Runs every fuzz target for a bounded time: fuzz/run.sh BUILD_DIR SECONDS
#
# BUILD_DIR is a build of the fuzz preset (e.g. build/fuzz). Each target starts from a copy of
# its seed corpus in BUILD_DIR/fuzz-corpus/NAME, which keeps what earlier runs found; the seeds
# in the source tree are only read. A crashing, failing or hanging input is written to
# BUILD_DIR/fuzz-findings/NAME/ and makes the script exit non-zero, after all targets have run.
set -uo pipefail

if [ $# -ne 2 ] || ! [[ $2 =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
build=$(cd "$1" && pwd) || exit 2
seconds=$2
seeds=$(cd "$(dirname "$0")" && pwd)/corpus

# One input finishes in milliseconds (the friction-loss iteration is bounded); one that takes
# this many seconds is reported as a hang.
timeout=10

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The leaks of system libraries that every sanitizer run here leaves out; options given in
# LSAN_OPTIONS come after, so they win.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/.." && pwd)/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

names=(leer_numero calcular linea_archivo)
for name in "${names[@]}"; do
  if [ ! -x "$build/fuzz/${name}_fuzz" ]; then
    echo "$build/fuzz/${name}_fuzz is missing: build the fuzz preset first" >&2
    exit 2
  fi
done

# The targets run side by side, sharing the machine's cores for the whole time, in a third of
# the wall time they would take in turn. Each one's output is kept and shown whole, in turn,
# once all are done.
pids=()
for name in "${names[@]}"; do
  corpus=$build/fuzz-corpus/$name
  findings=$build/fuzz-findings/$name
  mkdir -p "$corpus" "$findings"
  cp "$seeds/$name"/* "$corpus"/
  "$build/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout="$timeout" \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" >"$build/fuzz-$name.log" 2>&1 &
  pids+=($!)
done

failed=()
for i in "${!names[@]}"; do
  name=${names[i]}
  estado=0
  wait "${pids[i]}" || estado=$?
  echo "== $name: ${seconds}s"
  cat "$build/fuzz-$name.log"
  [ $estado -eq 0 ] || failed+=("$name")
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "Findings in: ${failed[*]} (inputs under $build/fuzz-findings/)" >&2
  exit 1
fi
echo "No findings."
