#!/usr/bin/env python3
"""One version and one release date everywhere: the top entry of debian/changelog, as dpkg
reads it, against what the program and its installed files show (--version, both manual
pages, the AppStream release) and the version the build was configured with.

    python3 tests/desktop/version_test.py CHANGELOG PROGRAM STAGE APP_ID CMAKE_VERSION
"""

import email.utils
import gzip
import re
import subprocess
import sys

changelog, program, stage, app_id, cmake_version = sys.argv[1:6]


def parsed(field):
    return subprocess.run(["dpkg-parsechangelog", "-l", changelog, "-S", field], check=True,
                          capture_output=True, text=True).stdout.strip()


# The program's version is the package's without an epoch or a Debian revision.
version = re.sub(r"^[0-9]+:", "", parsed("Version"))
if "-" in version:
    version = version.rsplit("-", 1)[0]
date = email.utils.parsedate_to_datetime(parsed("Date"))
MONTHS = {
    "en": ["January", "February", "March", "April", "May", "June", "July", "August",
           "September", "October", "November", "December"],
    "ru": ["Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август",
           "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"],
}
failures = []


def check(where, shown, wanted):
    if shown != wanted:
        failures.append(f"{where} shows {shown!r}, the changelog {wanted!r}")


check("the build's project version", cmake_version, version)
shown = subprocess.run([program, "--version"], capture_output=True, text=True).stdout
check("--version", shown, f"Tarvola {version}\n")
for language, folder in (("en", "man1"), ("ru", "ru/man1")):
    with gzip.open(f"{stage}/share/man/{folder}/Tarvola.1.gz", "rt", encoding="utf-8") as page:
        title = re.findall(r'"([^"]*)"', page.readline())
    check(f"the {language} manual page's version", title[1], f"Tarvola {version}")
    check(f"the {language} manual page's date", title[0],
          f"{MONTHS[language][date.month - 1]} {date.year}")
with open(f"{stage}/share/metainfo/{app_id}.metainfo.xml", encoding="utf-8") as metainfo:
    release = re.search(r'<release version="([^"]*)" date="([^"]*)"', metainfo.read())
check("the AppStream release", release and release.groups(),
      (version, date.strftime("%Y-%m-%d")))

if failures:
    print("FAIL:\n" + "\n".join(failures), file=sys.stderr)
    sys.exit(1)
print(f"PASS: {version} of {date:%Y-%m-%d} everywhere")
