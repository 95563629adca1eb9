#!/usr/bin/env bash
# The test command's second start, on suites of fake tests: only a GoogleTest
# program that printed no GoogleTest line (wine did not start it), or a test
# that timed out, runs once more, and it is named; an assertion failure or a
# failed build never runs again and fails the suite.
#
#   second_start_test.sh TENSILO_SCRIPT WORK_DIR
set -euo pipefail

SCRIPT=$1
WORK=$2
# shellcheck source=/dev/null
source "$SCRIPT"          # defines the functions, runs nothing
set +e

failures=0
fail() { printf 'FAIL [%s]: %s\n' "$CASE" "$*"; failures=$((failures + 1)); }

# A fake test: counts its starts, then behaves as its kind says.
#   pass        prints GoogleTest's lines, passes
#   assert      prints GoogleTest's lines, fails
#   unstarted1  prints wine's start failure the first time, then passes
#   unstarted   prints wine's start failure every time
#   silent      prints nothing, fails every time
#   build       prints a build's error, fails (not a GoogleTest program)
#   hang1       prints GoogleTest's start, hangs past its timeout the first
#               time, then passes
#   hang        prints GoogleTest's start and hangs every time
write_fake() {
    cat >"$WORK/fake.sh" <<'FAKE'
#!/bin/sh
runs="$1"; kind="$2"; name="$3"
echo x >>"$runs"
n=$(wc -l <"$runs")
case "$kind" in
    pass)       printf '[==========] Running 1 test\n[ RUN      ] %s\n[       OK ] %s\n' "$name" "$name" ;;
    assert)     printf '[==========] Running 1 test\n[ RUN      ] %s\nx < y & "q"\n[  FAILED  ] %s\n' "$name" "$name"; exit 1 ;;
    unstarted1) if [ "$n" = 1 ]; then echo 'wine: ShellExecuteEx failed: File not found.' >&2; exit 1; fi
                printf '[ RUN      ] %s\n[       OK ] %s\n' "$name" "$name" ;;
    unstarted)  echo 'wine: ShellExecuteEx failed: File not found.' >&2; exit 1 ;;
    silent)     exit 3 ;;
    build)      echo 'CMake Error: no compiler'; exit 1 ;;
    hang1)      printf '[==========] Running 1 test\n[ RUN      ] %s\n' "$name"
                if [ "$n" = 1 ]; then exec sleep 60; fi
                printf '[       OK ] %s\n' "$name" ;;
    hang)       printf '[==========] Running 1 test\n[ RUN      ] %s\n' "$name"; exec sleep 60 ;;
esac
FAKE
    chmod +x "$WORK/fake.sh"
}

# make_suite "name|kind" ...: a ctest project of those tests in $WORK/suite.
make_suite() {
    local dir=$WORK/suite entry name kind i=0
    rm -rf "$dir"
    mkdir -p "$dir/runs"
    {
        echo 'cmake_minimum_required(VERSION 3.19)'
        echo 'project(FakeSuite NONE)'
        echo 'enable_testing()'
        for entry in "$@"; do
            name=${entry%|*}
            kind=${entry##*|}
            i=$((i + 1))
            printf 'add_test(NAME [=[%s]=] COMMAND "%s" "%s/runs/%d" %s [=[%s]=])\n' \
                   "$name" "$WORK/fake.sh" "$dir" "$i" "$kind" "$name"
            [ "$kind" = build ] || printf 'set_tests_properties([=[%s]=] PROPERTIES LABELS googletest)\n' "$name"
            case "$kind" in hang*) printf 'set_tests_properties([=[%s]=] PROPERTIES TIMEOUT 2)\n' "$name" ;; esac
        done
    } >"$dir/CMakeLists.txt"
    cmake -S "$dir" -B "$dir/build" >/dev/null
}

# starts N: how often the Nth test of the suite started.
starts() { local f=$WORK/suite/runs/$1; if [ -f "$f" ]; then wc -l <"$f" | tr -d ' '; else echo 0; fi; }

# The summary reads the log of the suite in $WORK/suite/build.
arch_build_dir() { echo "$WORK/suite/build"; }

# check CASE pass|fail "starts of each test" "second-start lines, ;-joined" entry...
# The summary must name every second start, after ctest's own summary.
check() {
    CASE=$1
    local want=$2 want_starts=$3 want_lines=$4 rc got got_starts i lines summary
    shift 4
    make_suite "$@"
    run_suite "$WORK/suite/build" >"$WORK/suite/build/ctest.log" 2>&1
    rc=$?
    got=pass
    [ "$rc" = 0 ] || got=fail
    [ "$got" = "$want" ] || fail "the suite would $got (exit status $rc), expected to $want"
    got_starts=
    for ((i = 1; i <= $#; i++)); do got_starts+="${got_starts:+ }$(starts "$i")"; done
    [ "$got_starts" = "$want_starts" ] || fail "starts '$got_starts', expected '$want_starts'"
    summary=$(print_test_summary x86)
    lines=$(grep '^tensilo: second start: ' <<<"$summary" | sed 's/^tensilo: second start: //' \
            | paste -sd';' -)
    [ "$lines" = "$want_lines" ] || fail "summary names second starts '$lines', expected '$want_lines'"
    grep -q 'tests passed' <<<"$summary" || fail "summary without ctest's"
    [ "$got" = "$want" ] && [ "$got_starts" = "$want_starts" ] && [ "$lines" = "$want_lines" ] \
        || sed 's/^/    | /' "$WORK/suite/build/ctest.log"
}

mkdir -p "$WORK"
write_fake

check "all pass" pass "1 1" "" \
    "S.A|pass" "S.B|pass"
check "an assertion fails: no second start" fail "1 1" "" \
    "S.A|pass" "S.B|assert"
check "wine did not start one, then did" pass "1 2" "S.B passed" \
    "S.A|pass" "S.B|unstarted1"
check "wine never starts one" fail "2" "S.A FAILED" \
    "S.A|unstarted"
check "a program that prints nothing counts as not started" fail "2" "S.A FAILED" \
    "S.A|silent"
check "a build without GoogleTest output is not started again" fail "1 1" "" \
    "Consumer.Build|build" "S.A|pass"
check "not started and an assertion: only the first again, and the suite fails" fail "2 1" "S.A passed" \
    "S.A|unstarted1" "S.B|assert"
check "names are matched exactly, not as patterns" pass "2 1 1" \
    "P/T.X/0  # GetParam() = (a)+[b] passed" \
    "P/T.X/0  # GetParam() = (a)+[b]|unstarted1" "P/TxX/0  # GetParam() = a+b|pass" "P/T.X/0|pass"
check "a test that timed out starts once more and is named" pass "1 2" \
    "S.B passed (it had timed out)" \
    "S.A|pass" "S.B|hang1"
check "a test that times out again fails the suite" fail "2 1" "S.A FAILED (it had timed out)" \
    "S.A|hang" "S.B|pass"

[ "$failures" = 0 ] && echo "second start: all cases pass"
[ "$failures" = 0 ]
