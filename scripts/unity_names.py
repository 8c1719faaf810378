#!/usr/bin/env python3
"""Lists what keeps the files of a library from being compiled as one unit.

The libraries of src/ compile their files a few at a time, each batch as one
translation unit (CMake's unity build, ZORVAL_LIB_BATCH). The names a file
keeps to itself then meet the other files' of its batch. Two entities of one
name fail to compile, but a function of the same name with other parameters in
another file is only one more overload: a call may silently pick it. So no
name of internal linkage (a static function or variable, anything in an
unnamed namespace) may be defined in two files of one library or share its
name with a function of external linkage of the program, and no file of
src/ may have a `using namespace` or a `#define` at file scope.

Usage: scripts/unity_names.py [BUILD_DIR]

BUILD_DIR is a built debug tree (default build/debug): its objects carry the
source file of every symbol, whether or not they were compiled in batches.
The names come from the objects, which hold every function of internal
linkage the file uses (an unused one is a warning of its own); types and
constants seldom leave a symbol, but two of one name in a batch fail to
compile, and a build with ZORVAL_LIB_BATCH=0 puts every pair of a library's
files into one unit. A file that a batched library compiles alone (SKIP_UNITY_BUILD_INCLUSION)
meets no other and is left out. Prints one line a clash and exits 1 if there
is any, else prints nothing and exits 0.
"""

import os
import re
import subprocess
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ANON = "(anonymous namespace)"


def strip_templates(text):
    """Removes every <...> with what it holds (operators are kept whole)."""
    out, depth, i = [], 0, 0
    while i < len(text):
        if text.startswith("operator", i):
            # operator<, operator<<, operator<=> ... are names, not brackets.
            m = re.match(r"operator\s*(<=>|<<=|>>=|<<|>>|<=|>=|<|>|->\*|->|\(\)|\[\]|[^\s(]+)", text[i:])
            if m and depth == 0:
                out.append(m.group(0))
            i += len(m.group(0)) if m else len("operator")
            continue
        c = text[i]
        if c == "<":
            depth += 1
        elif c == ">" and depth > 0:
            depth -= 1
        elif depth == 0:
            out.append(c)
        i += 1
    return "".join(out)


def name_of(symbol):
    """The name a symbol's entity is known by in its file, or None for what
    cannot clash: lambdas, statics inside a function, compiler's own symbols."""
    if ("{lambda" in symbol or symbol.startswith(("typeinfo", "vtable", "guard variable", "_sub_", "VTT", "construction vtable"))
            or symbol.startswith("_") or "._" in symbol):
        return None
    # The parameter list: the first '(' that does not open "(anonymous namespace)".
    s = symbol.replace(ANON, "\0")
    s = strip_templates(s)
    paren = s.find("(")
    if paren >= 0:
        if ")::" in s[paren:]:
            return None  # a static inside a function: the function scopes it
        s = s[:paren]
    s = s.strip().split(" ")[-1]  # a template's return type stands in front
    parts = s.split("::")
    if "\0" in parts:
        last = len(parts) - 1 - parts[::-1].index("\0")
        parts = [p for p in parts[:last] if p != "\0"] + parts[last + 1:last + 2]
    return "::".join(parts)


def objects(build):
    """(library, object) for every object of a zorval_* library under src/."""
    for dirpath, _, files in os.walk(os.path.join(build, "src")):
        m = re.search(r"/CMakeFiles/(zorval_[A-Za-z0-9_]+)\.dir(/|$)", dirpath)
        if not m:
            continue
        for f in files:
            if f.endswith(".o"):
                yield m.group(1), os.path.join(dirpath, f)


def symbol_clashes(build):
    found = defaultdict(lambda: defaultdict(set))  # library -> name -> files
    # Functions any file may call (external linkage, in a .cpp or inline in a
    # header): a file's own function of one of their names, with other
    # parameters, could take those calls in the other files of its batch.
    external = set()
    every = list(objects(build))
    # A file a batched library compiles alone (SKIP_UNITY_BUILD_INCLUSION)
    # meets no other file; in a library built file by file, all count.
    batched = {library for library, obj in every if "/Unity/" in obj}
    count = 0
    for library, obj in every:
        if library in batched and "/Unity/" not in obj:
            continue
        count += 1
        out = subprocess.run(["nm", "-C", "-l", "--defined-only", obj], capture_output=True, text=True,
                             check=True).stdout
        for line in out.splitlines():
            m = re.match(r"^[0-9a-f]+ ([TW]) (.*?)(\t.*)?$", line)
            if m:
                name = name_of(m.group(2))
                if name and name.startswith("zorval::"):
                    external.add(name)
                continue
            m = re.match(r"^[0-9a-f]+ ([tdbr]) (.*)\t(.*):\d+$", line)
            if not m:
                continue
            path = m.group(3)
            at = path.rfind("/src/")
            if at < 0 or not path.endswith(".cpp"):
                continue  # a header's own statics are one definition in a batch
            name = name_of(m.group(2))
            if name:
                found[library][name].add(path[at + 1:])
    if count == 0:
        sys.exit(f"unity_names: no object of a library under {build}/src (build it first)")
    lines = []
    for library in sorted(found):
        for name, files in sorted(found[library].items()):
            if len(files) > 1:
                lines.append(f"{library}: {name} defined in {', '.join(sorted(files))}")
            elif name in external:
                lines.append(f"{library}: {name} of {next(iter(files))} has the name of a function of the program's")
    return lines


def file_scope_lines():
    """`using namespace` and `#define` in the .cpp files of src/ (an #undef
    later in the same file ends a macro there; a using-directive at file
    scope is any at the start of a line)."""
    lines = []
    for dirpath, _, files in os.walk(os.path.join(ROOT, "src")):
        for f in sorted(files):
            if not f.endswith(".cpp"):
                continue
            path = os.path.join(dirpath, f)
            with open(path, encoding="utf-8", errors="replace") as src:
                text = src.read()
            rel = os.path.relpath(path, ROOT)
            for n, line in enumerate(text.splitlines(), 1):
                if line.startswith("using namespace"):
                    lines.append(f"{rel}:{n}: {line.strip()}")
                m = re.match(r"\s*#\s*define\s+(\w+)", line)
                if m and not re.search(r"^\s*#\s*undef\s+" + m.group(1) + r"\b", text, re.M):
                    lines.append(f"{rel}:{n}: {line.strip()}")
    return lines


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "debug")
    lines = file_scope_lines() + symbol_clashes(build)
    for line in lines:
        print(line)
    return 1 if lines else 0


if __name__ == "__main__":
    sys.exit(main())
