"""Runs the benchmarks under a virtual display and prints one table.

Start-up is the time from exec to the window's first map and expose on the display, waited for
by bench/firstframe on the X connection (no polling), with the resident memory at that moment,
for the game and for a bare Qt window, interleaved run by run so that any drift of the
machine's load falls on both alike.

    report.py BUILD                 the whole table
    report.py BUILD --startup       start-up only
    report.py BUILD --breakdown     where the game's start-up goes, step by step: milliseconds
                                    (median of a few runs) and, where valgrind is installed,
                                    instructions and what they went to, which hold on a busy machine
"""
import glob
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

build = sys.argv[1] if len(sys.argv) > 1 else "build-bench"
root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RUNS = 41


def start_xvfb():
    """A virtual display on a free number, which Xvfb picks and tells through a pipe."""
    read, write = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        sys.exit("Xvfb did not start")
    return proc, f":{number}"


def first_frame(program, title, env):
    """Milliseconds from exec to the window's first expose, and the resident memory then (MiB)."""
    for attempt in range(3):
        run = subprocess.run([os.path.join(build, "bench", "firstframe"), title, program], cwd=root, env=env,
                             capture_output=True, text=True)
        if run.returncode == 0:
            out = run.stdout.split()
            return float(out[0]), int(out[1]) / 1024
        print(f"firstframe {title}: {run.stderr.strip().splitlines()[-1:]}; again", file=sys.stderr)
    sys.exit(f"firstframe {title} failed three times")


def startup(env):
    """Median and interquartile spread of both programs' start-ups and their memory medians, and
    the median and spread of the run-by-run ratios (each game run against the bare run beside it)."""
    game = [os.path.join(build, "app", "kullerzahl"), "Kullerzahl"]
    bare = [os.path.join(build, "bench", "bare_window"), "Bare"]
    first_frame(*game, env)  # warm-up: caches and fonts
    first_frame(*bare, env)
    samples = {"game": [], "bare": []}
    for run in range(RUNS):
        # Alternate which goes first, so neither always follows the other.
        order = [("game", game), ("bare", bare)] if run % 2 == 0 else [("bare", bare), ("game", game)]
        for name, (program, title) in order:
            samples[name].append(first_frame(program, title, env))
    result = {}
    pairs = [g[0] / b[0] for g, b in zip(samples["game"], samples["bare"])]
    quartiles = statistics.quantiles(pairs, n=4)
    result["pairs"] = (statistics.median(pairs), quartiles[2] - quartiles[0])
    for name, runs in samples.items():
        times = sorted(r[0] for r in runs)
        quartiles = statistics.quantiles(times, n=4)
        result[name] = (statistics.median(times), quartiles[2] - quartiles[0], statistics.median(r[1] for r in runs))
    return result


def qbenchmark(env):
    out = subprocess.run([os.path.join(build, "bench", "bench_dice"), "-csv"], cwd=root, env=env,
                         capture_output=True, text=True, check=True).stdout
    results = {}
    for line in out.splitlines():
        m = re.match(r'"(\w+)","","(\w+)",([\d.e+-]+),([\d.e+-]+),(\d+)', line)
        if m and m.group(2) == "WalltimeMilliseconds":
            results[m.group(1)] = float(m.group(3))
    return results


# What a step's instructions went to: callgrind's inclusive counts of these functions (they may
# contain one another: a layout's size hint loads the fonts it measures with).
WHERE = [
    ("font files read (the font database)", "QFontDatabasePrivate::ensureFontDatabase()"),
    ("fonts opened, one per size and weight", "QFontDatabasePrivate::loadEngine("),
    ("fonts handed down to children", "QWidgetPrivate::resolveFont()"),
    ("the table's content sized when put in its scroll area", "QScrollArea::setWidget("),
    ("the table fitted to the screen", "TfKuz::fitToScreen()"),
    ("  of which the rules measured in a scratch document", "QTextDocument::size() const"),
    ("a name's room measured in bold", "SeatColumn::fitName()"),
    ("layouts set up", "QLayout::activate()"),
    ("styles' polish", "QWidget::ensurePolished() const"),
    ("native windows", "QWidget::create("),
    ("painting", "QWidgetPrivate::sendPaintEvent("),
    ("translations loaded", "QTranslator::load("),
]


def breakdown(env, runs=5):
    """The breakdown's milliseconds, median of runs; then its instructions under callgrind."""
    program = os.path.join(build, "bench", "startup_breakdown")
    times = {}
    for _ in range(runs):
        out = subprocess.run([program], cwd=root, env=env, check=True, capture_output=True, text=True).stdout
        for line in out.splitlines():
            name, ms = line.rsplit(None, 2)[0], float(line.rsplit(None, 2)[1])
            times.setdefault(name, []).append(ms)
    counts = instructions(program, env)
    print(f"where start-up goes: median of {runs} runs" + (", instructions under callgrind" if counts else ""))
    for name, ms in times.items():
        count = counts.get(name, {})
        if name.startswith("main()") and counts:
            count = {"total": sum(c["total"] for c in counts.values())}
        total = f"{count['total'] / 1e6:9.1f} M instr." if count else ""
        print(f"  {name:<45} {statistics.median(ms):7.2f} ms {total}")
        for what, n in count.get("where", []):
            print(f"      {what:<57} {n / 1e6:6.1f} M")


def instructions(program, env):
    """Per step of the breakdown: its instructions and what they went to; {} without valgrind."""
    if not shutil.which("valgrind") or not shutil.which("callgrind_annotate"):
        return {}
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "cg.out")
        subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", program], cwd=root, env=env,
                       check=True, capture_output=True)
        counts = {}
        for dump in sorted(glob.glob(out + ".*"), key=lambda f: int(f.rsplit(".", 1)[1])):
            text = open(dump, encoding="utf-8", errors="replace").read()
            trigger = re.search(r"^desc: Trigger: Client Request: (.*)$", text, re.M)
            total = re.search(r"^(?:summary|totals): (\d+)", text, re.M)
            if not trigger or not total:
                continue
            annotated = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", dump],
                                       capture_output=True, text=True).stdout
            where = []
            for what, function in WHERE:
                found = re.search(r"^\s*([\d,]+) \([^)]*\)\s+\S*?:" + re.escape(function), annotated, re.M)
                if found and int(found.group(1).replace(",", "")) >= 200_000:
                    where.append((what, int(found.group(1).replace(",", ""))))
            counts[trigger.group(1).strip()] = {"total": int(total.group(1)), "where": where}
        return counts


def main():
    mode = sys.argv[2] if len(sys.argv) > 2 else ""
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    try:
        if mode == "--breakdown":
            breakdown(env)
            return
        times = startup(env)
        game, bare = times["game"], times["bare"]
        if mode == "--startup":
            print(f"start-up median {game[0]:.1f} ms (IQR {game[1]:.1f}) against {bare[0]:.1f} ms (IQR {bare[1]:.1f}): "
                  f"ratio {game[0] / bare[0]:.3f}; run by run {times['pairs'][0]:.3f} (IQR {times['pairs'][1]:.3f})")
            return
        ticks = qbenchmark(env)
        timing = subprocess.run([os.path.join(build, "bench", "bench_throw_timing"), "24"], cwd=root, env=env,
                                capture_output=True, text=True, check=True).stdout.split()
    finally:
        xvfb.terminate()  # lets Xvfb remove its socket
        xvfb.wait()

    throws, median_dev, worst_dev, worst_gap = int(timing[0]), *map(float, timing[1:])
    rows = [
        ("Start-up to the first expose, kullerzahl", f"{game[0]:.0f} ms (IQR {game[1]:.0f} ms)", ""),
        ("Start-up to the first expose, bare Qt window", f"{bare[0]:.0f} ms (IQR {bare[1]:.0f} ms)", ""),
        ("Start-up ratio of medians", f"{game[0] / bare[0]:.2f}", "at most 1.10"),
        ("  run-by-run ratios: median (IQR)", f"{times['pairs'][0]:.2f} ({times['pairs'][1]:.2f})", ""),
        ("Resident memory then, kullerzahl", f"{game[2]:.1f} MiB", f"at most {bare[2] + 8:.1f} MiB"),
        ("Resident memory then, bare Qt window", f"{bare[2]:.1f} MiB", ""),
        ("Rolling tick, three dice, pictures loaded", f"{ticks.get('rollingTickWithThreeDice', float('nan')):.3f} ms", "at most 2 ms"),
        ("Seat 2's scripted press and the computer's turn, pictures loaded", f"{ticks.get('computerTurn', float('nan')):.3f} ms", "at most 16 ms"),
        (f"\"application\" throw, press to end ({throws} throws): median deviation from 1100 ms", f"{median_dev:+.1f} ms", ""),
        ("  worst deviation from 1100 ms", f"{worst_dev:.1f} ms", "at most 25 ms"),
        ("  worst gap between two ticks", f"{worst_gap:.1f} ms", "at most 130 ms"),
    ]
    print(f"Kullerzahl benchmarks: {os.cpu_count()} cores, {RUNS} start-ups of each, interleaved, after a warm-up; Xvfb")
    width = max(len(r[0]) for r in rows)
    print(f"| {'measure'.ljust(width)} | result | target |")
    print(f"|{'-' * (width + 2)}|---|---|")
    for name, value, target in rows:
        print(f"| {name.ljust(width)} | {value} | {target} |")


main()
