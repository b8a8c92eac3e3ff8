#!/usr/bin/python3
"""Both programs heard through a real screen reader.

    screen_reader_test.py BUILD_DIR            runs the cases and compares what is spoken
    screen_reader_test.py BUILD_DIR --record   prints what is spoken for each key, compares nothing

Everything runs on buses and a screen of its own: a virtual X screen with a window
manager, a private D-Bus session bus (which starts its own accessibility bus), a
speech server of its own whose only voice appends each text it is given to a file,
and the screen reader started through reader_launcher.py with a preferences folder
of its own (its defaults). One reader a language; each program in turn under it.
After each key the test waits until speech has stopped for a moment, within a bound.

This process adopts every orphan of what it starts (a child subreaper), so the
reader, the accessibility bus and whatever the bus starts end with the test, by
process id, and nothing of anyone else's is touched.

Exit 77 (skipped) where the screen reader is not installed or does not start.
"""
import ctypes
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
HERE = os.path.dirname(os.path.abspath(__file__))
QUIET = 1.2        # seconds of silence that end what a key made the reader say
KEY_BOUND = 10.0   # the longest a key may keep the reader talking
START_BOUND = 40.0


class Skip(Exception):
    pass


def adopt_orphans():
    libc = ctypes.CDLL(None, use_errno=True)
    PR_SET_CHILD_SUBREAPER = 36
    libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def descendants():
    """Every process below this one, deepest first."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
    found, todo = [], [os.getpid()]
    while todo:
        pid = todo.pop()
        for child in children.get(pid, []):
            found.append(child)
            todo.append(child)
    return list(reversed(found))


def reap():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def end_everything(started):
    """Ends every process this test started, their groups and all their descendants."""
    for process in reversed(started):
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except (ProcessLookupError, PermissionError):
            pass
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        reap()
        left = descendants()
        if not left:
            return
        for pid in left:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        time.sleep(0.1)
    for pid in descendants():
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    time.sleep(0.2)
    reap()


class Speech:
    """What the speech server's voice wrote, one utterance a line."""

    def __init__(self, path):
        self.path = path
        self.seen = 0

    def _lines(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as file:
                return [line.rstrip("\n") for line in file]
        except FileNotFoundError:
            return []

    def settle(self, bound, first_within=None):
        """Waits until speech has been quiet for QUIET seconds (or `bound` has passed)
        and returns the utterances since the last call. `first_within`: return early,
        with nothing, when nothing at all is said that soon."""
        start = time.monotonic()
        last_change = start
        count = len(self._lines())
        while True:
            time.sleep(0.05)
            now = time.monotonic()
            lines = self._lines()
            if len(lines) != count:
                count = len(lines)
                last_change = now
            if count > self.seen and now - last_change >= QUIET:
                break
            if count == self.seen and first_within is not None and now - start >= first_within:
                break
            if now - start >= bound:
                break
        new = lines[self.seen:count]
        self.seen = count
        return [line for line in new if line.strip()]


class Session:
    def __init__(self, build, language):
        self.build = build
        self.language = language
        self.started = []
        self.dir = tempfile.mkdtemp(prefix="reader-test-")
        self.env = self._base_env()
        self.speech = Speech(os.path.join(self.dir, "spoken.txt"))

    def _base_env(self):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("DBUS_", "AT_SPI", "SPEECHD", "XDG_", "WAYLAND", "QT_", "LC_", "LANG"))}
        for name in ("run", "home", "config", "data", "cache"):
            os.makedirs(os.path.join(self.dir, name), mode=0o700)
        env.update(HOME=os.path.join(self.dir, "home"),
                   XDG_RUNTIME_DIR=os.path.join(self.dir, "run"),
                   XDG_CONFIG_HOME=os.path.join(self.dir, "config"),
                   XDG_DATA_HOME=os.path.join(self.dir, "data"),
                   XDG_CACHE_HOME=os.path.join(self.dir, "cache"),
                   NO_AT_BRIDGE="0", GTK_A11Y="atspi")
        if self.language == "de":
            env.update(LANG="de_DE.UTF-8", LANGUAGE="de")
        else:
            env.update(LANG="C.UTF-8", LANGUAGE="en")
        return env

    def spawn(self, args, env=None, **kwargs):
        process = subprocess.Popen(args, env=env or self.env, start_new_session=True,
                                   stdin=subprocess.DEVNULL, **kwargs)
        self.started.append(process)
        return process

    def log(self, name):
        return open(os.path.join(self.dir, name + ".log"), "w")

    def start(self):
        self._xvfb()
        self._dbus()
        self._window_manager()
        self._speech_server()
        self._reader()

    def _xvfb(self):
        read, write = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write), "-noreset", "-nolisten", "tcp",
                    "-screen", "0", "1280x1024x24"], pass_fds=(write,),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        deadline = time.monotonic() + 10
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        if not number.strip():
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def _dbus(self):
        process = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                             stdout=subprocess.PIPE, stderr=self.log("dbus"))
        address = process.stdout.readline().decode().strip()
        if not address:
            raise RuntimeError("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _window_manager(self):
        with open(os.path.join(self.dir, "config", "kwinrc"), "w") as rc:
            rc.write("[org.kde.kdecoration2]\nlibrary=org.kde.oxygen\n[Compositing]\nEnabled=false\n")
        env = dict(self.env, QT_QPA_PLATFORM="xcb")
        self.spawn(["kwin_x11"], env=env, stdout=subprocess.DEVNULL, stderr=self.log("kwin"))
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                   capture_output=True, text=True)
            if "window id" in check.stdout:
                return
            time.sleep(0.1)
        raise RuntimeError("the window manager did not start")

    def _speech_server(self):
        conf = os.path.join(self.dir, "speechd")
        os.makedirs(os.path.join(conf, "modules"))
        socket = os.path.join(self.dir, "run", "speechd.sock")
        spoken = self.speech.path
        with open(os.path.join(conf, "speechd.conf"), "w") as file:
            file.write(f'''CommunicationMethod "unix_socket"
SocketPath "{socket}"
DisableAutoSpawn
Timeout 0
LogLevel 2
LogDir "{self.dir}"
AudioOutputMethod "libao"
DefaultModule "writer"
DefaultLanguage "{self.language}"
AddModule "writer" "sd_generic" "writer.conf"
SymbolsPreproc "char"
''')
        with open(os.path.join(conf, "modules", "writer.conf"), "w") as file:
            # One line a text: no splitting at punctuation, nothing played.
            file.write(f'''GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> {spoken}"
GenericDelimiters ""
GenericMaxChunkLength 100000
GenericStripPunctChars ""
GenericLanguage "en" "en" "utf-8"
GenericLanguage "de" "de" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "de" "MALE1" "de"
''')
        self.spawn(["speech-dispatcher", "--run-single", "-t", "0", "-C", conf,
                    "-c", "unix_socket", "-S", socket],
                   env=dict(self.env, LANG="C.UTF-8"), stdout=subprocess.DEVNULL, stderr=self.log("speechd"))
        deadline = time.monotonic() + 10
        while not os.path.exists(socket):
            if time.monotonic() > deadline:
                raise RuntimeError("the speech server did not start: " + self._tail("speechd"))
            time.sleep(0.05)
        self.env.update(SPEECHD_ADDRESS="unix_socket:" + socket, SPEECHD_CMD="/bin/false")

    def _reader(self):
        if not os.path.isdir("/usr/lib/python3/dist-packages/orca"):
            raise Skip("the screen reader is not installed (Debian's orca)")
        prefs = os.path.join(self.dir, "reader-prefs")
        os.makedirs(prefs)
        self.reader = self.spawn(["/usr/bin/python3", os.path.join(HERE, "reader_launcher.py"), prefs],
                                 stdout=self.log("reader-out"), stderr=subprocess.STDOUT)
        said = self.speech.settle(START_BOUND, first_within=START_BOUND)
        if not said:
            raise Skip("the screen reader did not start: " + self._tail("reader-out"))
        return said

    def _tail(self, name):
        try:
            with open(os.path.join(self.dir, name + ".log"), errors="replace") as file:
                return " | ".join(file.read().strip().splitlines()[-5:])
        except OSError:
            return "(no log)"

    def run_program(self, args):
        env = dict(self.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.program = self.spawn(args, env=env, stdout=subprocess.DEVNULL, stderr=self.log("program"))
        return self.speech.settle(START_BOUND, first_within=START_BOUND)

    def end_program(self):
        try:
            os.killpg(self.program.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            self.program.wait(10)
        except subprocess.TimeoutExpired:
            os.killpg(self.program.pid, signal.SIGKILL)
            self.program.wait()
        self.started.remove(self.program)
        self.speech.settle(3, first_within=0.5)

    def key(self, name):
        subprocess.run(["xdotool", "key", name], env=self.env, check=True)
        return self.speech.settle(KEY_BOUND, first_within=4.0)

    def close(self):
        end_everything(self.started)
        shutil.rmtree(self.dir, ignore_errors=True)


def sample_table(build, language):
    name = "DEFAULT.FJD" if language == "en" else f"DEFAULT.{language}.FJD"
    return os.path.join(build, "viewer", name)


def editor_fixture(build, language, folder):
    """The sample table with Be's text coloured as its background: hard to read."""
    fjd = os.path.join(build, "tools", "fjd")
    exported = subprocess.run([fjd, "export", sample_table(build, language)], check=True,
                              capture_output=True).stdout
    table = json.loads(exported)
    for element in table["elements"]:
        if element["symbol"] == "Be":
            element["foreColor"] = element["backColor"]
    source = os.path.join(folder, "fixture.json")
    with open(source, "w", encoding="utf-8") as file:
        json.dump(table, file, ensure_ascii=False)
    path = os.path.join(folder, "fixture.fjd")
    subprocess.run([fjd, "import", "--json", source, "-o", path], check=True, capture_output=True)
    return path


# What the reader must say for each key, in order, for each program and language.
# ("is", text): all that is spoken, joined, is exactly the text; ("has", parts): the
# parts are spoken in this order, among other things (the reader's own words around a
# window coming up vary with how the window manager activates it).
VIEWER_KEYS = ["start", "Home", "Right", "Down", "End", "F6", "F6"]
EDITOR_KEYS = ["start", "Home", "Down", "Right", "Down", "End", "shift+Left"]
EXPECTED = {
    ("en", "viewer"): [
        ("has", ["Lumora - Periodic Table of Elements frame", "Periodic Table of Elements panel.",
                 "He, Helium, noble gas. period 1, group 18. The arrow keys, Home and End move between the cells; "
                 "F6 goes to the description and back."]),
        ("is", "1, Group 1, alkali metals. top row, column 1."),
        ("is", "2, Group 2, alkaline earths. column 2."),
        ("is", "Be, Beryllium, alkaline earth metal. period 2, group 2."),
        ("is", "Lr, Lawrencium, actinide. row 10, column 17."),
        ("has", ["Forjan - Element Properties dialog", "Atomic Number / Name :", "Additional Comments :",
                 "Atomic Number / Name: 103 / Lawrencium read only text."]),
        ("has", ["Lumora - Periodic Table of Elements frame", "Lr, Lawrencium, actinide. row 10, column 17. "
                 "The arrow keys"]),
    ],
    ("en", "editor"): [
        ("has", ["Forjan - Periodic Table of Elements frame", "Periodic Table of Elements panel.",
                 "He, Helium, noble gas. period 1, group 18. Element ID # 1. The arrow keys, Home and End move "
                 "between the cells; Return edits the symbol."]),
        ("is", "1, Group 1, alkali metals. top row, column 1. Element ID # 199."),
        ("is", "H, Hydrogen, nonmetal. period 1, group 1. Element ID # 18."),
        ("is", "empty, period 1, group 2. hidden. Element ID # 17."),
        ("is", "Be, Beryllium, alkaline earth metal. period 2. Low contrast: the text colour and the background "
               "colour are 1.0:1 apart; 3:1 or more reads well. Element ID # 35."),
        ("is", "empty, row 11, column 18. hidden. Element ID # 181."),
        ("is", "empty, row 11, column 17. hidden. Element ID # 182. notification 2 cells selected."),
    ],
    ("de", "viewer"): [
        ("has", ["Lumora - Periodensystem der Elemente frame", "Periodensystem der Elemente panel.",
                 "He, Helium, Edelgas. Periode 1, Gruppe 18. Die Pfeiltasten, Pos1 und Ende wechseln zwischen den "
                 "Zellen; F6 wechselt zur Beschreibung und zurück."]),
        ("is", "1, Alkalimetalle. oberste Zeile, Spalte 1."),
        ("is", "2, Erdalkalimetalle. Spalte 2."),
        ("is", "Be, Beryllium, Erdalkalimetall. Periode 2, Gruppe 2."),
        ("is", "Lr, Lawrencium, Actinoid. Zeile 10, Spalte 17."),
        ("has", ["Forjan - Elementeigenschaften dialog", "Ordnungszahl / Name :", "Weitere Anmerkungen :",
                 "Ordnungszahl / Name: 103 / Lawrencium nur lesbar text."]),
        ("has", ["Lumora - Periodensystem der Elemente frame", "Lr, Lawrencium, Actinoid. Zeile 10, Spalte 17. "
                 "Die Pfeiltasten"]),
    ],
    ("de", "editor"): [
        ("has", ["Forjan - Periodensystem der Elemente frame", "Periodensystem der Elemente panel.",
                 "He, Helium, Edelgas. Periode 1, Gruppe 18. Element-ID # 1. Die Pfeiltasten, Pos1 und Ende "
                 "wechseln zwischen den Zellen; die Eingabetaste bearbeitet das Symbol."]),
        ("is", "1, Alkalimetalle. oberste Zeile, Spalte 1. Element-ID # 199."),
        ("is", "H, Wasserstoff, Nichtmetall. Periode 1, Gruppe 1. Element-ID # 18."),
        ("is", "leer, Periode 1, Gruppe 2. verborgen. Element-ID # 17."),
        ("is", "Be, Beryllium, Erdalkalimetall. Periode 2. Geringer Kontrast: Text- und Hintergrundfarbe stehen "
               "im Verhältnis 1.0:1; ab 3:1 ist der Text gut lesbar. Element-ID # 35."),
        ("is", "leer, Zeile 11, Spalte 18. verborgen. Element-ID # 181."),
        ("is", "leer, Zeile 11, Spalte 17. verborgen. Element-ID # 182. notification 2 Zellen ausgewählt."),
    ],
}


# The reader echoes some keys by name as they are pressed, unless what the key does
# interrupts it first: whether the echo is heard depends on timing, so it is left out.
KEY_ECHOES = {"left shift", "Umschalt links", "F6"}


def joined(utterances):
    return " ".join(" ".join(u for u in utterances if u.strip() not in KEY_ECHOES).split())


def heard_as_expected(utterances, expected):
    kind, want = expected
    text = joined(utterances)
    if kind == "is":
        return text == want
    at = 0
    for part in want:
        found = text.find(part, at)
        if found < 0:
            return False
        at = found + len(part)
    return True


def main():
    build = os.path.abspath(sys.argv[1])
    record = "--record" in sys.argv[2:]
    adopt_orphans()
    for tool in ("Xvfb", "dbus-daemon", "kwin_x11", "speech-dispatcher", "xdotool", "xprop"):
        if not shutil.which(tool):
            print(f"screen_reader_test: {tool} is not installed", file=sys.stderr)
            return 1
    failures = 0
    for language in os.environ.get("READER_TEST_LANGUAGES", "en de").split():
        session = Session(build, language)
        try:
            session.start()
            programs = [("viewer", [os.path.join(build, "viewer", "lumeta"), sample_table(build, language)],
                         VIEWER_KEYS),
                        ("editor", [os.path.join(build, "editor", "forjeta"),
                                    editor_fixture(build, language, session.dir)],
                         EDITOR_KEYS)]
            for name, args, keys in programs:
                print(f"== {language} {name}", flush=True)
                for step, key in enumerate(keys):
                    heard = session.run_program(args) if key == "start" else session.key(key)
                    print(f"{key}: {joined(heard)!r}", flush=True)
                    expected = EXPECTED[(language, name)][step]
                    if not record and not heard_as_expected(heard, expected):
                        print(f"   MISMATCH, expected ({expected[0]}): {expected[1]!r}", flush=True)
                        failures += 1
                session.end_program()
        except Skip as skip:
            print("SKIPPED:", skip)
            return SKIPPED
        finally:
            session.close()
    print(f"screen_reader_test: {failures} key(s) heard otherwise than expected" if failures
          else "screen_reader_test: every key heard as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
