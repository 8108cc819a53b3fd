#!/usr/bin/env python3
"""From exec to the first page after a cloud login, as a user waits for it:
the real program of each build given, started with a launch URL of the demo
school's student on the build's own loopback service and Xvfb, the builds in
turn, round by round, on the same cores. A round gives two figures: exec to
the program's "Showing the First Page" timing line (the student's Home page),
and exec to the Practice page. For the second the script clicks the tool
bar's Practice button the moment the first page is logged, as a user who
knows where to go, and waits for the page's "Showing the Page 'practise'"
line; the time xdotool takes to send the click is part of it. The program is then
closed with SIGTERM. Every timing line is kept with the time since exec at
which it came, so the table of steps also shows the time no step covers.

--contents makes each build's school that many times the demo school's
content, each a column of its own: 10 copies every syllabus (with its
levels) and every course (with its entries and timeslots) nine times into
the school file, with the service stopped, before the first start. The
copied courses are linked to no class, as another class's courses would be:
the student's first pages show the same, so that the figures show what the
start-up reads of the rest.

Each build runs twice over, as two columns: on bare ALSA, whose default
device drops the sound as a card would play it ("alsa"), and on a
PulseAudio server of its own with a null sink, reached through ALSA's
pulse plugin as on a desktop ("server"); --sounds picks them.

A warm round starts the program again with the service and the files as the
previous start left them. A cold round first stops the service, drops from
the page cache every file the program and the service mapped or held open
in the warm-up start (their libraries, the engine, the fonts, the sound
font, the local and the school's database files, the settings), then starts
the service again: the program's own engine is fresh in any new process,
the service's is fresh after its restart. Pages of a file that another
process maps stay in the cache; the script reports how much of the dropped
files was still resident. Root may drop nothing at all inside a container;
this needs no root.

This is a benchmark, not a test: it prints figures and asserts nothing.

    bench-startup.py [--rounds N] [--cpus 2-5] [--modes warm,cold] [--login TEACHER]
                     [--sounds alsa,server] [--contents 1,10] LABEL=BUILD ...

BUILD is a build folder holding app/velmora and server/velmora-cloud.
"""

import argparse
import os
import re
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

FIRST_PAGE_STEP = "Showing the First Page"
PRACTICE_PAGE_STEP = "Showing the Page 'practise'"
# The step after which a first login's welcome page is marked as seen and
# shown, and the page's title.
WELCOME_STEP = "Opening Sound Devices"
WELCOME_TITLE = "Welcome!"
WELCOME_DEADLINE_SECS = 30
SOUNDS = ("alsa", "server")
SINK_NAME = "bench_startup_sink"
SOUND_SERVER_DEADLINE_SECS = 30
# ALSA's default device on the server, as a desktop's configuration has it.
SERVER_ASOUNDRC = "pcm.!default { type pulse }\nctl.!default { type pulse }\n"
TIME_LINE = re.compile(r"Time:\s*(\d+)ms(?:\s+Qty:\s*-?\d+)?\s+-\s+(.*)$")
START_DEADLINE_SECS = 180
CLOSE_DEADLINE_SECS = 60
SCREEN = "1280x1024x24"
# Copies the school's syllabi and courses until it holds COPIES times each,
# the courses' copies linked to no class; the numbers come from the school's
# own key sources, the copies' numbers lie above every original's.
GROW_SCHOOL_SQL = """SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE VARIABLE TOP_NUM INTEGER;
  DECLARE VARIABLE OLD_NUM INTEGER;
  DECLARE VARIABLE NEW_NUM INTEGER;
  DECLARE VARIABLE I INTEGER;
BEGIN
  SELECT MAX(SYLLABUS_NUM) FROM G_SYLLABUS INTO :TOP_NUM;
  FOR SELECT SYLLABUS_NUM FROM G_SYLLABUS WHERE SYLLABUS_NUM <= :TOP_NUM AND SYLLABUS_NUM <> 3
      INTO :OLD_NUM DO BEGIN
    I = 1;
    WHILE (I < %(copies)d) DO BEGIN
      SELECT ID FROM ID_G_SYLLABUS INTO :NEW_NUM;
      EXECUTE PROCEDURE PROC_SYLLABUS_COPY (:OLD_NUM, :NEW_NUM);
      I = I + 1;
    END
  END
  SELECT MAX(COURSE_NUM) FROM G_COURSE INTO :TOP_NUM;
  FOR SELECT COURSE_NUM FROM G_COURSE WHERE COURSE_NUM <= :TOP_NUM INTO :OLD_NUM DO BEGIN
    I = 1;
    WHILE (I < %(copies)d) DO BEGIN
      SELECT ID FROM ID_G_COURSE INTO :NEW_NUM;
      EXECUTE PROCEDURE PROC_COURSE_COPY (:OLD_NUM, :NEW_NUM);
      DELETE FROM G_COURSE_CLASS WHERE COURSE_NUM = :NEW_NUM;
      I = I + 1;
    END
  END
END^
SET TERM ; ^
COMMIT;
SELECT 'SYLLABI', COUNT(*) FROM G_SYLLABUS;
SELECT 'LEVELS', COUNT(*) FROM G_LEVEL;
SELECT 'COURSES', COUNT(*) FROM G_COURSE;
"""
# The Practice button on that screen: the main window is centred on it, the
# button second on its tool bar (no window manager moves it).
PRACTICE_BUTTON = (256, 151)
# Folders whose files a start reads without keeping them open or mapped.
READ_FOLDERS = ("/usr/share/sounds/sf2", "/usr/share/sounds/sf3",
                "/usr/share/fonts/truetype/open-sans",
                "/usr/lib/x86_64-linux-gnu/firebird")


def parse_cpus(text):
    cpus = set()
    for part in text.split(","):
        if "-" in part:
            first, last = part.split("-")
            cpus.update(range(int(first), int(last) + 1))
        else:
            cpus.add(int(part))
    return cpus


def pin(cpus):
    return lambda: os.sched_setaffinity(0, cpus)


class Build:
    """One build's programs with a home, a display and a service of their own."""

    def __init__(self, label, folder, cpus, work, login, sound, copies):
        self.label = label
        self.sound = sound
        self.copies = copies
        self.program = os.path.join(folder, "app", "velmora")
        self.service = os.path.join(folder, "server", "velmora-cloud")
        for path in (self.program, self.service):
            if not os.access(path, os.X_OK):
                sys.exit("%s: no %s" % (label, path))
        self.cpus = cpus
        self.login = login
        self.root = os.path.join(work, label.replace("/", "-"))
        self.env = dict(os.environ)
        for name, sub in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"),
                          ("XDG_DATA_HOME", "data"), ("XDG_CACHE_HOME", "cache"),
                          ("XDG_RUNTIME_DIR", "runtime")):
            path = os.path.join(self.root, sub)
            os.makedirs(path, mode=0o700, exist_ok=True)
            self.env[name] = path
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "KORVEL_CLOUD_PORT"):
            self.env.pop(name, None)
        # The machine may have no sound card: ALSA's default device then
        # takes the sound and drops it, as a card would play it, so that the
        # synthesizer opens and no box about a missing output stops the start.
        # On the sound server it goes to the server's null sink.
        with open(os.path.join(self.env["HOME"], ".asoundrc"), "w") as alsa:
            alsa.write(SERVER_ASOUNDRC if sound == "server" else "pcm.!default { type null }\n")
        self.env["PULSE_SERVER"] = "unix:/nonexistent/bench-startup-sound-server"
        self.sound_server = None
        self.env["QT_LOGGING_RULES"] = "program_startup.debug=true\nmain_pages.debug=true"
        self.env["QT_FORCE_STDERR_LOGGING"] = "1"
        self.xvfb = None
        self.server = None
        self.port = 0
        self.files = set()
        self.results = {}

    def start_display(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=pin(self.cpus))
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                sys.exit("%s: Xvfb did not start" % self.label)
            number += chunk
        os.close(read_end)
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def run_service(self, *arguments):
        done = subprocess.run([self.service] + list(arguments), env=self.env,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        if done.returncode != 0:
            sys.exit("%s: velmora-cloud %s: %s" % (self.label, " ".join(arguments), done.stderr))
        return done.stdout

    def start_service(self):
        port_file = os.path.join(self.root, "port")
        if os.path.exists(port_file):
            os.remove(port_file)
        self.server = subprocess.Popen(
            [self.service, "serve", "--port", str(self.port), "--port-file", port_file],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=pin(self.cpus))
        deadline = time.monotonic() + START_DEADLINE_SECS
        while not (os.path.exists(port_file) and os.path.getsize(port_file) > 0):
            if self.server.poll() is not None or time.monotonic() > deadline:
                sys.exit("%s: the service did not start" % self.label)
            time.sleep(0.05)
        with open(port_file) as text:
            port = int(text.read().strip())
        if port != self.port:
            self.port = port
            self.run_service("configure-client", "--port", str(port))

    def stop_service(self):
        self.server.send_signal(signal.SIGTERM)
        self.server.wait(CLOSE_DEADLINE_SECS)

    def start_sound_server(self):
        """A PulseAudio server of the build's own with one null sink, no D-Bus
        and no shared memory; the program finds it through PULSE_SERVER."""
        folder = os.path.join(self.root, "sound-server")
        for sub in ("runtime", "state", "config"):
            os.makedirs(os.path.join(folder, sub), mode=0o700, exist_ok=True)
        socket_path = os.path.join(folder, "native")
        client_conf = os.path.join(folder, "client.conf")
        with open(client_conf, "w") as conf:
            conf.write("autospawn = no\nenable-shm = no\n")
        env = dict(self.env)
        env.pop("PULSE_SERVER", None)
        env.update({"XDG_RUNTIME_DIR": os.path.join(folder, "runtime"),
                    "PULSE_RUNTIME_PATH": os.path.join(folder, "runtime"),
                    "PULSE_STATE_PATH": os.path.join(folder, "state"),
                    "XDG_CONFIG_HOME": os.path.join(folder, "config"),
                    "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(folder, "no-bus")})
        self.sound_server = subprocess.Popen(
            ["pulseaudio", "--daemonize=no", "-n", "--use-pid-file=no", "--exit-idle-time=-1",
             "--disable-shm=yes", "--no-cpu-limit=yes", "--realtime=no", "--high-priority=no",
             "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket_path,
             "--load=module-null-sink sink_name=" + SINK_NAME],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=pin(self.cpus))
        deadline = time.monotonic() + SOUND_SERVER_DEADLINE_SECS
        while not os.path.exists(socket_path):
            if self.sound_server.poll() is not None or time.monotonic() > deadline:
                sys.exit("%s: the sound server did not start" % self.label)
            time.sleep(0.05)
        self.env["PULSE_SERVER"] = "unix:" + socket_path
        self.env["PULSE_CLIENTCONFIG"] = client_conf

    def prepare(self):
        if self.sound == "server":
            self.start_sound_server()
        self.start_display()
        self.run_service("init-demo")
        if self.copies > 1:
            self.grow_school()
        self.start_service()

    def grow_school(self):
        """Copies the demo school's syllabi and courses into its file, embedded, while
        no service holds it."""
        found = [os.path.join(top, "school.fdb") for top, _, names in os.walk(self.root)
                 if "school.fdb" in names and top.endswith(os.path.join("schools", "DEMO"))]
        if len(found) != 1:
            sys.exit("%s: no single school file of DEMO under %s" % (self.label, self.root))
        done = subprocess.run(["isql-fb", "-q", "-user", "SYSDBA", "-bail", found[0]],
                              input=GROW_SCHOOL_SQL % {"copies": self.copies}, env=self.env,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if done.returncode != 0:
            sys.exit("%s: growing the school: %s" % (self.label, done.stdout))
        counts = " ".join(line.split()[0].lower() + " " + line.split()[1]
                          for line in done.stdout.splitlines()
                          if line.split()[:1] in (["SYLLABI"], ["LEVELS"], ["COURSES"]))
        print("%s: the school holds %s" % (self.label, counts), flush=True)

    def finish(self):
        if self.server and self.server.poll() is None:
            self.stop_service()
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait()
        if self.sound_server and self.sound_server.poll() is None:
            self.sound_server.terminate()
            self.sound_server.wait(CLOSE_DEADLINE_SECS)

    def note_files(self, pid):
        """Adds the files the process maps and holds open."""
        try:
            with open("/proc/%d/maps" % pid) as maps:
                for line in maps:
                    fields = line.split(None, 5)
                    if len(fields) == 6 and fields[5].startswith("/"):
                        self.files.add(fields[5].strip())
            for fd in os.listdir("/proc/%d/fd" % pid):
                target = os.readlink("/proc/%d/fd/%s" % (pid, fd))
                if target.startswith("/"):
                    self.files.add(target)
        except OSError:
            pass

    def eviction_list(self):
        files = set(f for f in self.files if os.path.isfile(f))
        for folder in READ_FOLDERS + (self.root,):
            for top, _, names in os.walk(folder):
                files.update(os.path.join(top, name) for name in names)
        return sorted(f for f in files if os.path.isfile(f))

    def make_cold(self):
        """Stops the service, drops the files from the page cache, starts it again;
        the bytes of them still resident."""
        self.stop_service()
        files = self.eviction_list()
        for path in files:
            try:
                fd = os.open(path, os.O_RDONLY)
            except OSError:
                continue
            try:
                os.fsync(fd)
            except OSError:
                pass
            os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
            os.close(fd)
        resident = resident_bytes(files)
        self.start_service()
        return resident

    def start_program(self, record):
        url = self.run_service("issue-launch-token", "DEMO", self.login, "--port",
                               str(self.port)).strip()
        lines = []
        raw = []
        started = time.monotonic()
        child = subprocess.Popen([self.program, url], env=self.env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.PIPE, preexec_fn=pin(self.cpus))
        reached = None
        practice = None
        click_took = 0.0
        deadline = started + START_DEADLINE_SECS
        buffer = b""
        stream = child.stderr.fileno()
        done = False
        while not done:
            left = deadline - time.monotonic()
            if left <= 0:
                break
            ready, _, _ = select.select([stream], [], [], left)
            if not ready:
                continue
            chunk = os.read(stream, 65536)
            now = time.monotonic() - started
            if not chunk:
                break
            buffer += chunk
            while b"\n" in buffer:
                line, buffer = buffer.split(b"\n", 1)
                text = line.decode("utf-8", "replace")
                raw.append(text)
                found = TIME_LINE.search(text)
                if not found:
                    continue
                step = found.group(2).strip()
                if reached is None:
                    lines.append((now, int(found.group(1)), step))
                    if step == FIRST_PAGE_STEP:
                        reached = now
                        if record is not None:
                            click_took = self.click(PRACTICE_BUTTON)
                elif record is None:
                    # The warm-up start goes on until the welcome page a
                    # student's first login shows is up, and so marked as
                    # seen: later starts show none to take the click.
                    done = step == WELCOME_STEP
                    if done:
                        self.wait_for_window(WELCOME_TITLE)
                elif step == PRACTICE_PAGE_STEP:
                    practice = now
                    done = True
                if done:
                    break
        self.note_files(child.pid)
        # The rest of the output goes on being read while the program closes.
        drain = threading.Thread(target=lambda: child.stderr.read(), daemon=True)
        drain.start()
        child.send_signal(signal.SIGTERM)
        try:
            child.wait(CLOSE_DEADLINE_SECS)
        except subprocess.TimeoutExpired:
            child.kill()
            child.wait()
        drain.join()
        if not done:
            sys.exit("%s: no %s within %d s (exit %s); its output:\n%s"
                     % (self.label, "first page" if reached is None
                        else "Practice page" if record is not None else WELCOME_STEP,
                        START_DEADLINE_SECS, child.returncode, "\n".join(raw)))
        if record is not None:
            self.results.setdefault(record, []).append((reached, lines, practice))
        return reached, practice, click_took

    def wait_for_window(self, title):
        try:
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                            "^%s$" % re.escape(title)],
                           env=self.env, stdout=subprocess.DEVNULL, timeout=WELCOME_DEADLINE_SECS)
        except subprocess.TimeoutExpired:
            print("%s: no window '%s' after the warm-up start's first page" % (self.label, title),
                  file=sys.stderr)

    def click(self, point):
        """Clicks the screen's point; the seconds sending the click took."""
        sent = time.monotonic()
        # Press and release as two commands: xdotool's "click" waits about
        # 0.1 s of its own on top.
        subprocess.run(["xdotool", "mousemove", str(point[0]), str(point[1]),
                        "mousedown", "1", "mouseup", "1"],
                       env=self.env, check=True, stdout=subprocess.DEVNULL)
        return time.monotonic() - sent


def resident_bytes(files):
    if not files:
        return 0
    total = 0
    # fincore takes many files at once; a long list goes in slices.
    for first in range(0, len(files), 500):
        done = subprocess.run(["fincore", "--bytes", "--noheadings", "--raw", "-o", "RES"]
                              + files[first:first + 500],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        total += sum(int(v) for v in done.stdout.split() if v.isdigit())
    return total


def step_table(builds, mode):
    """Median ms of each step, and of the time before it that no step covers."""
    print("\n=== Steps, %s (median ms over rounds; 'gap' is time before the step that no "
          "line covers)" % mode)
    names = []
    per_build = {}
    for build in builds:
        steps = {}
        for _, lines, _ in build.results.get(mode, []):
            previous = 0.0
            seen = {}
            for arrival, ms, step in lines:
                occurrence = seen.get(step, 0)
                seen[step] = occurrence + 1
                key = step if occurrence == 0 else "%s (%d)" % (step, occurrence + 1)
                gap = max(0.0, (arrival - previous) * 1000.0 - ms)
                steps.setdefault(key, []).append((ms, gap))
                previous = arrival
                if key not in names:
                    names.append(key)
        per_build[build.label] = steps
    header = "%-48s" % "step" + "".join("%18s" % (b.label + " ms/gap") for b in builds)
    print(header)
    for name in names:
        row = "%-48s" % name[:48]
        for build in builds:
            values = per_build[build.label].get(name)
            if values:
                row += "%18s" % ("%d / %d" % (statistics.median(v[0] for v in values),
                                              statistics.median(v[1] for v in values)))
            else:
                row += "%18s" % "-"
        print(row)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--cpus", default=None, help="cores for every process, e.g. 2-5")
    parser.add_argument("--modes", default="warm,cold")
    parser.add_argument("--login", default="STUDENT", help="the demo school's login to launch")
    parser.add_argument("--sounds", default=",".join(SOUNDS),
                        help="the sound set-ups, each a column: alsa, server")
    parser.add_argument("--contents", default="1",
                        help="the school's content as times the demo school's, each a column")
    parser.add_argument("builds", nargs="+", metavar="LABEL=BUILD")
    options = parser.parse_args()
    cpus = parse_cpus(options.cpus) if options.cpus else os.sched_getaffinity(0)
    modes = [m for m in options.modes.split(",") if m]
    sounds = [s for s in options.sounds.split(",") if s]
    if not sounds or any(s not in SOUNDS for s in sounds):
        sys.exit("--sounds: a list of %s" % ", ".join(SOUNDS))
    contents = [int(c) for c in options.contents.split(",") if c]
    if not contents or any(c < 1 for c in contents):
        sys.exit("--contents: a list of whole numbers from 1")
    work = tempfile.mkdtemp(prefix="bench-startup-")
    builds = []
    loads = []
    residents = []
    try:
        for item in options.builds:
            label, _, folder = item.partition("=")
            for copies in contents:
                for sound in sounds:
                    name = "%s/%s" % (label, sound) + ("" if copies == 1 else "/x%d" % copies)
                    builds.append(Build(name, os.path.abspath(folder), cpus, work,
                                        options.login, sound, copies))
        for build in builds:
            build.prepare()
            # The first start extracts nothing (configure-client did), clears the
            # student's first-login page and lists the files a start reads.
            build.start_program(None)
        for round_number in range(options.rounds):
            for mode in modes:
                for build in builds:
                    resident = build.make_cold() if mode == "cold" else None
                    loads.append(os.getloadavg()[0])
                    seconds, practice, click = build.start_program(mode)
                    if resident is not None:
                        residents.append(resident)
                    print("round %d %-5s %-10s %6.3f s  practice %6.3f s (click sent in %3d ms)"
                          "  load %.1f%s"
                          % (round_number + 1, mode, build.label, seconds, practice,
                             click * 1000, loads[-1],
                             "" if resident is None
                             else "  resident after drop %.0f MB" % (resident / 1e6)),
                          flush=True)
    finally:
        for build in builds:
            build.finish()
        shutil.rmtree(work, ignore_errors=True)

    for title, field in (("first page", 0), ("Practice page", 2)):
        print("\n=== exec -> %s (s), cores %s, load %.1f-%.1f"
              % (title, ",".join(map(str, sorted(cpus))), min(loads), max(loads)))
        print("%-6s" % "mode" + "".join("%22s" % (b.label + " min/median") for b in builds))
        for mode in modes:
            row = "%-6s" % mode
            for build in builds:
                times = [r[field] for r in build.results.get(mode, [])]
                row += "%22s" % ("%.3f / %.3f" % (min(times), statistics.median(times)))
            print(row)
    if residents:
        print("still resident after each drop: %.0f-%.0f MB (files mapped by other processes)"
              % (min(residents) / 1e6, max(residents) / 1e6))
    for mode in modes:
        step_table(builds, mode)


if __name__ == "__main__":
    main()
