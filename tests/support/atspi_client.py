"""What the session's windows tell and take through AT-SPI: run as a program
in the session (`python3 -m support.atspi_client`, as its user), it answers
a question a line on standard input, in JSON, about an application named in
it; `AtspiClient` starts it and asks. Which answers are right is the
tests'.

Questions, each a JSON list [question, application, details...], and their
answers (null where the application or what is asked of it is not there):
  look                      the entry field (its text, focus, caret, box,
                            interfaces), the status line, the result and
                            whether each button is on
  controls                  every object as [role, name, box, enabled]
  describe                  every object's role, name, box on the screen
                            and in the window, a text's characters' boxes
                            and caret; and the name of what lies at the
                            field's middle
  set TEXT                  the field's contents set; true if done
  insert OFFSET TEXT        text inserted in the field; true if done
  caret OFFSET              the field's caret moved; true if done
  press NAME                the button's Press action done; true if done
Roles are named by AT-SPI's role values ("push button", "status bar"),
whose names change with AT-SPI's versions.
"""

import json
import select
import subprocess
import sys
import warnings

from support.waiting import Failure

# The longest a question may take to answer.
ANSWER_SECONDS = 60


class AtspiClient:
    """The client, started in the session and stopped with it, or by close."""

    def __init__(self, session):
        self.session = session
        self.process = session.start_python("atspi_client", stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                            text=True, log="atspi-client.log")

    def ask(self, question, app="number-tool", *details):
        self.process.stdin.write(json.dumps([question, app, *details]) + "\n")
        self.process.stdin.flush()
        ready, _, _ = select.select([self.process.stdout], [], [], ANSWER_SECONDS)
        line = self.process.stdout.readline() if ready else None
        if line is None:
            raise Failure(f"the AT-SPI client gave no answer to {question} in {ANSWER_SECONDS} s")
        if not line:
            raise Failure("the AT-SPI client ended")
        return json.loads(line)

    def controls(self, app="number-tool"):
        """Each object by (role, name): its box and whether it is enabled;
        nothing while the application is not on the bus."""
        return {(role, name): (tuple(box), enabled) for role, name, box, enabled in self.ask("controls", app) or []}

    def close(self):
        self.session.stop(self.process)


def answer_questions():
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib

    def application(name):
        """The application of that name; the newest, where one that ended
        is still listed."""
        desktop = Atspi.get_desktop(0)
        found = None
        for index in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(index)
            if child is not None and child.get_name() == name:
                found = child
        if found is not None:
            found.clear_cache()
        return found

    def everything(root):
        """Every object under the root, the root first, in breadth-first
        order."""
        pending, found = [root], []
        while pending:
            node = pending.pop(0)
            if node is not None:
                found.append(node)
                pending.extend(node.get_child_at_index(i) for i in range(node.get_child_count()))
        return found

    # AT-SPI 2.56 (Debian testing) calls the push button's role "button"
    # and drops the old name; the tests keep calling it a push button.
    push_button = getattr(Atspi.Role, "PUSH_BUTTON", None) or Atspi.Role.BUTTON

    def role(node):
        if node.get_role() == push_button:
            return "push button"
        return node.get_role().value_nick.replace("-", " ")

    def box(extents):
        return [extents.x, extents.y, extents.width, extents.height]

    def text_of(accessible):
        return Atspi.Text.get_text(accessible, 0, Atspi.Text.get_character_count(accessible))

    def enabled(node):
        return node.get_state_set().contains(Atspi.StateType.ENABLED)

    def entry(nodes):
        """number-tool's field by its name; the floor window's, its one
        single-line text."""
        texts = [node for node in nodes if node.get_role() == Atspi.Role.TEXT]
        named = [node for node in texts if node.get_name() == "Number"]
        return (named or [node for node in texts
                          if not node.get_state_set().contains(Atspi.StateType.MULTI_LINE)] or [None])[0]

    def look(app):
        nodes = everything(app)
        field = entry(nodes)
        if field is None:
            return None
        caret = Atspi.Text.get_caret_offset(field)
        caret_x = None
        if caret > 0:
            last = Atspi.Text.get_character_extents(field, caret - 1, Atspi.CoordType.SCREEN)
            caret_x = last.x + last.width
        seen = {"field": text_of(field), "focused": field.get_state_set().contains(Atspi.StateType.FOCUSED),
                "caret_x": caret_x, "field_box": box(field.get_extents(Atspi.CoordType.SCREEN)),
                "field_interfaces": list(field.get_interfaces()), "status": None, "result": None, "buttons": {}}
        for node in nodes:
            if node.get_role() == Atspi.Role.STATUS_BAR:
                seen["status"] = text_of(node) if "Text" in node.get_interfaces() else node.get_name()
            elif node.get_role() == Atspi.Role.TEXT and node.get_name() == "Result":
                seen["result"] = text_of(node)
            elif node.get_role() == push_button:
                seen["buttons"][node.get_name()] = enabled(node)
        return seen

    def controls(app):
        return [[role(node), node.get_name(), box(node.get_extents(Atspi.CoordType.SCREEN)), enabled(node)]
                for node in everything(app)]

    def describe(app):
        described = []
        nodes = everything(app)
        for node in nodes:
            entry_seen = {"role": role(node), "name": node.get_name(),
                          "box": box(node.get_extents(Atspi.CoordType.SCREEN)),
                          "window_box": box(node.get_extents(Atspi.CoordType.WINDOW))}
            if "Text" in node.get_interfaces() and node.get_role() == Atspi.Role.TEXT:
                count = Atspi.Text.get_character_count(node)
                entry_seen["characters"] = [box(Atspi.Text.get_character_extents(node, offset, Atspi.CoordType.SCREEN))
                                            for offset in range(count)]
                entry_seen["caret"] = Atspi.Text.get_caret_offset(node)
            described.append(entry_seen)
        # What lies at the field's middle, asked in screen pixels.
        frame = next(node for node in nodes if node.get_role() == Atspi.Role.FRAME)
        middle = box(entry(nodes).get_extents(Atspi.CoordType.SCREEN))
        at = Atspi.Component.get_accessible_at_point(frame, middle[0] + middle[2] // 2, middle[1] + middle[3] // 2,
                                                      Atspi.CoordType.SCREEN)
        return {"objects": described, "at_field_middle": at.get_name() if at is not None else None}

    def on_field(act):
        def question(app, *details):
            field = entry(everything(app))
            return field is not None and bool(act(field, *details))
        return question

    def press(app, name):
        for node in everything(app):
            if node.get_role() == push_button and node.get_name() == name:
                for index in range(Atspi.Action.get_n_actions(node)):
                    # The binding's get_name would be the Accessible's.
                    with warnings.catch_warnings(category=DeprecationWarning, action="ignore"):
                        action = Atspi.Action.get_action_name(node, index)
                    if action == "Press":
                        return Atspi.Action.do_action(node, index)
        return False

    questions = {
        "look": look, "controls": controls, "describe": describe, "press": press,
        "set": on_field(Atspi.EditableText.set_text_contents),
        "insert": on_field(lambda field, offset, text: Atspi.EditableText.insert_text(field, offset, text, len(text))),
        "caret": on_field(Atspi.Text.set_caret_offset),
    }
    for line in sys.stdin:
        question, name, *details = json.loads(line)
        app = application(name)
        try:
            answer = questions[question](app, *details) if app is not None else None
        except GLib.Error as error:
            print(f"{question} {name}: {error}", file=sys.stderr)
            answer = None
        print(json.dumps(answer), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(answer_questions())
