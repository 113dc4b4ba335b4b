"""Orca, Debian's screen reader, in a desktop session (desktop_session.DesktopSession with
accessibility=True), with speech and braille off: what it would say is in its debug log.

    reader = ScreenReader(session)                  # started; ended with the session
    start = reader.wait_for_focus(Role.CHECK_BOX, "Таймер")  # the focus Orca found at its start
    session.xdotool("key", "--window", window.id, "Tab")
    change = reader.wait_for_focus(Role.CHECK_BOX, "Календарь и часы", after=start.index + 1)
    change.notify, change.spoken                    # whether Orca presented it, what it said

Orca runs with its own settings folder and debug file in the session's directory, through
orca_launcher.py (see there why not through its command directly); it is ended by its process
group when the session closes, like every process of the session.
"""

import os
import re

from atspi_roles import role_name
from desktop_session import SessionError, read_text, wait_until_steady, wait_while_running

START_SECONDS = 30
# How long Orca may go on writing to its log once it has moved its focus.
SETTLE_SECONDS = 10

# A focus change as Orca writes it: up to Orca 43 (Debian 12) "ORCA: Changing locusOfFocus from
# [frame | Тема 12...] to [check box | Таймер]. Notify: True", from Orca 48 (Debian 13) on "FOCUS
# MANAGER: Changing locus of focus from [frame: 'Тема 12...'] to [check box: 'Таймер']. Notify:
# True" (without ": '...'" for an object with no name). The role is the AT-SPI library's name of
# it in both.
_FOCUS = [
    re.compile(r"ORCA: Changing locusOfFocus from .* to \[(?P<role>[^|\]]*) \| "
               r"(?P<name>.*)\]\. Notify: (?P<notify>True|False)\s*$"),
    re.compile(r"FOCUS MANAGER: Changing locus of focus from .* to \[(?P<role>[^:\]]*)"
               r"(?:: '(?P<name>.*)')?\]\. Notify: (?P<notify>True|False)\s*$"),
]
# An utterance: "SPEECH OUTPUT: 'text' {voice}", or without the voice (Orca 48).
_SPEECH = re.compile(r"SPEECH OUTPUT: '(?P<text>.*)'(?: ?\{.*)?\s*$")


class FocusChange:
    """Orca moved its focus to an object: its role and name as Orca logged them, whether it
    presented the change, and every utterance it made until its next focus change."""

    def __init__(self, index, role, name, notify):
        self.index = index  # its place among Orca's focus changes, from 0
        self.role = role
        self.name = name
        self.notify = notify
        self.spoken = []

    def said(self, text):
        """Whether text is part of something Orca said at this focus."""
        return any(text in utterance for utterance in self.spoken)

    def __repr__(self):
        return f"[{self.role} | {self.name}] notify={self.notify} spoken={self.spoken}"


class ScreenReader:
    def __init__(self, session):
        self.session = session
        self.log_path = session.path("orca-debug.log")
        prefs = session.path("orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        launcher = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_launcher.py")
        self.process = session.spawn(
            ["/usr/bin/python3", "-B", launcher, "--debug-file", self.log_path, "-u", prefs,
             "-d", "speech", "-d", "braille"], log_name="orca")

    def end(self):
        """Ends Orca, before its session ends."""
        self.session.end(self.process)

    def log(self):
        return read_text(self.log_path)

    def focus_changes(self):
        """Every focus change Orca logged so far, in order, with what it said at each."""
        changes = []
        for line in self.log().splitlines():
            focus = next(filter(None, (form.search(line) for form in _FOCUS)), None)
            if focus:
                changes.append(FocusChange(len(changes), focus["role"], focus["name"] or "",
                                           focus["notify"] == "True"))
                continue
            speech = _SPEECH.search(line)
            if speech and changes:
                changes[-1].spoken.append(speech["text"])
        return changes

    def wait_for_focus(self, role, name, after=0, seconds=START_SECONDS):
        """The first focus change to [role | name] (role: an atspi_roles.Role) after the first
        `after` changes, once Orca has finished presenting it (its next log entries have been
        written)."""
        logged_role = role_name(role)

        def found():
            for change in self.focus_changes()[after:]:
                if change.role == logged_role and change.name == name:
                    return change
            return None
        try:
            index = wait_while_running(self.process, f"Orca did not move to [{logged_role} | {name}]",
                                       found, seconds, self.session.log_path("orca")).index
        except SessionError as e:
            raise SessionError(f"{e}; it moved to {self.focus_changes()[after:]}") from None
        # What Orca says at a focus change is logged right after it: the log is read again once
        # it has stopped growing.
        wait_until_steady(lambda: os.path.getsize(self.log_path), SETTLE_SECONDS,
                          "Orca's debug log did not stop growing", every=0.15)
        return self.focus_changes()[index]
