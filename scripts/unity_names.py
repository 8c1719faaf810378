#!/usr/bin/env python3
"""Lists what keeps the files of a library from being compiled as one unit.

The libraries of src/ compile their files a few at a time, each batch as one
translation unit (CMake's unity build, ZORVAL_LIB_BATCH). The names a file
keeps to itself then meet the other files' of its batch. Two entities of one
name fail to compile, but a function of the same name with other parameters in
another file is only one more overload: a call may silently pick it. So no
name of internal linkage (a static function or variable, anything in an
unnamed namespace) may be defined in two files of one library or share its
name with a function of external linkage of the program, and no function of
internal linkage may bear the name of a function of the C library (a file's
own abs(int) in namespace zorval hides ::abs and std::abs from the later
files of its batch: abs(-3.5f) there gives 3). No file of src/ may have a
`using namespace`, a using-declaration (`using std::abs;`, which brings a
name into the later files of its batch) or a `#define` at file scope.

Usage: scripts/unity_names.py [BUILD_DIR]
       scripts/unity_names.py --self-test   (compiles two small files that
       break each rule and checks that every break is named)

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


def c_library_functions():
    """The functions the C library and its mathematics define, by name: a
    call of one of them unqualified is what a file's own function of the
    same name takes over in a batch."""
    names = set()
    for lib in ("libc.so.6", "libm.so.6"):
        path = subprocess.run(["g++", "-print-file-name=" + lib], capture_output=True, text=True).stdout.strip()
        if not path or not os.path.exists(path):
            continue
        out = subprocess.run(["nm", "-D", "--defined-only", path], capture_output=True, text=True).stdout
        for line in out.splitlines():
            m = re.match(r"^[0-9a-f]+ [TWi] (\w+?)(@.*)?$", line)
            if m and not m.group(1).startswith("_"):
                names.add(m.group(1))
    if not names:
        sys.exit("unity_names: the C library's names cannot be read (nm and g++ are needed)")
    return names


def symbol_clashes(build):
    found = defaultdict(lambda: defaultdict(set))  # library -> name -> files
    functions = defaultdict(set)  # library -> names of internal linkage that are functions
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
                if "(" in m.group(2):
                    functions[library].add(name)
    if count == 0:
        sys.exit(f"unity_names: no object of a library under {build}/src (build it first)")
    standard = c_library_functions()
    lines = []
    for library in sorted(found):
        for name, files in sorted(found[library].items()):
            if len(files) > 1:
                lines.append(f"{library}: {name} defined in {', '.join(sorted(files))}")
            elif name in external:
                lines.append(f"{library}: {name} of {next(iter(files))} has the name of a function of the program's")
            if name in functions[library] and name.split("::")[-1] in standard:
                for f in sorted(files):
                    lines.append(f"{library}: {name} of {f} has the name of a function of the C library's")
    return lines


def file_scope_lines(root=ROOT):
    """`using namespace`, using-declarations and `#define` in the .cpp files
    of src/ (an #undef later in the same file ends a macro there; a using at
    file scope is any at the start of a line, as the code is indented within
    a function or class; `using X = ...;` declares a type's alias, which two
    files cannot declare apart without failing to compile)."""
    lines = []
    for dirpath, _, files in os.walk(os.path.join(root, "src")):
        for f in sorted(files):
            if not f.endswith(".cpp"):
                continue
            path = os.path.join(dirpath, f)
            with open(path, encoding="utf-8", errors="replace") as src:
                text = src.read()
            rel = os.path.relpath(path, root)
            for n, line in enumerate(text.splitlines(), 1):
                if line.startswith("using namespace") or re.match(r"using\s+(typename\s+)?[\w:]*::\s*[\w~]+\s*(,|;)", line):
                    lines.append(f"{rel}:{n}: {line.strip()}")
                m = re.match(r"\s*#\s*define\s+(\w+)", line)
                if m and not re.search(r"^\s*#\s*undef\s+" + m.group(1) + r"\b", text, re.M):
                    lines.append(f"{rel}:{n}: {line.strip()}")
    return lines


SELF_TEST_FILES = {
    # A file's own abs(int) in namespace zorval, and a using-declaration.
    "src/a/first.cpp": """#include <cstdlib>
namespace zorval {
namespace {
int abs(int x) { return x < 0 ? -x : x; }
}  // namespace
int first(int x) { return abs(x); }
}  // namespace zorval
using std::labs;
""",
    # The same helper name as the other file, and one of the program's names.
    "src/a/second.cpp": """namespace zorval {
int first(int x);
namespace {
int abs(int x) { return x; }
int first(double x) { return static_cast<int>(x); }
}  // namespace
int second(int x) { return abs(x) + first(1.5) + first(x); }
}  // namespace zorval
""",
}

SELF_TEST_EXPECTED = [
    "src/a/first.cpp:8: using std::labs;",
    "zorval_a: zorval::abs defined in src/a/first.cpp, src/a/second.cpp",
    "zorval_a: zorval::abs of src/a/first.cpp has the name of a function of the C library's",
    "zorval_a: zorval::abs of src/a/second.cpp has the name of a function of the C library's",
    "zorval_a: zorval::first of src/a/second.cpp has the name of a function of the program's",
]


def self_test():
    """Compiles the two files above, each breaking a rule, as a library's
    objects, and checks that the lines name every break."""
    import tempfile
    with tempfile.TemporaryDirectory() as root:
        objdir = os.path.join(root, "build", "src", "a", "CMakeFiles", "zorval_a.dir")
        os.makedirs(objdir)
        for rel, text in SELF_TEST_FILES.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            obj = os.path.join(objdir, os.path.basename(rel) + ".o")
            subprocess.run(["g++", "-std=c++20", "-g", "-O0", "-c", path, "-o", obj], check=True)
        lines = file_scope_lines(root) + symbol_clashes(os.path.join(root, "build"))
    lines = [line.replace(root + "/", "") for line in lines]
    if sorted(lines) != sorted(SELF_TEST_EXPECTED):
        print("unity_names self-test: expected")
        for line in SELF_TEST_EXPECTED:
            print("  " + line)
        print("got")
        for line in lines:
            print("  " + line)
        return 1
    return 0


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--self-test":
        return self_test()
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "debug")
    lines = file_scope_lines() + symbol_clashes(build)
    for line in lines:
        print(line)
    return 1 if lines else 0


if __name__ == "__main__":
    sys.exit(main())
