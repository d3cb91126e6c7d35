#!/usr/bin/env python3
"""Start-up benchmark: how long VelmorantPro takes from its start to a mapped
main window, on an X server of its own (Xvfb), median of 10 starts.

    bench/startup-time.py [BUILD/app/VelmorantPro ...] [--runs 10]

With two programs (say, before and after a change) their starts alternate,
so that both meet the same load.

Run by hand, never in CI. The program runs with a settings folder of its own
(a temporary HOME with the XDG folders in it) that one start before the timed
ones fills, so the timed starts find settings and fonts as a user who has run
the program before finds them (a warm file cache). A window counts as the main
window when its name holds "VelmorantPro"; the time is taken when the X server
reports it mapped (xev on the root window), and the program is then ended.
"""
import os
import pathlib
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from bench_args import arg

HERE = pathlib.Path(__file__).resolve().parent


def start_xvfb():
    """A display of its own: Xvfb picks a free number and reports it."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read)
    return xvfb, ":" + number.decode().strip()


def window_name(display, window):
    out = subprocess.run(["xprop", "-display", display, "-id", window, "WM_NAME"], capture_output=True, text=True)
    return out.stdout


def one_start(program, display, env, timeout=30.0):
    """Seconds from the program's start to its main window's MapNotify."""
    for _ in range(20):
        xev = subprocess.Popen(["stdbuf", "-oL", "xev", "-display", display, "-root", "-event", "substructure"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        time.sleep(0.2)  # xev selects its events before the program starts
        if xev.poll() is None:
            break
        xev.wait()
    else:
        raise RuntimeError(f"xev cannot open {display}")
    start = time.monotonic()
    app = subprocess.Popen([str(program)], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           start_new_session=True)
    elapsed = None
    try:
        deadline = start + timeout
        for line in xev.stdout:
            now = time.monotonic()
            if now > deadline:
                break
            if not line.startswith("MapNotify"):
                continue
            details = next(xev.stdout, "")
            window = details.split("window ")[1].split(",")[0] if "window " in details else ""
            if window and "VelmorantPro" in window_name(display, window):
                elapsed = now - start
                break
    finally:
        os.killpg(app.pid, signal.SIGTERM)
        try:
            app.wait(5)
        except subprocess.TimeoutExpired:
            os.killpg(app.pid, signal.SIGKILL)
            app.wait()
        xev.terminate()
        xev.wait()
    return elapsed


def main():
    default = HERE.parent / "build-bench" / "app" / "VelmorantPro"
    args = sys.argv[1:]
    if "--runs" in args:
        i = args.index("--runs")
        del args[i:i + 2]
    programs = [pathlib.Path(a).resolve() for a in args] or [default.resolve()]
    runs = int(arg("--runs", "10"))
    for program in programs:
        if not program.exists():
            sys.exit(f"no program at {program}")
    home = pathlib.Path(tempfile.mkdtemp(prefix="vq-startup-"))
    xvfb, display = start_xvfb()
    try:
        env = dict(os.environ, DISPLAY=display, HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                   XDG_DATA_HOME=str(home / ".local/share"), XDG_CACHE_HOME=str(home / ".cache"),
                   XDG_DOCUMENTS_DIR=str(home / "Documents"), XDG_RUNTIME_DIR=str(home / "run"),
                   NO_AT_BRIDGE="1")
        (home / "run").mkdir(mode=0o700)
        for program in programs:
            one_start(program, display, env)  # fills the settings and the caches
        times = {program: [] for program in programs}
        for _ in range(runs):
            for program in programs:
                t = one_start(program, display, env)
                if t is None:
                    sys.exit(f"{program}: the main window did not appear")
                times[program].append(t)
        load = os.getloadavg()
        print(f"start to mapped main window, {runs} starts each; load average {load[0]:.2f} {load[1]:.2f} {load[2]:.2f}")
        for program in programs:
            print(f"{program}: median {statistics.median(times[program]) * 1000:.0f} ms")
            print("  times ms: " + " ".join(f"{t * 1000:.0f}" for t in times[program]))
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
