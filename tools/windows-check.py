#!/usr/bin/env python3
"""Compiles every program source that a Windows build compiles, for Windows, syntax only.

Called by `sh tools/build.sh windows-check` once the Linux build folder is configured with its
compile commands. The program's sources are those of app, forms, link, pages, resources and update
(the tests are not part of a Windows build); the Windows parts (*_win.cpp) are in, the POSIX ones
(*_posix.cpp) out. Each source is compiled with the flags the Linux build gives it (a Windows part,
which the Linux build leaves out, with those of a source of its own folder), by the MinGW-w64 cross
compiler against the same Qt 5.15 headers and the Linux build's generated headers (forms, moc).
Nothing is linked. Exits 1 when any source fails, after showing its errors.
"""
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys

COMPILER = "x86_64-w64-mingw32-g++-posix"
FOLDERS = ("app", "forms", "link", "pages", "resources", "update")
# What a Windows build of Qt 5.15 defines for every source.
WINDOWS_DEFINES = ["-DUNICODE", "-D_UNICODE"]


def program_sources(root):
    found = []
    for folder in FOLDERS:
        for dirpath, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if name.endswith(".cpp") and not name.endswith("_posix.cpp"):
                    found.append(os.path.join(dirpath, name))
    return sorted(found)


def windows_arguments(arguments, source):
    """The Linux build's arguments (the source left out), turned into a Windows syntax check."""
    out = [COMPILER, "-fsyntax-only"] + WINDOWS_DEFINES
    skip = False
    for a in arguments[1:]:
        if skip:
            skip = False
        elif a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif a not in ("-c", "-MD", "-MMD", "-fPIC", "-fPIE"):
            out.append(a)
    return out + [source]


def target_of(arguments):
    """The CMake target a compile command belongs to, from its object path (<dir>/CMakeFiles/<t>.dir/...)."""
    if "-o" in arguments:
        parts = arguments[arguments.index("-o") + 1].split("/")
        if "CMakeFiles" in parts:
            name = parts[parts.index("CMakeFiles") + 1]
            if name.endswith(".dir"):
                return name[:-4]
    return None


def main():
    targets_only = sys.argv[1] == "--autogen-targets"
    args = sys.argv[2:] if targets_only else sys.argv[1:]
    root = os.path.abspath(args[0])
    build = os.path.abspath(args[1])
    with open(os.path.join(build, "compile_commands.json")) as f:
        database = json.load(f)
    commands = {}
    for entry in database:
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        path = os.path.abspath(os.path.join(entry["directory"], entry["file"]))
        # CMake puts the source last; without it the arguments fit any source of the same target.
        if arguments and os.path.abspath(os.path.join(entry["directory"], arguments[-1])) == path:
            arguments = arguments[:-1]
        commands[path] = (entry["directory"], arguments)

    jobs = []
    missing = []
    for source in program_sources(root):
        command = commands.get(source)
        if command is None:
            folder = os.path.dirname(source)
            near = sorted(p for p in commands if os.path.dirname(p) == folder)
            command = commands[near[0]] if near else None
        if command is None:
            missing.append(source)
            continue
        jobs.append((source, command[0], command[1]))

    if targets_only:
        # The targets that generate the headers these sources include (forms, moc).
        print(" ".join(sorted({target_of(a) + "_autogen" for _, _, a in jobs if target_of(a)})))
        return 0
    jobs = [(s, d, windows_arguments(a, s)) for s, d, a in jobs]
    for source in missing:
        print("no compile flags for %s (not in the Linux build, nor any source of its folder)"
              % os.path.relpath(source, root), file=sys.stderr)

    def check(job):
        source, directory, arguments = job
        r = subprocess.run(arguments, cwd=directory, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                           universal_newlines=True)
        return source, r.returncode, r.stdout

    failed = []
    workers = max(1, int(os.environ.get("WINDOWS_CHECK_JOBS", os.cpu_count() or 1)))
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        for source, code, output in pool.map(check, jobs):
            if code != 0:
                failed.append(source)
                sys.stdout.write(output)
    print("Windows syntax check: %d of %d sources compile"
          % (len(jobs) - len(failed), len(jobs) + len(missing)))
    for source in failed + missing:
        print("  failed: %s" % os.path.relpath(source, root))
    return 1 if failed or missing else 0


if __name__ == "__main__":
    sys.exit(main())
