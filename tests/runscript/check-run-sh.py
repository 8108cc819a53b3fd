#!/usr/bin/env python3
"""run.sh as a terminal runs it: a second run.sh on the same folder, while
the first serves with nobody logged in, is refused and leaves the first one
serving; Ctrl-C in the first one's terminal then closes the program and the
service and ends the script with 130. With --hang-up, the first one's
terminal is closed instead, as a desktop's terminal window is, and the
script closes the program and the service all the same and ends with 129.

The script runs from a copy of the checkout's run.sh and of the demo
launcher it hands over to, in a folder of its own,
whose install and build steps do nothing and whose build folder holds the
programs of this build; HOME and the XDG folders are the test's own. Nothing
waits a fixed time: each step waits for the line, process or end it expects,
up to a deadline that only a hang reaches.

    check-run-sh.py [--hang-up] RUN_SH VELMORA_DEMO VELMORA_CLOUD VELMORA
"""

import os
import pty
import re
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

DEADLINE_SECS = 240


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def make_tree(root, run_sh, demo, service, program):
    shutil.copy(run_sh, os.path.join(root, "run.sh"))
    os.makedirs(os.path.join(root, "resources", "desktop"))
    shutil.copy(demo, os.path.join(root, "resources", "desktop", "velmora-demo"))
    os.makedirs(os.path.join(root, "scripts"))
    for name in ("install-deps.sh", "build.sh"):
        path = os.path.join(root, "scripts", name)
        with open(path, "w") as stub:
            stub.write("#!/bin/sh\nexit 0\n")
        os.chmod(path, 0o755)
    for folder, target in (("server", service), ("app", program)):
        os.makedirs(os.path.join(root, "build", folder))
        os.symlink(target, os.path.join(root, "build", folder, os.path.basename(target)))


def environment(home):
    env = dict(os.environ)
    for name, folder in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"),
                         ("XDG_DATA_HOME", "data"), ("XDG_CACHE_HOME", "cache"),
                         ("XDG_RUNTIME_DIR", "runtime")):
        path = os.path.join(home, folder)
        os.makedirs(path, mode=0o700, exist_ok=True)
        env[name] = path
    # The program draws offscreen; a display name makes run.sh start it
    # directly rather than under xvfb-run.
    env["QT_QPA_PLATFORM"] = "offscreen"
    env["DISPLAY"] = ":velmora-run-sh-test"
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("KORVEL_CLOUD_PORT", None)
    env["KORVEL_DEMO_PASSWORD"] = "Demo+Pass-7"
    return env


class Terminal:
    """run.sh as the foreground job of a terminal of its own."""

    def __init__(self, root, env):
        self.output = b""
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            os.chdir(root)
            # The interrupt character reaches the foreground group, as typed.
            signal.signal(signal.SIGINT, signal.SIG_DFL)
            os.execve("/bin/sh", ["/bin/sh", "./run.sh"], env)

    def read_until(self, pattern, deadline):
        while True:
            found = re.search(pattern, self.output)
            if found:
                return found
            if time.monotonic() > deadline:
                fail("no %r in run.sh's output:\n%s" % (pattern, self.text()))
            ready, _, _ = select.select([self.master], [], [], 1.0)
            if ready:
                try:
                    chunk = os.read(self.master, 4096)
                except OSError:
                    chunk = b""
                if not chunk:
                    fail("run.sh ended before %r:\n%s" % (pattern, self.text()))
                self.output += chunk

    def drain(self):
        while True:
            ready, _, _ = select.select([self.master], [], [], 0)
            if not ready:
                return
            try:
                chunk = os.read(self.master, 4096)
            except OSError:
                return
            if not chunk:
                return
            self.output += chunk

    def text(self):
        return self.output.decode("utf-8", "replace")

    def wait(self, deadline):
        while time.monotonic() < deadline:
            self.drain()
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid == self.pid:
                return os.waitstatus_to_exitcode(status)
            select.select([self.master], [], [], 0.5)
        fail("run.sh did not end after Ctrl-C:\n" + self.text())

    def close(self, deadline):
        """Closes the terminal, which hangs up its processes, and waits for
        run.sh's end."""
        os.close(self.master)
        while time.monotonic() < deadline:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid == self.pid:
                return os.waitstatus_to_exitcode(status)
            time.sleep(0.2)
        fail("run.sh did not end after its terminal closed:\n" + self.text())


def group_processes(group, name=None):
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            with open("/proc/%s/comm" % entry) as comm:
                command = comm.read().strip()
        except OSError:
            continue
        # After the command: state, parent, group.
        if int(fields[2]) == group and fields[0] != "Z" and (name is None or command == name):
            found.append(int(entry))
    return found


def port_open(port):
    with socket.socket() as probe:
        return probe.connect_ex(("127.0.0.1", port)) == 0


def main():
    arguments = sys.argv[1:]
    hang_up = arguments[:1] == ["--hang-up"]
    if hang_up:
        arguments = arguments[1:]
    if len(arguments) != 4:
        fail(__doc__)
    run_sh, demo, service, program = (os.path.abspath(path) for path in arguments)
    deadline = time.monotonic() + DEADLINE_SECS
    with tempfile.TemporaryDirectory() as folder:
        root = os.path.join(folder, "checkout")
        os.makedirs(root)
        make_tree(root, run_sh, demo, service, program)
        env = environment(os.path.join(folder, "user"))

        first = Terminal(root, env)
        port = int(first.read_until(rb"Cloud service on 127\.0\.0\.1:(\d+)", deadline).group(1))
        # The program is up once its process runs in the script's group.
        while not group_processes(first.pid, "velmora"):
            if time.monotonic() > deadline:
                fail("the program did not start:\n" + first.text())
            first.drain()
            select.select([first.master], [], [], 0.2)

        if hang_up:
            code = first.close(deadline)
            if code != 129:
                fail("run.sh ended with %d when its terminal closed:\n%s" % (code, first.text()))
            check_all_ended(first, port)
            print("PASS")
            return

        second = subprocess.run(["/bin/sh", "./run.sh"], cwd=root, env=env,
                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, timeout=DEADLINE_SECS)
        said = second.stdout.decode("utf-8", "replace")
        if second.returncode == 0 or "already running" not in said:
            fail("a second run.sh was not refused (%d):\n%s" % (second.returncode, said))
        if "Cloud service on" in said:
            fail("the second run.sh started a service:\n" + said)
        if not port_open(port):
            fail("the first service stopped serving")

        # Ctrl-C as typed in the first one's terminal.
        os.write(first.master, b"\x03")
        code = first.wait(deadline)
        if code != 130:
            fail("run.sh ended with %d after Ctrl-C:\n%s" % (code, first.text()))
        check_all_ended(first, port)
    print("PASS")


def check_all_ended(terminal, port):
    if port_open(port):
        fail("the service still serves after run.sh ended")
    left = group_processes(terminal.pid)
    if left:
        for pid in left:
            os.kill(pid, signal.SIGKILL)
        fail("processes of run.sh outlived it: %s" % left)


if __name__ == "__main__":
    main()
