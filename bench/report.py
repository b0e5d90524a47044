"""Runs the benchmarks under a virtual display and prints one table.

Start-up is the time from exec to the window being mapped on screen (seen by polling xdotool),
with the resident memory at that moment, for the game and for a bare Qt window.
"""
import os
import re
import statistics
import subprocess
import sys
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build-bench"
root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RUNS = 9


def start_xvfb():
    for n in range(90, 100):
        display = f":{n}"
        if os.path.exists(f"/tmp/.X11-unix/X{n}"):
            continue
        proc = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        if proc.poll() is None:
            return proc, display
    sys.exit("no free display for Xvfb")


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def startup(command, title, env):
    """Seconds from exec to the mapped window, and the resident memory then (KiB)."""
    began = time.perf_counter()
    proc = subprocess.Popen(command, cwd=root, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while True:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                                   env=env, capture_output=True).stdout.strip()
            if found:
                return time.perf_counter() - began, rss_kib(proc.pid)
            if proc.poll() is not None:
                sys.exit(f"{command[0]} ended before showing a window")
    finally:
        proc.kill()
        proc.wait()


def measure(command, title, env):
    startup(command, title, env)  # warm-up: caches and fonts
    samples = [startup(command, title, env) for _ in range(RUNS)]
    times = sorted(s[0] * 1000 for s in samples)
    memory = sorted(s[1] / 1024 for s in samples)
    return statistics.median(times), times[-1] - times[0], statistics.median(memory)


def qbenchmark(env):
    out = subprocess.run([os.path.join(build, "bench", "bench_dice"), "-csv"], cwd=root, env=env,
                         capture_output=True, text=True, check=True).stdout
    results = {}
    for line in out.splitlines():
        m = re.match(r'"(\w+)","","(\w+)",([\d.e+-]+),([\d.e+-]+),(\d+)', line)
        if m and m.group(2) == "WalltimeMilliseconds":
            results[m.group(1)] = float(m.group(3))
    return results


def main():
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    try:
        game = measure([os.path.join(build, "app", "kullerzahl")], "Kullerzahl", env)
        bare = measure([os.path.join(build, "bench", "bare_window")], "Bare", env)
        ticks = qbenchmark(env)
        timing = subprocess.run([os.path.join(build, "bench", "bench_throw_timing"), "24"], cwd=root, env=env,
                                capture_output=True, text=True, check=True).stdout.split()
    finally:
        xvfb.kill()

    throws, median_dev, worst_dev, worst_gap = int(timing[0]), *map(float, timing[1:])
    rows = [
        ("Start-up to mapped window, kullerzahl", f"{game[0]:.0f} ms (spread {game[1]:.0f} ms)", ""),
        ("Start-up to mapped window, bare Qt window", f"{bare[0]:.0f} ms (spread {bare[1]:.0f} ms)", ""),
        ("Start-up ratio of medians", f"{game[0] / bare[0]:.2f}", "at most 1.25"),
        ("Resident memory then, kullerzahl", f"{game[2]:.1f} MiB", f"at most {bare[2] + 8:.1f} MiB"),
        ("Resident memory then, bare Qt window", f"{bare[2]:.1f} MiB", ""),
        ("Rolling tick, three dice, pictures loaded", f"{ticks.get('rollingTickWithThreeDice', float('nan')):.3f} ms", "at most 2 ms"),
        ("Computer turn, pictures loaded", f"{ticks.get('computerTurn', float('nan')):.3f} ms", "at most 16 ms"),
        (f"\"application\" throw, press to end ({throws} throws): median deviation from 1100 ms", f"{median_dev:+.1f} ms", ""),
        ("  worst deviation from 1100 ms", f"{worst_dev:.1f} ms", "at most 25 ms"),
        ("  worst gap between two ticks", f"{worst_gap:.1f} ms", "at most 130 ms"),
    ]
    print(f"Kullerzahl benchmarks: {os.cpu_count()} cores, {RUNS} start-ups each after a warm-up, Xvfb")
    width = max(len(r[0]) for r in rows)
    print(f"| {'measure'.ljust(width)} | result | target |")
    print(f"|{'-' * (width + 2)}|---|---|")
    for name, value, target in rows:
        print(f"| {name.ljust(width)} | {value} | {target} |")


main()
