#!/usr/bin/env python3
"""tools/check_includes.py over sources of the tree, with a stand-in for
include-what-you-use that gives each source the output the case sets: what
the check reports and its exit status. A source the tool couldn't check (it
doesn't compile with clang, the tool crashed or ended without its report on
it) is never taken for a clean one."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(ROOT, "tools", "check_includes.py")
SOURCE = "platform/clock.cpp"  # writes uint32_t, never std::vector

# include-what-you-use's answers, in its own words.
CLEAN = "\n(%s has correct #includes/fwd-decls)\n"
LACKING = ("%s should add these lines:\n#include <stdint.h>  // for uint32_t\n\n"
           "%s should remove these lines:\n\nThe full include-list for %s:\n---\n")
UNWRITTEN = ("%s should add these lines:\n#include <vector>  // for vector\n\n"
             "%s should remove these lines:\n\nThe full include-list for %s:\n---\n")
ERROR = "%s:3:10: fatal error: 'chrono' file not found\n"

# The stand-in: prints the case's output for the source it is given (after
# -c), then ends with the case's status or dies by a signal.
STAND_IN = r'''#!/usr/bin/env python3
import json, os, signal, sys
plan = json.loads(os.environ["CHECK_INCLUDES_PLAN"])
source = sys.argv[sys.argv.index("-c") + 1]
sys.stdout.write(plan["output"].replace("%s", source))
sys.stdout.flush()
if plan.get("signal"):
    os.kill(os.getpid(), signal.SIGSEGV)
sys.exit(plan.get("status", 3))
'''


class CheckIncludes(unittest.TestCase):

    def run_check(self, plan):
        """The check's exit status, standard output and error over SOURCE."""
        with tempfile.TemporaryDirectory() as folder:
            tool = os.path.join(folder, "include-what-you-use")
            with open(tool, "w", encoding="utf-8") as f:
                f.write(STAND_IN)
            os.chmod(tool, 0o755)
            build = os.path.join(folder, "build")
            os.mkdir(build)
            with open(os.path.join(build, "compile_commands.json"), "w", encoding="utf-8") as f:
                json.dump([{"directory": ROOT, "file": SOURCE,
                            "arguments": ["c++", "-std=c++17", "-I.", "-c", SOURCE]}], f)
            env = dict(os.environ, PATH=folder + os.pathsep + os.environ.get("PATH", ""),
                       CHECK_INCLUDES_PLAN=json.dumps(plan))
            run = subprocess.run([sys.executable, CHECK, "--build", build, os.path.join(ROOT, SOURCE)],
                                 capture_output=True, text=True, env=env, timeout=60)
            return run.returncode, run.stdout, run.stderr

    def test_a_source_the_tool_could_not_check_is_reported_and_fails_the_check(self):
        no_report = "include-what-you-use ended without its report on it"
        cases = [
            ("it does not compile with clang", {"output": ERROR, "status": 1}, "it does not compile with clang:"),
            ("the tool crashed after its report", {"output": CLEAN, "signal": True}, no_report + " (status -11)"),
            ("the tool crashed before it", {"output": "", "signal": True}, no_report + " (status -11)"),
            ("the tool ended without its report", {"output": "", "status": 0}, no_report + " (status 0)"),
            ("the report is on another file", {"output": CLEAN.replace("%s", "platform/clock.h")}, no_report),
        ]
        for name, plan, reason in cases:
            with self.subTest(name):
                status, out, err = self.run_check(plan)
                self.assertEqual(status, 1, err)
                self.assertEqual(out, "")
                self.assertIn(SOURCE + ": not checked, " + reason, err)
                self.assertIn("0 sources checked, 0 includes lacking, 1 sources not checked", err)

    def test_a_checked_source_fails_the_check_only_for_an_include_it_lacks(self):
        cases = [
            ("clean", CLEAN, 0, ""),
            ("lacking the header of a name it writes", LACKING, 1,
             SOURCE + ": #include <cstdint>  // for uint32_t\n"),
            ("lacking the header of a name it doesn't write", UNWRITTEN, 0, ""),
        ]
        for name, output, expected, report in cases:
            with self.subTest(name):
                status, out, err = self.run_check({"output": output})
                self.assertEqual(status, expected, err)
                self.assertEqual(out, report)
                self.assertNotIn("not checked", err)
                self.assertIn("1 sources checked, %d includes lacking\n" % len(report.splitlines()), err)


if __name__ == "__main__":
    unittest.main()
