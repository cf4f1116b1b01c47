#!/usr/bin/env python3
"""Finds the includes that the tree's files lack: a file includes the header
of every name it writes (standard, Qt and project headers) rather than
counting on another header to bring it in. Runs include-what-you-use (package
iwyu) over every source that the builds compile, from their
compile_commands.json, and over the tree's headers that they include. The
builds are the test build (`build`, g++) and the fuzz build (`build-fuzz`,
clang), which alone compiles the fuzzers: configure both first; neither
needs to be built.

    tools/check_includes.py [-j JOBS] [--build FOLDER]... [FILE...]

Reports each include a file lacks, with the names it is for, and exits 1
when there is one (or when a source could not be checked). Only additions
are reported, and only for a name the file writes itself: a header used only
through another name (a record's field type, a type a function returns) is
left to the header that names it. A namespace names no header, nor does
Qt's namespace Qt::, which every Qt header brings; a loop over a braced list
counts as naming <initializer_list>. A C library header is given in its C++
form (<cstdint>, not <stdint.h>), but for <signal.h>, whose POSIX part
<csignal> doesn't promise. Where include-what-you-use names the wrong header
(a library's internal one), tools/iwyu_mappings.imp gives the right one.

include-what-you-use parses with clang, which knows no execution character
set but UTF-8: the code page 950 literals are read as UTF-8 here, which
changes no name."""
import argparse
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MAPPINGS = os.path.join(ROOT, "tools", "iwyu_mappings.imp")

# The C library headers the tree includes in their C++ form.
CXX_FORMS = {
    name + ".h": "c" + name
    for name in ("assert", "ctype", "errno", "float", "inttypes", "limits", "locale", "math", "setjmp",
                 "stdarg", "stddef", "stdint", "stdio", "stdlib", "string", "time", "uchar", "wchar", "wctype")
}

# Qt's namespace (Qt::) comes with every Qt header, and its module headers
# bring in a whole module: neither is the header of a name.
QT_WHOLE = {"<Qt>", "<QtCore>", "<QtGui>", "<QtWidgets>", "<QtMultimedia>", "<QtNetwork>"}

ADD_HEADING = re.compile(r"^(.*) should add these lines:$")
CORRECT_LINE = re.compile(r"^\((.*) has correct #includes/fwd-decls\)$")
INCLUDE_LINE = re.compile(r"^#include ([<\"][^>\"]+[>\"])\s*(?://\s*for (.*))?$")
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")


def compile_commands(builds):
    """The command of each source of the tree, the first build's where several
    compile it; generated sources (inside a build folder) are left out."""
    commands = {}
    build_dirs = [os.path.realpath(b) for b in builds]
    for build in build_dirs:
        with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
            for entry in json.load(f):
                path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
                if not path.startswith(ROOT + os.sep):
                    continue
                if any(path.startswith(b + os.sep) for b in build_dirs):
                    continue
                commands.setdefault(path, entry)
    return commands


def iwyu_arguments(entry):
    args = entry["arguments"][1:] if "arguments" in entry else shlex.split(entry["command"])[1:]
    return [a for a in args if not a.startswith("-fexec-charset")]


def library_mappings(iwyu):
    """Qt's mapping file that comes with include-what-you-use, if there."""
    share = os.path.join(os.path.dirname(os.path.dirname(os.path.realpath(iwyu))), "share", "include-what-you-use")
    qt = os.path.join(share, "qt5_11.imp")
    return [qt] if os.path.exists(qt) else []


def code_text(path):
    """The file without its comments, literals and include lines, where names
    are written."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = re.sub(r"(?m)^\s*#\s*include\b.*$", " ", f.read())
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                         re.S)
    return pattern.sub(" ", text)


def written_names(text):
    """The names the text writes, but for a namespace (a lower-case name
    written only before ::, or after the word namespace): include-what-you-use
    gives a namespace to the first header that opens it."""
    names = set()
    for match in IDENTIFIER.finditer(text):
        name = match.group(0)
        if name[0].islower():
            before = text[max(0, match.start() - 200):match.start()]
            if (re.match(r"\s*::", text[match.end():]) or re.search(r"\bnamespace\s+$", before)
                    or re.search(r"\bnamespace\s+\w+\s*=[\w:\s]*$", before)):
                continue
        names.add(name)
    return names


def named(names, header, text):
    if header == "<initializer_list>":
        return True
    written = written_names(text)
    for name in names:
        name = re.sub(r"\s*\(ptr only\)$", "", name.strip())
        if "<" in name:  # a template's member: its template is named too
            continue
        last = name.split("::")[-1]
        if last.startswith("operator") or not IDENTIFIER.fullmatch(last):
            continue
        if last in written:
            return True
    return False


def lacking(output):
    """(file, header, names) of every addition include-what-you-use asks for."""
    found = []
    current = None
    for line in output.splitlines():
        heading = ADD_HEADING.match(line)
        if heading:
            current = heading.group(1)
            continue
        if current is None:
            continue
        if not line.strip():
            current = None
            continue
        include = INCLUDE_LINE.match(line.strip())
        if include:
            names = include.group(2).split(", ") if include.group(2) else []
            found.append((current, include.group(1), names))
    return found


def reported_on(output, directory, path):
    """Whether include-what-you-use's output ends its report on the source:
    what it lacks, or that it lacks nothing."""
    for line in output.splitlines():
        heading = ADD_HEADING.match(line) or CORRECT_LINE.match(line)
        if heading and os.path.realpath(os.path.join(directory, heading.group(1))) == path:
            return True
    return False


def check(iwyu, mappings, build_dirs, path, entry):
    # The tree's headers too: a header without a source of its own is checked
    # wherever it is included.
    command = [iwyu] + iwyu_arguments(entry) + ["-Xiwyu", "--max_line_length=10000",
                                                "-Xiwyu", "--check_also=" + os.path.join(ROOT, "*.h")]
    for mapping in mappings:
        command += ["-Xiwyu", "--mapping_file=" + mapping]
    run = subprocess.run(command, cwd=entry["directory"], capture_output=True, text=True, errors="replace")
    output = run.stdout + run.stderr
    errors = [line for line in output.splitlines() if ": error:" in line or ": fatal error:" in line]
    if errors:
        return path, None, ["it does not compile with clang:"] + errors
    # A run that crashed (an assertion of the tool's, a signal) says nothing
    # of the source: that is no sign of a clean file.
    if run.returncode < 0 or not reported_on(output, entry["directory"], path):
        return path, None, ["include-what-you-use ended without its report on it (status %d):" % run.returncode] + \
            output.splitlines()[-4:]
    reports = []
    for file, header, names in lacking(output):
        file = os.path.realpath(os.path.join(entry["directory"], file))
        if not file.startswith(ROOT + os.sep) or any(file.startswith(b + os.sep) for b in build_dirs):
            continue
        header = "<" + CXX_FORMS[header[1:-1]] + ">" if header[1:-1] in CXX_FORMS else header
        if header not in QT_WHOLE and named(names, header, code_text(file)):
            reports.append((file, header, names))
    return path, reports, []


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("-j", "--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--build", action="append",
                        help="a build folder with compile_commands.json (default: build and build-fuzz)")
    parser.add_argument("files", nargs="*", help="only these sources (default: every one)")
    options = parser.parse_args()

    iwyu = shutil.which("include-what-you-use")
    if not iwyu:
        sys.exit("include-what-you-use is missing: install the package iwyu")
    builds = options.build or ["build", "build-fuzz"]
    builds = [b if os.path.isabs(b) else os.path.join(ROOT, b) for b in builds]
    missing = [b for b in builds if not os.path.exists(os.path.join(b, "compile_commands.json"))]
    if missing:
        sys.exit("no compile_commands.json in " + ", ".join(missing) + ": configure the build first (README)")
    commands = compile_commands(builds)
    if options.files:
        wanted = {os.path.realpath(f) for f in options.files}
        unknown = wanted - commands.keys()
        if unknown:
            sys.exit("no build compiles " + ", ".join(sorted(os.path.relpath(f, ROOT) for f in unknown)))
        commands = {p: e for p, e in commands.items() if p in wanted}
    mappings = library_mappings(iwyu) + [MAPPINGS]

    reported = {}
    unchecked = 0
    with ThreadPoolExecutor(options.jobs) as pool:
        build_dirs = [os.path.realpath(b) for b in builds]
        jobs = [pool.submit(check, iwyu, mappings, build_dirs, p, e) for p, e in sorted(commands.items())]
        for job in jobs:
            path, reports, errors = job.result()
            if errors:
                unchecked += 1
                print(os.path.relpath(path, ROOT) + ": not checked, " + errors[0], file=sys.stderr)
                for line in errors[1:6]:
                    print("    " + line, file=sys.stderr)
                continue
            for file, header, names in reports:
                line = "%s: #include %s  // for %s" % (os.path.relpath(file, ROOT), header, ", ".join(names))
                if line not in reported:
                    reported[line] = True
                    print(line, flush=True)
    print("%d sources checked, %d includes lacking%s" %
          (len(commands) - unchecked, len(reported), ", %d sources not checked" % unchecked if unchecked else ""),
          file=sys.stderr)
    return 1 if reported or unchecked else 0


if __name__ == "__main__":
    sys.exit(main())
