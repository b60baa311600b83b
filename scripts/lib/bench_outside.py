#!/usr/bin/env python3
"""Measures the program from outside, as a user meets it: a fresh process per figure on the X
display named by DISPLAY (Xvfb with a window manager), times taken from exec or from a key or click
sent through XTEST to a moment the program reports under KURVEX_TRACE, CPU and memory read from
/proc. Floors (djpeg, cat, bare windows of the same toolkit) run in the same rounds, interleaved. Prints `name: value` lines; a
figure whose moment never came is printed as `n/a`, and the run goes on.

    bench_outside.py BUILD_DIR WORK_DIR [PREFIX...]

With prefixes, only the measurements of figures whose names start with one of them are run.
"""

import os
import signal
import statistics
import subprocess
import sys
import threading
import time
import traceback

ROUNDS = 5
STARTS = 7
CAPTURES = 100
MOVES = 2000
MOVE_ROUNDS = 3
MOVE_SPACING_S = 0.004
WHEEL_STEPS = 60  # each way: down the large picture, then back up
WHEEL_ROUNDS = 3
WHEEL_SPACING_S = 0.02
OPEN_TIMEOUT_S = 60
CLICK_TIMEOUT_S = 10
SAVE_TIMEOUT_S = 120
PING_INTERVAL_S = 0.1
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
# The zoom window is put where it covers no part of the picture the pointer goes over; clicks and
# moves stay inside a region of the screen that shows the picture, right of the data table.
ZOOM_WINDOW_PLACE = (1040, 780)
PICTURE_REGION = (420, 160, 980, 700)  # left, top, right, bottom on a 1280 x 1024 screen


def note(text):
    print(text, file=sys.stderr, flush=True)


REPORTED = set()


def report(name, value, digits=2):
    REPORTED.add(name)
    if value is None:
        print(f"{name}: n/a", flush=True)
    else:
        print(f"{name}: {value:.{digits}f}", flush=True)


def median_or_none(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def ratio(a, b):
    return a / b if a is not None and b else None


def now_us():
    return time.monotonic_ns() // 1000


def run_timed_ms(command, stdout=subprocess.DEVNULL):
    """Wall time of one run of `command`, from before exec to its exit."""
    begin = time.monotonic_ns()
    result = subprocess.run(command, stdout=stdout, stderr=subprocess.DEVNULL)
    elapsed = (time.monotonic_ns() - begin) / 1e6
    return elapsed if result.returncode == 0 else None


def cat_to_file_ms(source, target, synced=False):
    """cat's time to copy a file; with `synced`, until the copy is on the disk, as the program's
    saves wait for theirs."""
    os.sync()
    with open(target, "wb") as out:
        begin = time.monotonic_ns()
        result = subprocess.run(["cat", source], stdout=out)
        if synced:
            os.fdatasync(out.fileno())
        elapsed = (time.monotonic_ns() - begin) / 1e6
    os.remove(target)
    return elapsed if result.returncode == 0 else None


def process_cpu_ms(pid):
    """utime + stime of the whole process, all its threads."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1000.0 / CLOCK_TICKS


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return None


class Xdo:
    """One xdotool process reading commands line by line: each command reaches the X server a
    few tens of microseconds after it is written, without starting a process per event."""

    def __init__(self):
        self.process = subprocess.Popen(["xdotool", "-"], stdin=subprocess.PIPE, text=True)

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=10)


def xdotool(*arguments):
    """The words xdotool prints, or none when it fails or hangs."""
    try:
        result = subprocess.run(["xdotool", *arguments], capture_output=True, text=True,
                                timeout=30)
    except subprocess.TimeoutExpired:
        return []
    return result.stdout.split() if result.returncode == 0 else []


def wait_until(condition, seconds, step=0.02):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(step)
    return condition()


class Program:
    """The program started on the display as a new user would start it, with its trace moments
    collected from its standard error output."""

    def __init__(self, binary, home, arguments=()):
        os.makedirs(os.path.join(home, "runtime"), mode=0o700, exist_ok=True)
        env = {k: v for k, v in os.environ.items() if k != "QT_QPA_PLATFORM"}
        env.update(HOME=home, XDG_RUNTIME_DIR=os.path.join(home, "runtime"), LANG="C.UTF-8",
                   LC_ALL="C.UTF-8", KURVEX_TRACE="1")
        self.events = []
        self.condition = threading.Condition()
        self.log = open(os.path.join(home, "program.log"), "w")
        self.started_us = now_us()
        self.process = subprocess.Popen([binary, *arguments], env=env, stdout=self.log,
                                        stderr=subprocess.PIPE, text=True)
        self.pid = self.process.pid
        self.reader = threading.Thread(target=self._read_trace, daemon=True)
        self.reader.start()

    def _read_trace(self):
        for line in self.process.stderr:
            parts = line.split()
            if len(parts) == 3 and parts[0] == "kurvex-trace" and parts[2].isdigit():
                with self.condition:
                    self.events.append((parts[1], int(parts[2])))
                    self.condition.notify_all()
            else:
                self.log.write(line)

    def mark(self):
        """A point in the list of moments; wait_for looks only at moments after it."""
        with self.condition:
            return len(self.events)

    def wait_for(self, name, after, timeout):
        """The time in microseconds of the first moment `name` after the mark `after`, or None
        when it did not come within `timeout` seconds or the program ended."""
        deadline = time.monotonic() + timeout
        with self.condition:
            while True:
                for event, stamp in self.events[after:]:
                    if event == name:
                        return stamp
                left = deadline - time.monotonic()
                if left <= 0 or self.process.poll() is not None:
                    return None
                self.condition.wait(min(left, 0.1))

    def visible_windows(self):
        return xdotool("search", "--onlyvisible", "--pid", str(self.pid))

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.reader.join(timeout=5)
        self.log.close()


class Bench:
    def __init__(self, build, work):
        self.kurvex = os.path.join(build, "kurvex")
        self.freshopen = os.path.join(build, "bench_freshopen")
        self.pointer_floor = os.path.join(build, "qt_pointer_floor")
        self.start_floor = os.path.join(build, "qt_start_floor")
        self.x11_ping = os.path.join(build, "x11_ping")
        self.work = work
        self.plots = os.path.join(work, "plots")
        self.starts = 0
        self.unavailable = set()  # program measurements whose moment never came
        self.shows_pictures = os.access(self.kurvex, os.X_OK)
        self.startup_ms = None

    def plot(self, name):
        return os.path.join(self.plots, name)

    def start(self, *arguments, binary=None):
        self.starts += 1
        return Program(binary or self.kurvex, os.path.join(self.work, f"home{self.starts}"),
                       arguments)

    def time_program(self, kind, arguments, event, timeout=OPEN_TIMEOUT_S, binary=None):
        """Exec to `event` in ms for a fresh program (the one of `binary`, else Kurvex); None, and
        no more tries of `kind`, when the moment does not come."""
        if kind in self.unavailable or not os.access(binary or self.kurvex, os.X_OK):
            return None
        program = self.start(*arguments, binary=binary)
        try:
            stamp = program.wait_for(event, 0, timeout)
        finally:
            program.stop()
        if stamp is None:
            note(f"{kind}: no '{event}' within {timeout} s; see {program.log.name}")
            self.unavailable.add(kind)
            return None
        return (stamp - program.started_us) / 1000.0

    def open_picture_shown(self, arguments, binary=None):
        """A fresh program (the one of `binary`, else Kurvex) with the picture of `arguments`
        painted and the zoom window moved off it, or None."""
        if binary is None and not self.shows_pictures:
            return None
        program = self.start(*arguments, binary=binary)
        if program.wait_for("picture-painted", 0, OPEN_TIMEOUT_S) is None:
            note(f"no 'picture-painted' after opening {arguments}; see {program.log.name}")
            program.stop()
            return None
        for window in xdotool("search", "--onlyvisible", "--pid", str(program.pid), "--name",
                              "^Zoom"):
            xdotool("windowmove", window, *map(str, ZOOM_WINDOW_PLACE))
        # Keys go to the main window, as after a click on it.
        for window in xdotool("search", "--onlyvisible", "--pid", str(program.pid), "--name",
                              "^Kurvex"):
            xdotool("windowactivate", window)
        time.sleep(0.5)
        return program

    # Opening: the program against djpeg and cat, and the core readers alone.

    def measure_open(self):
        jpeg, bmp = self.plot("large.jpg"), self.plot("large.bmp")
        times = {k: [] for k in ("jpeg", "djpeg", "bmp", "cat", "dd", "core_jpeg", "core_bmp")}
        # The first start fills the system's caches; without a picture painted, nothing that
        # needs one is tried again.
        if self.time_program("warm-up", [jpeg], "picture-painted") is None:
            self.shows_pictures = False
            self.unavailable.update({"open jpeg", "open bmp"})
        for _ in range(ROUNDS):
            times["jpeg"].append(self.time_program("open jpeg", [jpeg], "picture-painted"))
            times["djpeg"].append(
                run_timed_ms(["djpeg", "-dct", "float", "-outfile", "/dev/null", jpeg]))
            times["bmp"].append(self.time_program("open bmp", [bmp], "picture-painted"))
            times["cat"].append(run_timed_ms(["cat", bmp]))
            # One read of the whole file into a buffer new to the process: what any reader that
            # keeps the picture pays at least, its pages cleared by the kernel included.
            times["dd"].append(run_timed_ms(["dd", f"if={bmp}", "of=/dev/null",
                                             f"bs={os.path.getsize(bmp)}"]))
            times["core_jpeg"].append(run_timed_ms([self.freshopen, jpeg]))
            times["core_bmp"].append(run_timed_ms([self.freshopen, bmp]))
        m = {k: median_or_none(v) for k, v in times.items()}
        report("open_jpeg_large_ratio_djpeg", ratio(m["jpeg"], m["djpeg"]))
        report("open_bmp_large_ratio_cat", ratio(m["bmp"], m["cat"]))
        report("open_jpeg_large_ms", m["jpeg"], 0)
        report("djpeg_large_ms", m["djpeg"], 0)
        report("open_bmp_large_ms", m["bmp"], 0)
        report("cat_bmp_large_ms", m["cat"], 0)
        report("read_bmp_into_new_memory_large_ms", m["dd"], 0)
        # The same without the program's own start, which the floors do not have.
        for kind, floor in (("jpeg", "djpeg"), ("bmp", "cat")):
            beyond = None
            if m[kind] is not None and self.startup_ms is not None:
                beyond = m[kind] - self.startup_ms
            report(f"open_{kind}_large_beyond_start_ratio_{floor}", ratio(beyond, m[floor]))
        report("open_jpeg_large_core_ratio_djpeg", ratio(m["core_jpeg"], m["djpeg"]))
        report("open_bmp_large_core_ratio_cat", ratio(m["core_bmp"], m["cat"]))

    # Capturing points on the large calibrated plot.

    def click_positions(self, count):
        left, top, right, bottom = PICTURE_REGION
        columns = 10
        for n in range(count):
            yield (left + (n % columns) * (right - left) // columns,
                   top + (n // columns % columns) * (bottom - top) // columns)

    def click_and_wait(self, program, xdo, position):
        xdo.send("mousemove {} {}".format(*position))
        time.sleep(0.05)
        mark = program.mark()
        sent = now_us()
        xdo.send("click 1")
        stamp = program.wait_for("point-painted", mark, CLICK_TIMEOUT_S)
        return None if stamp is None else (stamp - sent) / 1000.0

    def measure_capture(self):
        firsts = []
        resident = None
        for round_number in range(ROUNDS):
            program = self.open_picture_shown([self.plot("large.cal")])
            if program is None:
                break
            xdo = Xdo()
            try:
                positions = list(self.click_positions(CAPTURES))
                first = self.click_and_wait(program, xdo, positions[0])
                firsts.append(first)
                if first is None:
                    note(f"no 'point-painted' after a click; see {program.log.name}")
                    break
                if round_number == ROUNDS - 1:
                    taken = [self.click_and_wait(program, xdo, p) for p in positions[1:]]
                    if None not in taken:
                        time.sleep(0.5)
                        resident = resident_mb(program.pid)
            finally:
                xdo.close()
                program.stop()
        report("first_capture_ms_large", median_or_none(firsts), 1)
        floors = [self.first_click_floor_ms() for _ in range(ROUNDS)]
        report("first_click_ms_qt_floor", median_or_none(floors), 1)
        report("rss_mb_after_capture_large", resident, 0)

    # Saving the large picture as BMP with File > Save Image As.

    def open_dialog_from_menu(self, program, xdo, menu_key, item_key):
        """Opens a menu with Alt and its letter, runs the item with its letter once the menu is
        open, and waits for the window the item opens; False when a window did not come."""
        before = set(program.visible_windows())
        menus = set()

        def menu_open():
            menus.update(set(program.visible_windows()) - before)
            return bool(menus)

        xdo.send(f"key alt+{menu_key}")
        if not wait_until(menu_open, 10, 0.05):
            return False
        xdo.send(f"key {item_key}")
        return wait_until(lambda: set(program.visible_windows()) - before - menus, 30, 0.05)

    def save_once(self, target):
        program = self.open_picture_shown([self.plot("large.bmp")])
        if program is None:
            return None
        xdo = Xdo()
        try:
            if not self.open_dialog_from_menu(program, xdo, "f", "i"):
                note("the Save Image As dialog did not appear")
                return None
            time.sleep(0.5)
            # The file name field has the keyboard focus when the dialog opens.
            xdo.send("key ctrl+a")
            xdo.send(f"type --delay 10 {target}")
            time.sleep(0.5 + 0.012 * len(target))
            # Each save starts with the disk done with the writes before it.
            os.sync()
            mark = program.mark()
            sent = now_us()
            xdo.send("key Return")
            stamp = program.wait_for("picture-saved", mark, SAVE_TIMEOUT_S)
            if stamp is None:
                note(f"no 'picture-saved' after Return; see {program.log.name}")
                return None
            return (stamp - sent) / 1000.0
        finally:
            xdo.close()
            program.stop()
            if os.path.exists(target):
                os.remove(target)

    def measure_save(self):
        bmp = self.plot("large.bmp")
        saves, cats, synced_cats, core = [], [], [], []
        for n in range(ROUNDS):
            if self.shows_pictures and "save" not in self.unavailable:
                saved = self.save_once(os.path.join(self.work, f"saved{n}.bmp"))
                if saved is None:
                    self.unavailable.add("save")
                saves.append(saved)
            cats.append(cat_to_file_ms(bmp, os.path.join(self.work, "cat.bmp")))
            synced_cats.append(cat_to_file_ms(bmp, os.path.join(self.work, "cat.bmp"), True))
            core.append(self.core_save_ms(bmp))
        m_save, m_cat, m_synced, m_core = map(median_or_none, (saves, cats, synced_cats, core))
        report("save_bmp_large_ratio_cat", ratio(m_save, m_cat))
        report("save_bmp_large_ratio_synced_cat", ratio(m_save, m_synced))
        report("save_bmp_large_ms", m_save, 0)
        report("cat_to_file_large_ms", m_cat, 0)
        report("cat_to_file_synced_large_ms", m_synced, 0)
        report("save_bmp_large_core_ratio_cat", ratio(m_core, m_cat))

    def core_save_ms(self, bmp):
        """The BMP writer alone: its own time of the save, in a fresh process."""
        target = os.path.join(self.work, "core-saved.bmp")
        os.sync()
        result = subprocess.run([self.freshopen, bmp, target], capture_output=True, text=True)
        if os.path.exists(target):
            os.remove(target)
        for line in result.stdout.splitlines():
            if line.startswith("fresh_save_ms:"):
                return float(line.split()[1])
        return None

    # Process CPU per pointer move over the picture.

    def move_cpu_ms(self, calibration):
        return self.cpu_per_move(self.open_picture_shown([calibration]))

    def floor_shown(self):
        """The bare maximized window of the same toolkit, painted and active, or None."""
        if not os.access(self.pointer_floor, os.X_OK):
            return None
        return self.open_picture_shown([], self.pointer_floor)

    def move_cpu_floor_ms(self):
        """The same moves over the bare window."""
        return self.cpu_per_move(self.floor_shown())

    def first_click_floor_ms(self):
        """A click on the bare window to its repaint."""
        program = self.floor_shown()
        if program is None:
            return None
        xdo = Xdo()
        try:
            return self.click_and_wait(program, xdo, next(self.click_positions(1)))
        finally:
            xdo.close()
            program.stop()

    def cpu_per_move(self, program):
        """Process CPU per pointer move of a started program, which is stopped after."""
        if program is None:
            return None
        xdo = Xdo()
        try:
            left, top, right, bottom = PICTURE_REGION
            xdo.send(f"mousemove {left} {top}")
            time.sleep(1.0)
            # What the process spends while nothing happens, taken off the moves' figure.
            idle_begin, idle_cpu = time.monotonic(), process_cpu_ms(program.pid)
            time.sleep(1.0)
            idle_rate = (process_cpu_ms(program.pid) - idle_cpu) / (time.monotonic() - idle_begin)
            begin, cpu = time.monotonic(), process_cpu_ms(program.pid)
            width, height = right - left, bottom - top
            for n in range(MOVES):
                # A path that never stays on a pixel: every move is a new position.
                x = left + (n * 7) % width
                y = top + (n * 13 + n // 50) % height
                xdo.send(f"mousemove {x} {y}")
                time.sleep(MOVE_SPACING_S)
            # The last moves are handled once the process's CPU stops growing.
            last = process_cpu_ms(program.pid)
            for _ in range(30):
                time.sleep(0.1)
                current = process_cpu_ms(program.pid)
                if current == last:
                    break
                last = current
            spent = last - cpu - idle_rate * (time.monotonic() - begin)
            return max(spent, 0.0) / MOVES
        finally:
            xdo.close()
            program.stop()

    def measure_moves(self):
        # Rounds interleave the program and the floor, so the machine's other work weighs on both;
        # the medians are reported.
        times = {"small": [], "large": [], "floor": []}
        for _ in range(MOVE_ROUNDS):
            for size in ("small", "large"):
                times[size].append(self.move_cpu_ms(self.plot(f"{size}.cal")))
            times["floor"].append(self.move_cpu_floor_ms())
        m = {k: median_or_none(v) for k, v in times.items()}
        report("move_cpu_ms_small", m["small"], 3)
        report("move_cpu_ms_large", m["large"], 3)
        report("move_cpu_ms_qt_floor", m["floor"], 3)
        for size in ("small", "large"):
            beyond = None
            if m[size] is not None and m["floor"] is not None:
                beyond = m[size] - m["floor"]
            report(f"move_cpu_ms_{size}_beyond_floor", beyond, 3)

    # How long the window does not answer while a heavy picture is read.

    def longest_unanswered_ms(self, arguments):
        """A fresh program opening `arguments`: from its main window's showing until one second
        after the picture is painted, the window is pinged (_NET_WM_PING, answered only by its
        event loop) one ping after another, at most every 100 ms; the longest wait for an answer,
        in ms, or None."""
        program = self.start(*arguments)
        try:
            windows = []
            if not wait_until(lambda: windows.extend(xdotool(
                    "search", "--onlyvisible", "--pid", str(program.pid), "--name", "^Kurvex"))
                              or windows, 30):
                note(f"no main window for {arguments}; see {program.log.name}")
                return None
            longest = 0.0
            deadline = time.monotonic() + OPEN_TIMEOUT_S
            painted_at = None
            while time.monotonic() < deadline:
                begin = time.monotonic()
                answered = subprocess.run([self.x11_ping, windows[0], str(OPEN_TIMEOUT_S)],
                                          stderr=subprocess.DEVNULL).returncode == 0
                waited = time.monotonic() - begin
                if not answered:
                    note(f"the window did not answer while opening {arguments}")
                    return None
                longest = max(longest, waited * 1000)
                if painted_at is None and program.wait_for("picture-painted", 0, 0) is not None:
                    painted_at = time.monotonic()
                if painted_at is not None and time.monotonic() - painted_at > 1.0:
                    return longest
                time.sleep(max(0.0, PING_INTERVAL_S - waited))
            note(f"no 'picture-painted' after opening {arguments}; see {program.log.name}")
            return None
        finally:
            program.stop()

    def measure_blocked(self):
        """gui_blocked_ms_max: the longest the window does not answer while it opens a PDF page
        named by a calibration file, a 16-bit PNG and the large JPEG (the largest over three
        rounds). The save of a large PNG, which goes through the file dialog's type choice, is not
        driven here."""
        if not self.shows_pictures or not os.access(self.x11_ping, os.X_OK):
            note("gui_blocked_ms_max needs the program and x11_ping")
            report("gui_blocked_ms_max", None, 0)
            return
        figures = {}
        for name, picture in (("pdf_page_from_calibration", "busy.cal"),
                              ("png16", "deep.png"), ("jpeg_large", "large.jpg")):
            waits = [self.longest_unanswered_ms([self.plot(picture)]) for _ in range(3)]
            figures[name] = max(waits) if None not in waits else None
            report(f"gui_blocked_ms_{name}", figures[name], 0)
        values = list(figures.values())
        report("gui_blocked_ms_max", max(values) if None not in values else None, 0)

    # Start-up: exec to the main window painted.

    def floor_start_ms(self):
        """Exec to the first paint of the bare main window with a menu bar and a table."""
        return self.time_program("floor start", [], "window-painted", 30, self.start_floor)

    def measure_startup(self):
        times, floors = [], []
        # The first starts fill the system's caches.
        self.time_program("warm-up start", [], "window-painted", 30)
        self.floor_start_ms()
        for _ in range(STARTS):
            times.append(self.time_program("startup", [], "window-painted", 30))
            floors.append(self.floor_start_ms())
        self.startup_ms = median_or_none(times)
        floor = median_or_none(floors)
        report("startup_ms", self.startup_ms, 0)
        report("startup_floor_ms", floor, 0)
        report("startup_ratio_qt_floor", ratio(self.startup_ms, floor))

    # A 1000 x 800 JPEG named on the command line: exec to the picture painted, against the bare
    # window's start plus djpeg's decode of the same file.

    def measure_open_small(self):
        jpeg = self.plot("open.jpg")
        times = {"open": [], "floor": [], "djpeg": []}
        self.time_program("warm-up open small", [jpeg], "picture-painted")
        for _ in range(STARTS):
            times["open"].append(self.time_program("open small", [jpeg], "picture-painted"))
            times["floor"].append(self.floor_start_ms())
            times["djpeg"].append(
                run_timed_ms(["djpeg", "-dct", "float", "-outfile", "/dev/null", jpeg]))
        m = {k: median_or_none(v) for k, v in times.items()}
        floor = None
        if m["floor"] is not None and m["djpeg"] is not None:
            floor = m["floor"] + m["djpeg"]
        report("open_small_ms", m["open"], 0)
        report("open_small_floor_ms", floor, 0)
        report("djpeg_small_ms", m["djpeg"], 1)
        report("open_small_ratio_floor", ratio(m["open"], floor))

    def measure_rss_small(self):
        """Resident memory with the 1000 x 800 picture shown, and the bare window's."""
        values, floors = [], []
        for _ in range(ROUNDS):
            program = self.open_picture_shown([self.plot("open.jpg")])
            if program is not None:
                values.append(resident_mb(program.pid))
                program.stop()
            floor = self.start(binary=self.start_floor)
            if floor.wait_for("window-painted", 0, 30) is not None:
                time.sleep(0.5)
                floors.append(resident_mb(floor.pid))
            floor.stop()
        report("rss_mb_small", median_or_none(values), 1)
        report("rss_mb_qt_floor", median_or_none(floors), 1)

    # Process CPU per wheel step over the large picture, scrolling it down and back up.

    def wheel_cpu_ms(self):
        program = self.open_picture_shown([self.plot("large.cal")])
        if program is None:
            return None
        xdo = Xdo()
        try:
            left, top, right, bottom = PICTURE_REGION
            xdo.send(f"mousemove {(left + right) // 2} {(top + bottom) // 2}")
            time.sleep(1.0)
            idle_begin, idle_cpu = time.monotonic(), process_cpu_ms(program.pid)
            time.sleep(1.0)
            idle_rate = (process_cpu_ms(program.pid) - idle_cpu) / (time.monotonic() - idle_begin)
            begin, cpu = time.monotonic(), process_cpu_ms(program.pid)
            # Button 5 turns the wheel down one step, button 4 up.
            for button in (5, 4):
                for _ in range(WHEEL_STEPS):
                    xdo.send(f"click {button}")
                    time.sleep(WHEEL_SPACING_S)
            last = process_cpu_ms(program.pid)
            for _ in range(30):
                time.sleep(0.1)
                current = process_cpu_ms(program.pid)
                if current == last:
                    break
                last = current
            spent = last - cpu - idle_rate * (time.monotonic() - begin)
            return max(spent, 0.0) / (2 * WHEEL_STEPS)
        finally:
            xdo.close()
            program.stop()

    def measure_wheel(self):
        report("wheel_cpu_ms_large",
               median_or_none([self.wheel_cpu_ms() for _ in range(WHEEL_ROUNDS)]), 3)


def main():
    if len(sys.argv) < 3:
        note("usage: bench_outside.py BUILD_DIR WORK_DIR [PREFIX...]")
        return 2
    bench = Bench(sys.argv[1], sys.argv[2])
    if not bench.shows_pictures:
        note(f"no program at {bench.kurvex}: only the floors and core figures are measured")
    subprocess.run([os.path.join(sys.argv[1], "make_bench_plots"), bench.plots], check=True)
    measurements = [
        (bench.measure_startup, ["startup_ms", "startup_floor_ms", "startup_ratio_qt_floor"]),
        (bench.measure_open_small, ["open_small_ms", "open_small_ratio_floor"]),
        (bench.measure_rss_small, ["rss_mb_small", "rss_mb_qt_floor"]),
        (bench.measure_wheel, ["wheel_cpu_ms_large"]),
        (bench.measure_open, ["open_jpeg_large_ratio_djpeg", "open_bmp_large_ratio_cat"]),
        (bench.measure_capture,
         ["first_capture_ms_large", "first_click_ms_qt_floor", "rss_mb_after_capture_large"]),
        (bench.measure_save, ["save_bmp_large_ratio_cat"]),
        (bench.measure_moves, ["move_cpu_ms_small", "move_cpu_ms_large", "move_cpu_ms_qt_floor"]),
        (bench.measure_blocked, ["gui_blocked_ms_max"]),
    ]
    prefixes = sys.argv[3:]
    for measure, names in measurements:
        if prefixes and not any(n.startswith(tuple(prefixes)) for n in names):
            continue
        try:
            measure()
        except Exception:  # one broken measurement leaves the others standing
            note(traceback.format_exc())
            for name in names:
                if name not in REPORTED:
                    report(name, None)
    return 0


if __name__ == "__main__":
    sys.exit(main())
