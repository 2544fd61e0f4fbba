"""The session of scripts/smoke-orca: both programs driven from the keyboard while Orca listens.

Started by scripts/smoke-orca inside a private D-Bus session, a private process namespace and
its own X server; arguments: BUILD_DIR WORK_DIR AT_SPI_BUS_LAUNCHER. Everything Orca would
have spoken is read back from its debug log, which the customizations in WORK_DIR/prefs make
line-buffered (the run waits for the mark they write, and fails without it). Exits 1 with
what Orca said last when a check fails.

quizora, twice: the first title of page 1 is highlighted and its test taken with digit keys
and Enter; then page 2 is chosen with the key 2, a test whose options run over two lines is
opened and taken, each option is visited with the arrows, and "На главную" is pressed with
Enter. mentrix12: a sample file in which a 4-answer question comes before a 2-answer one is
chosen in the file list and taken with Tab, the arrows, Space and Enter.
"""
import json
import os
import re
import signal
import subprocess
import sys
import time

build, work, launcher = sys.argv[1:4]
log_path = os.path.join(work, "orca.log")
failures = []
children = []

# Written by the customizations once the log is line-buffered (scripts/smoke-orca).
LINE_BUFFERED_MARK = "orca-smoke: the log is line-buffered"


def start(args, **kwargs):
    process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs)
    children.append(process)
    return process


class OutOfTime(Exception):
    pass


def out_of_time(signum, frame):
    raise OutOfTime()


def run(args, **kwargs):
    """A helper tool, which never gets long enough to hold the run up."""
    return subprocess.run(args, timeout=20, **kwargs)


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


# One utterance of the debug log: its text, then its voice settings, alone or in a list.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\[?\{", re.S)


def log_text(since=0):
    try:
        with open(log_path, encoding="utf-8", errors="replace") as log:
            log.seek(since)
            return log.read()
    except FileNotFoundError:
        return ""


def spoken(since=0):
    """Everything Orca said after the given offset of its log, one string per utterance."""
    return [" ".join(u.split()) for u in UTTERANCE.findall(log_text(since))]


def mark():
    try:
        return os.path.getsize(log_path)
    except FileNotFoundError:
        return 0


def normal(text):
    return " ".join(text.split())


def said(text, since, whole=False):
    """Whether Orca said the text after the mark: within an utterance, or as a whole one."""
    wanted = normal(text)
    if whole:
        return any(utterance.rstrip(".") == wanted for utterance in spoken(since))
    return any(wanted in utterance for utterance in spoken(since))


def expect(what, text, since, timeout=8.0, whole=False):
    """Waits until Orca has said the text after the mark; records a failure otherwise."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if said(text, since, whole):
            return True
        time.sleep(0.1)
    failures.append(f"{what}: Orca never said \"{text}\"")
    return False


def expect_not(what, text, since):
    """After settle(): records a failure when Orca said the text after the mark."""
    if said(text, since):
        failures.append(f"{what}: Orca said \"{text}\" again")


def times_said(text, since):
    wanted = normal(text)
    return sum(utterance.count(wanted) for utterance in spoken(since))


def settle(quiet=0.4, timeout=8.0):
    """Waits until Orca's log has been quiet for a moment, so keys come at a person's pace."""
    deadline = time.monotonic() + timeout
    size, since = mark(), time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.1)
        now = mark()
        if now != size:
            size, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return


def key(*names):
    for name in names:
        run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(0.15)


def focus_window(title, app, timeout=20):
    """Gives the keyboard focus to the program's window with this title (or its newest window
    when the title is None), as a window manager would when the window appears."""
    pattern = "^" + re.escape(title) + "$" if title else ""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = run(["xdotool", "search", "--onlyvisible", "--pid", str(app.pid), "--name", pattern],
                    capture_output=True, text=True)
        windows = found.stdout.split()
        if windows:
            run(["xdotool", "windowfocus", "--sync", windows[-1]], check=False)
            return True
        time.sleep(0.2)
    failures.append(f"the window \"{title or 'of the test'}\" did not appear")
    return False


def library():
    return json.loads(run([os.path.join(build, "tools", "quizora-dump")], capture_output=True,
                          text=True, check=True).stdout)


def option_names(test, question):
    """What each option of a question reads as: its caption, and its second line if any."""
    if test["fixedCaptions"]:
        return list(test["fixedCaptions"])[:len(question["options"])]
    return [" ".join(filter(None, (o["caption"], o["continuation"]))) for o in question["options"]]


def band_text(test, total):
    if not test["signedTotal"]:
        total %= 256
    band = next((b for b in test["bands"] if total < b["bound"]), None)
    return band["text"] if band else ""


def end_and_result(test, total, at, required):
    """The end of the test read after the last answer, then, after Enter, the result of the
    total; required: a total without a result text is a fault of the run's choice of answers."""
    expect("end of the test", "ТЕСТ ОКОНЧЕН", at)
    settle()
    at = mark()
    key("Return")
    text = band_text(test, total)
    if text.strip():
        expect("result", text, at)
    elif required:
        failures.append(f"the test's data has no result text for the total {total}: choose other answers")
    settle()


def quizora_first_title():
    """Page 1's first title, its description, and its test answered with digits and Enter."""
    data = library()
    first = min((e for e in data["catalogue"] if e["page"] == 1), key=lambda e: e["position"])
    test = next(t for t in data["tests"] if t["key"] == first["key"])
    app = start([os.path.join(build, "quizora", "quizora")])
    at = mark()
    if not focus_window("Roridid uruvoz", app):
        return stop(app)
    expect("catalogue", "Roridid uruvoz", at)
    settle()

    at = mark()
    key("Down")
    expect("highlighted title", first["title"], at)
    expect("description of the highlighted title", test["description"], at)
    settle()

    # Answers alternate between the second slot and the first, so the focus both moves to the
    # first slot with a new question and was there already; either way its options are read.
    total = 0
    at = mark()
    key("Return")
    focus_window(test["windowTitle"], app, timeout=5)
    for number, question in enumerate(test["questions"], start=1):
        if not expect(f"question {number}", question["line"], at):
            return stop(app)
        expect(f"first option with question {number}", option_names(test, question)[0], at)
        settle()
        slot = min(2 if number % 2 else 1, len(question["options"]))
        total += question["options"][slot - 1]["score"]
        key(str(slot))
        settle()
        at = mark()
        key("Return")
    end_and_result(test, total, at, required=True)
    stop(app)


def quizora_two_line_options():
    """Page 2 by its key, a test with two-line options, every option visited with the arrows."""
    data = library()
    entries = [e for e in data["catalogue"] if e["page"] in (2, 3)]
    tests = {t["key"]: t for t in data["tests"]}

    def two_line(entry):
        return any(o["continuation"] for q in tests[entry["key"]]["questions"] for o in q["options"])

    entry = min((e for e in entries if two_line(e)), key=lambda e: (e["page"], e["position"]), default=None)
    if not entry:
        failures.append("no test of pages 2 and 3 has two-line options")
        return
    test = tests[entry["key"]]
    app = start([os.path.join(build, "quizora", "quizora")])
    if not focus_window("Roridid uruvoz", app):
        return stop(app)
    settle()

    at = mark()
    key(str(entry["page"]))
    # Pages 1 and 2 share their caption; what is read names the page.
    expect(f"page {entry['page']}", f"стр.{entry['page']}", at)
    settle()
    at = mark()
    key(*["Down"] * entry["position"])
    expect("highlighted title", entry["title"], at)
    settle()

    at = mark()
    key("Return")
    focus_window(test["windowTitle"], app, timeout=5)
    total = 0
    for number, question in enumerate(test["questions"], start=1):
        names = option_names(test, question)
        if not expect(f"question {number}", question["line"], at):
            return stop(app)
        expect(f"first option with question {number}", names[0], at)
        settle()
        # Down to the last option and back: each reads as itself, both its lines, and neither
        # the question nor the test's title comes again.
        for index, direction in [(i, "Down") for i in range(1, len(names))] + \
                                [(i, "Up") for i in range(len(names) - 2, -1, -1)]:
            at = mark()
            key(direction)
            expect(f"option {index + 1} of question {number}", names[index], at)
            settle()
            expect_not(f"{direction} to option {index + 1} of question {number}", question["line"], at)
            expect_not(f"{direction} to option {index + 1} of question {number}", test["frameCaption"], at)
        # The first option, with the focus on it already: the next question still reads its
        # options.
        total += question["options"][0]["score"]
        key("1")
        settle()
        at = mark()
        key("Return")
    end_and_result(test, total, at, required=False)
    # Enter on the focused "На главную" closes the test: the catalogue, hidden while a test
    # is open, is back.
    key("Return")
    at = mark()
    if not focus_window("Roridid uruvoz", app, timeout=5):
        failures.append("Enter on «На главную» did not close the test")
    expect("catalogue after Enter on «На главную»", "Roridid uruvoz frame", at)
    settle()
    stop(app)


def player_run():
    samples = os.path.join(build, "samples")
    files = sorted(f for f in os.listdir(samples) if f.endswith(".tst"))

    def records_of(name):
        return [json.loads(line) for line in run(
            [os.path.join(build, "tools", "tsttool", "tsttool"), "records", os.path.join(samples, name)],
            capture_output=True, text=True, check=True).stdout.splitlines()]

    # The first file in which a question with four answers comes before one with two.
    chosen = None
    for index, name in enumerate(files):
        records = records_of(name)
        counts = [r["count"] for r in records[1:records[0]["count"] + 1]]
        turn = next((k for k in range(len(counts) - 1) if counts[k] >= 4 and counts[k + 1] == 2), None)
        if turn is not None:
            chosen = (index, name, records, turn)
            break
    if not chosen:
        failures.append("no sample file has a 4-answer question before a 2-answer one")
        return
    index, name, records, turn = chosen
    count = max(records[0]["count"], 1)

    app = start([os.path.join(build, "mentrix12", "mentrix12")], cwd=samples)
    at = mark()
    if not focus_window("Mentrix for Windows v 1.2", app):
        return stop(app)
    expect("start window", "Выбор теста", at)
    settle()

    key("Return")  # Enter on the focused "Выбор теста"
    if not focus_window("Выбор теста", app):
        return stop(app)
    settle()
    # Folders, drive, then the file list, which says which file is current: the first.
    key("Tab")
    settle()
    at = mark()
    key("Tab")
    expect("current file when the file list is entered", files[0], at)
    settle()
    for _ in range(index):
        at = mark()
        key("Down")
    if index:
        expect("the chosen file", name, at)
    settle()
    key("Tab")
    settle()
    at = mark()
    key("Return")  # Enter on "Начать тест"
    focus_window(records[0]["text"], app, timeout=5)
    expect("heading of the chosen file", records[0]["text"], at)

    total = 0
    choice = 0
    for number in range(1, count + 1):
        record = records[number] if number < len(records) else {"text": "", "count": 2,
                                                                "scores": [0, 0, 0, 0], "answers": ["", "", "", ""]}
        if record["text"] and not expect(f"question {number}", record["text"], at):
            return stop(app)
        settle()
        shown = max(2, min(record["count"], 4))
        if choice > shown:
            choice = 0  # a hidden choice is cleared
        # The first question, the one with four answers and the one after it are answered
        # from the keyboard: Tab to the options, the arrows, Space, Shift+Tab back.
        if number in (1, turn + 1, turn + 2):
            at = mark()
            key("Tab")
            wanted = max(choice, 1)
            if not expect(f"an option of question {number} from Tab on «Далее >>»",
                          record["answers"][wanted - 1], at):
                return stop(app)
            settle()
            frame = times_said("Выберите вариант ответа", at)
            if frame > 1:
                failures.append(f"question {number}: the frame's caption was read {frame} times")
            target = shown if number == turn + 1 else 1
            for _ in range(abs(target - wanted)):
                key("Down" if target > wanted else "Up")
            key("space")
            choice = target
            settle()
            key("shift+Tab")
            settle()
        total += record["scores"][choice - 1] if choice else 0
        at = mark()
        key("Return")  # Enter on "Далее >>"
        focus_window("Mentrix 12", app, timeout=5)
        expect(f"total after question {number}", f"Сумма баллов: {total}", at)
        settle()
        at = mark()
        key("Return")
        if number < count:
            focus_window(records[0]["text"], app, timeout=5)
    focus_window("Mentrix 12", app, timeout=5)
    settle()
    at = mark()
    key("Return")
    focus_window("Результаты тестирования", app, timeout=5)
    result = None
    for record in records[count + 1:]:
        if record["scores"][0] <= total < record["scores"][1]:
            result = " ".join(record["answers"])
    if result and result.strip():
        # Read whole and once: its line at the cursor, then the rest.
        words = result.split()
        beginning, end = " ".join(words[:4]), " ".join(words[-4:])
        expect("beginning of the result", beginning, at)
        expect("end of the result", end, at)
        settle()
        for probe in (beginning, end):
            heard = times_said(probe, at)
            if heard != 1:
                failures.append(f"the result's \"{probe}\" was read {heard} times, not once")
    else:
        failures.append(f"{name} has no result for the total {total}: choose another file or answer")
    settle()
    stop(app)


def main():
    began = time.monotonic()
    # The whole session has four minutes; the shell's own limit behind it is only a last resort.
    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(240)
    try:
        start([launcher, "--launch-immediately"])
        start(["orca", "-u", os.path.join(work, "prefs"), "--debug-file=" + log_path])
        deadline = time.monotonic() + 40
        while time.monotonic() < deadline and not said("Screen reader on", 0):
            time.sleep(0.2)
        if not said("Screen reader on", 0):
            failures.append("Orca did not say \"Screen reader on\" within 40 seconds of its start")
        elif LINE_BUFFERED_MARK not in log_text():
            failures.append("Orca's log is not line-buffered: what it says would be read too late")
        else:
            quizora_first_title()
            quizora_two_line_options()
            player_run()
    except OutOfTime:
        failures.append("the run took longer than four minutes and was stopped")
    except (subprocess.SubprocessError, OSError, ValueError, LookupError) as error:
        failures.append(f"the run broke off: {error!r}")
    finally:
        signal.alarm(0)
        for process in reversed(children):
            stop(process)

    if failures:
        print("smoke-orca: FAILED", file=sys.stderr)
        for failure in failures:
            print("  " + failure, file=sys.stderr)
        # Read once Orca has ended: nothing it wrote is still in a buffer.
        said_all = spoken()
        print(f"--- what Orca said last ({min(len(said_all), 60)} of {len(said_all)} utterances) ---", file=sys.stderr)
        for utterance in said_all[-60:]:
            print("  " + utterance, file=sys.stderr)
        sys.exit(1)
    print(f"smoke-orca: Orca spoke every title, page, question, option, total and result checked in both "
          f"programs ({time.monotonic() - began:.0f} s)")


main()
