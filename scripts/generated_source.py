"""What the scripts that generate C++ tables have in common."""

import pathlib
import subprocess
import sys

import mpmath as mp

ROOT = pathlib.Path(__file__).resolve().parent.parent


def braced(values):
    """A C++ initialiser list; a text stands as it is, a number as the nearest double."""
    return "{" + ", ".join(v if isinstance(v, str) else repr(float(v)) for v in values) + "}"


def table(name, comment, function, cases):
    """A table whose rows hold the arguments, which are doubles, and then the function's value."""
    cases = [case if isinstance(case, tuple) else (case,) for case in cases]
    rows = [[*case, function(*map(mp.mpf, case))] for case in cases]
    kind = f"std::array<std::array<double, {len(rows[0])}>, {len(rows)}>"
    return f"/// {comment}\ninline constexpr {kind} {name}{{{braced(map(braced, rows))}}};\n"


def write_source(path, topic, includes, namespace, body):
    """Writes a formatted source file at `path`, which is relative to the root of the project."""
    script = pathlib.Path(sys.argv[0]).name
    lines = [f"// {topic}", f"// Written by scripts/{script}: change that, not this file."]
    if path.endswith(".hpp"):
        lines.append("#pragma once")
    lines += ["", *(f"#include {name}" for name in includes), ""]
    lines += [f"namespace {namespace} {{", "", body, "", f"}}  // namespace {namespace}", ""]
    (ROOT / path).write_text("\n".join(lines))
    subprocess.run(["clang-format", "-i", ROOT / path], check=True)
