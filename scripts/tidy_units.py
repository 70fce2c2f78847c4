#!/usr/bin/env python3
"""Runs clang-tidy over the sources of one compile-command database, several sources at a time.

Nearly all of clang-tidy's time on a source of the window goes to matching its checks against
the Qt headers the source includes (a source holding only `#include <QString>` takes five
seconds, one of the window's pages no longer than its includes alone), and every source goes
through them again. So the sources that share one command line are checked together, as one
unit that includes them one after another, and the headers are read and matched once per
unit. Sources that cannot stand in one unit (two of them give one name to different things
in their unnamed namespaces) show compile errors there: such a unit is split in two and each
half checked on its own, down to single sources, whose errors are then real and reported.

    tidy_units.py CLANG_TIDY CONFIG DATABASE_DIR PATTERN JOBS

CONFIG is the .clang-tidy file: a unit lies outside the source tree, where clang-tidy would
find none.
"""
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading

# Diagnostics in the sources themselves, now that they are included rather than the main
# file, and in the project's headers, as .clang-tidy's HeaderFilterRegex has it for headers.
UNIT_HEADER_FILTER = r"/(core|settings|ui|bench|fuzz)/[^/]*\.(h|cpp)$|/ui/[a-z]+/[^/]*\.(h|cpp)$"
COMPILE_ERROR = "[clang-diagnostic-error]"
# Below this many sources a unit gains less than it may lose to a split.
SMALLEST_UNIT = 4


def main():
    tidy, config, database = sys.argv[1], "--config-file=" + sys.argv[2], sys.argv[3]
    pattern, jobs = re.compile(sys.argv[4]), int(sys.argv[5])
    entries = [e for e in json.load(open(os.path.join(database, "compile_commands.json")))
               if pattern.search(e["file"])]
    # Sources of one target whose command lines differ only in the source and the object
    # file: the sources of two programs would clash at least in their main().
    groups = {}
    for entry in entries:
        target = re.search(r" -o (\S*/)?CMakeFiles/([^/ ]+)\.dir/", entry["command"])
        key = (entry["directory"], target.group(2) if target else entry["file"],
               re.sub(r" -o \S+", "", entry["command"]).replace(entry["file"], "\0"))
        groups.setdefault(key, []).append(entry)
    work = tempfile.mkdtemp(prefix="tarvola-tidy.")
    lock = threading.Lock()
    outputs = []

    def run_one(entry):
        done = subprocess.run([tidy, "-quiet", config, "-p", database, entry["file"]],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        return done.stdout, done.returncode

    def run_unit(members):
        folder = tempfile.mkdtemp(dir=work)
        unit = os.path.join(folder, "unit.cpp")
        with open(unit, "w") as f:
            for entry in members:
                f.write('#include "%s"  // NOLINT(bugprone-suspicious-include)\n' % entry["file"])
        first = members[0]
        command = re.sub(r" -o \S+", " -o unit.o", first["command"]).replace(first["file"], unit)
        with open(os.path.join(folder, "compile_commands.json"), "w") as f:
            json.dump([{"directory": first["directory"], "command": command, "file": unit}], f)
        done = subprocess.run([tidy, "-quiet", config, "-p", folder,
                               "-header-filter=" + UNIT_HEADER_FILTER, unit], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        return done.stdout, done.returncode

    def check(members):
        """Checks the sources as one unit; returns the halves to check again if they clash."""
        if len(members) == 1:
            out, rc = run_one(members[0])
            with lock:
                outputs.append((members[0]["file"], out, rc))
            return []
        out, rc = run_unit(members)
        if COMPILE_ERROR in out:
            half = len(members) // 2
            return [members[:half], members[half:]]
        with lock:
            outputs.append((members[0]["file"], out, rc))
        return []

    # Each group in as many units as there are jobs, so that the cores share the work, but
    # none smaller than SMALLEST_UNIT sources.
    units = []
    for members in groups.values():
        members.sort(key=lambda e: e["file"])
        count = max(1, min(jobs, len(members) // SMALLEST_UNIT))
        size = -(-len(members) // count)
        units += [members[i:i + size] for i in range(0, len(members), size)]

    status = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        pending = {pool.submit(check, u) for u in units}
        while pending:
            finished, pending = concurrent.futures.wait(
                pending, return_when=concurrent.futures.FIRST_COMPLETED)
            for future in finished:
                pending |= {pool.submit(check, half) for half in future.result()}
    shutil.rmtree(work, ignore_errors=True)
    for _, out, rc in sorted(outputs):
        sys.stdout.write(out)
        if rc != 0:
            status = 1
    print("clang-tidy sources: %d, in %d runs" % (len(entries), len(outputs)), file=sys.stderr)
    return status


if __name__ == "__main__":
    sys.exit(main())
