#!/usr/bin/env python3
"""Lists the test functions the last CTest run of a build skipped, by reason.

A QtTest function that calls QSKIP counts as passed in CTest's summary;
this reads the run's log (Testing/Temporary/LastTest.log) and names every
skip with its reason, so that a test left out on this machine is seen.
A test program whose every function skipped is shown by CTest itself as
"Skipped" (the tests' SKIP_REGULAR_EXPRESSION).

Usage: scripts/test-skips.py <build folder> [--summary]
       scripts/test-skips.py --self-test
--summary prints one line: "<n> skipped in <m> tests", or nothing.
"""

import pathlib
import re
import sys

TEST_START = re.compile(r"^\d+/\d+ Test: (.+)$")
SKIP = re.compile(r"^SKIP   : \S+?\((?:[^()]|\([^()]*\))*\) (.*)$")


def read_skips(log_text):
    """{reason: [test names]} for every skipped function, in log order."""
    skips = {}
    test = None
    for line in log_text.splitlines():
        start = TEST_START.match(line)
        if start:
            test = start.group(1)
            continue
        skip = SKIP.match(line)
        if skip and test:
            skips.setdefault(skip.group(1).strip(), []).append(test)
    return skips


PLANTED_LOG = """\
1/3 Testing: app/one
1/3 Test: app/one
SKIP   : TestOne::initTestCase() needs a real screen (run under Xvfb)
   Loc: [tests/app/tst_one.cpp(12)]
PASS   : TestOne::cleanupTestCase()
2/3 Test: app/two
PASS   : TestTwo::first()
SKIP   : TestTwo::rows(a (b) row) The tz database (tzdata) is not installed.
SKIP   : TestTwo::rows(plain) The tz database (tzdata) is not installed.
3/3 Test: app/three
SKIP   : TestThree::shot() needs a real screen (run under Xvfb)
"""


def self_test():
    skips = read_skips(PLANTED_LOG)
    expected = {
        "needs a real screen (run under Xvfb)": ["app/one", "app/three"],
        "The tz database (tzdata) is not installed.": ["app/two", "app/two"],
    }
    if skips != expected:
        print(f"self-test: read {skips}, expected {expected}", file=sys.stderr)
        return 1
    print("self-test: every planted skip is named with its reason")
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    log = pathlib.Path(argv[1]) / "Testing" / "Temporary" / "LastTest.log"
    if not log.is_file():
        return 0
    skips = read_skips(log.read_text(encoding="utf-8", errors="replace"))
    functions = sum(len(tests) for tests in skips.values())
    tests = {test for names in skips.values() for test in names}
    if "--summary" in argv[2:]:
        if functions:
            print(f"{functions} skipped in {len(tests)} tests")
        return 0
    if not functions:
        return 0
    print(f"\n--- Skipped: {functions} test functions in {len(tests)} tests, by reason")
    for reason, names in sorted(skips.items(), key=lambda item: (-len(item[1]), item[0])):
        distinct = sorted(set(names))
        shown = ", ".join(distinct[:3]) + (f" and {len(distinct) - 3} more" if len(distinct) > 3 else "")
        print(f"{len(names):5d}  {reason}\n       in {shown}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
