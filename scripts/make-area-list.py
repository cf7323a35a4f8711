#!/usr/bin/env python3
"""Generates data/PARLAVO.NUM, the area names of German numbers, from the
Federal Network Agency's list of local network codes (CSV lines code;name).

The lookup takes the first line whose prefix begins a number, so a code must
come before every shorter code it extends (02129 Haan before 0212 Solingen).
Sorting each code with a terminator above the digits does that and keeps the
file in readable numeric order.

usage: scripts/make-area-list.py CODES.csv data/PARLAVO.NUM
"""

import sys


def read_codes(path):
    codes = {}
    with open(path, encoding="utf-8") as source:
        for number, raw in enumerate(source, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            code, sep, name = line.partition(";")
            code, name = code.strip(), name.strip()
            if not sep or not code.isdigit() or not code.startswith("0") or not name:
                sys.exit(f"{path}:{number}: expected 0CODE;NAME, got {line!r}")
            if ":" in code or "\n" in name:
                sys.exit(f"{path}:{number}: invalid characters in {line!r}")
            if codes.setdefault(code, name) != name:
                sys.exit(f"{path}:{number}: code {code} listed twice with different names")
    return codes


def area_lines(codes):
    # '~' sorts after every digit, so "02129~" comes before "0212~".
    return [f"{code}:{codes[code]}\n" for code in sorted(codes, key=lambda code: code + "~")]


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    codes = read_codes(argv[1])
    with open(argv[2], "w", encoding="utf-8", newline="\n") as target:
        target.writelines(area_lines(codes))
    print(f"{argv[2]}: {len(codes)} area codes")


if __name__ == "__main__":
    main(sys.argv)
