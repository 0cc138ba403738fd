# Plays one whole game of Tarvel as a player would: under Xvfb with openbox, with the mouse and
# keyboard through xdotool, looking at the screen's pixels, and reading the game-over dialog
# over the accessibility bus the way a screen reader does. Then New Game and Exit.
#
# Usage: python3 e2e_play.py --program PATH --out DIR [--seed N]
# Exits 0 on success, 1 on a failed check, 77 when the tools for it are missing.
import argparse
import json
import os
import random
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tarvel_table as tt  # noqa: E402
import x_session  # noqa: E402
from x11_screen import Screen  # noqa: E402

ATSPI_TREE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_tree.py")
PLAYER_NAME = "Ada Tester"
MENU_BAR_HEIGHT = 18
# Where the Game and Help menus drop down over the table's top left corner, which is bare green
# otherwise (table coordinates).
GAME_MENU_CORNER, HELP_MENU_CORNER = (12, 1, 8, 5), (60, 1, 8, 5)
GAME_DEADLINE_S = 150
REACTION_S = 6
WHITE = (255, 255, 255)
DOUBLE_CLICK_GAP_S = 0.5  # keep two clicks on one spot from counting as a double click


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# Between two looks at a settling screen. A move changes the table in one repaint, which a
# compositor shows in one frame (16 ms); three looks alike over twice this are a settled table.
SETTLE_LOOK_S = 0.03


def settle(view_now, timeout, differs_from=None):
    """What view_now() returns once it gives the same three times running (and, if given,
    differs from a former view); None when it does not settle in time."""
    deadline = time.monotonic() + timeout
    last, same = None, 0
    while time.monotonic() < deadline:
        view = view_now()
        if view == last:
            same += 1
        else:
            last, same = view, 0
        if same >= 2 and view != differs_from:
            return view
        time.sleep(SETTLE_LOOK_S)
    return None


def choose_move(view, rng):
    """The random player's next move on a settled table, as (name, rectangle), or None when
    there is nothing to press: the pause before the game-over dialog."""
    cards = [i for i, shown in enumerate(view["player"]) if shown]
    if view["draw_cards"]:
        return "draw cards", tt.DRAW_CARDS
    if view["end_trick"] and (not cards or rng.random() < 0.5):
        return "end trick", tt.END_TRICK
    if cards:
        return "card", tt.PLAYER_BOXES[rng.choice(cards)]
    check(view["winner"], f"nothing to play and no trick winner shown: {view}")
    return None


def check_dialog_colours(dialog, width, height):
    for colour, what in (((255, 0, 0), "red heading"), ((0, 0, 192), "dark blue names"),
                         ((0, 128, 0), "green result")):
        share = dialog.share_of((0, 0, width, height), colour, tolerance=40)
        check(share > 0.003, f"the game-over dialog shows no {what} ({share:.2%})")


def check_game_over_texts(texts):
    check(len(texts) == 6, f"expected six texts in the game-over dialog, read {texts}")
    heading, name, mine, computer, theirs, result = texts
    check(heading == "Game Over", f"heading {heading!r}")
    check(name == PLAYER_NAME, f"name {name!r}, typed {PLAYER_NAME!r}")
    check(computer == "Computer Player", f"computer's row {computer!r}")
    for score in (mine, theirs):
        check(re.fullmatch(r"0|[1-9][0-9]*", score), f"score {score!r} is not a whole number")
    mine, theirs = int(mine), int(theirs)
    check(mine + theirs <= 16, f"scores {mine} + {theirs} exceed the 16 point cards")
    expected = "You win!" if mine > theirs else "I win!" if theirs > mine else "It's A Tie"
    check(result == expected, f"result {result!r} for {mine} to {theirs}, "
          f"expected {expected!r}")


def play_whole_game(player):
    """The one play sequence of every desktop: the name (where the desktop has minimise keys,
    after it minimised the welcome dialog), a whole game, the game-over dialog (Enter after a
    click on the table, two where the desktop raises a clicked window), New Game, the desktop's
    close keys on the table under the About box, where the title bar or the desktop offers
    minimise a help window minimised, brought back and minimised again, and Game, Exit, which
    ends the program with status 0."""
    player.answer_welcome()
    player.first_view("first-view")
    x, y = player.origin
    player.press_title_buttons("table", (x + tt.CLIENT_WIDTH, y - MENU_BAR_HEIGHT),
                               lambda: player.find_table(player.grab_area()),
                               player.open_and_close_game_menu)
    player.wait_for_table()
    player.play_game()
    player.game_over()
    player.menu("g", "n")
    player.first_view("new-game")
    player.close_request_to_blocked_table()
    if "minimise" in player.session.title_buttons(player.native) or player.session.minimise_keys:
        player.minimise_help()
    player.menu("g", "e")
    try:
        status = player.proc.wait(timeout=15)
    except subprocess.TimeoutExpired:
        print(f"the program's threads, still running:\n{thread_report(player.proc.pid)}")
        raise Failure("the program did not end after Game, Exit")
    check(status == 0, f"the program ended with status {status}")
    print("Game, Exit: the program ended with status 0")


class Player:
    """Plays Tarvel on a desktop session: `session.output` is where its windows show on the X
    screen, `session.program_env` what the session gives the programs started in it. Windows
    are found by their pixels and dialogs over the accessibility bus, the same way on X11 and on
    Wayland, where a client knows nothing of where its windows are."""

    def __init__(self, session, program, cwd, seed, extra_env=None, native=False,
                 name_box_colour=WHITE):
        self.session = session
        self.name_box_colour = name_box_colour  # the desktop's colour for text fields
        self.native = native  # on Wayland itself, not through Xwayland
        self.env = dict(session.env, **session.program_env)
        self.out = session.log_dir
        self.area = session.output
        self.random = random.Random(seed)
        session.prepare_input(self.xdo)
        self.proc = session.start_program("tarvel", [program], cwd=cwd, extra_env={
            **session.program_env, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", **(extra_env or {})})
        self.screen = Screen(session.env["DISPLAY"])
        self.last_click = (None, 0.0)
        self.origin = None

    # Input and the screen ---------------------------------------------------------------------
    def xdo(self, *args):
        done = subprocess.run(["xdotool", *args], env=self.session.env, capture_output=True,
                              text=True, timeout=20)
        check(done.returncode == 0, f"xdotool {' '.join(args)}: {done.stderr.strip()}")
        return done.stdout

    def move_pointer(self, x, y):
        """xdotool's --sync waits for the motion a move makes, and for one that moves nothing
        waits out its own bound (15 s): a pointer already there is left alone."""
        shell = self.xdo("getmouselocation", "--shell")
        where = dict(item.split("=", 1) for item in shell.split())
        if (int(where["X"]), int(where["Y"])) != (x, y):
            self.xdo("mousemove", "--sync", str(x), str(y))

    def rest_spot(self):
        """Off every window: a compositor draws the pointer into its output."""
        x, y, w, h = self.area
        return x + w - 5, y + h - 5

    def rest_pointer(self):
        self.move_pointer(*self.rest_spot())

    def click(self, x, y):
        spot, when = self.last_click
        if spot == (x, y) and time.monotonic() - when < DOUBLE_CLICK_GAP_S:
            time.sleep(DOUBLE_CLICK_GAP_S - (time.monotonic() - when))
        # The pointer then rests, in the same xdotool run; never a click on the resting spot,
        # where --sync would wait for a motion that does not come.
        rest = self.rest_spot()
        check((x, y) != rest, f"a click at the pointer's resting spot {rest}")
        self.xdo("mousemove", "--sync", str(x), str(y), "click", "1",
                 "mousemove", "--sync", *map(str, rest))
        self.last_click = ((x, y), time.monotonic())

    def alive(self):
        check(self.proc.poll() is None, f"the program ended with status {self.proc.returncode}")

    def grab_area(self):
        return self.screen.grab(*self.area)

    def save_screen(self, name):
        self.grab_area().save_png(os.path.join(self.out, name))

    def press_title_buttons(self, what, corner, still_there, answer_later_input):
        """Clicks the close, maximise and minimise boxes that the desktop draws in the title bar
        of a window without them in its layout (offsets from the window's top right corner, in
        session.title_buttons); the program must go on, the window in view.

        A refused click shows nothing to wait for. The desktop passes the player's input on in
        the order it came (openbox takes a click inside a window first, as it takes one on its
        title bar), so once answer_later_input() has seen the program answer a click made
        after these, the program has handled these too."""
        pressed = []
        for button, (dx, dy) in self.session.title_buttons(self.native).items():
            if button in ("close", "minimise") and what == "table":
                continue  # the table's own boxes, which do as they should
            self.click(corner[0] + dx, corner[1] + dy)
            pressed.append(button)
        answer_later_input()
        self.alive()
        for button in pressed:
            check(still_there(), f"the {what} is gone after a click on its {button} box")
            print(f"{what}: a click on its {button} box leaves it in view")

    # The table ---------------------------------------------------------------------------------
    def find_table(self, picture):
        """The screen position of a 579 x 418 area of the table's green with other colours
        around it, or None. Its top row is bare green in every state of the game."""
        for y in range(picture.height - tt.CLIENT_HEIGHT):
            x = run_start(picture, y, tt.GREEN, 120)
            if x is None:
                continue
            right, bottom = x + tt.CLIENT_WIDTH - 1, y + tt.CLIENT_HEIGHT - 1
            inside = [(x, y), (right, y), (right, bottom)]
            outside = [(x - 1, y), (x, y - 1), (right + 1, y), (right + 1, bottom),
                       (right, bottom + 1)]
            if all(0 <= px < picture.width and 0 <= py < picture.height and
                   picture.pixel(px, py) == tt.GREEN for px, py in inside) and \
                    all(not (0 <= px < picture.width and 0 <= py < picture.height) or
                        picture.pixel(px, py) != tt.GREEN for px, py in outside):
                return self.area[0] + x, self.area[1] + y
            return None
        return None

    def wait_for_table(self):
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            self.alive()
            self.origin = self.find_table(self.grab_area())
            if self.origin:
                return
            time.sleep(0.1)
        raise Failure("no table on the screen")

    def grab_table(self):
        return self.screen.grab(*self.origin, tt.CLIENT_WIDTH, tt.CLIENT_HEIGHT)

    def click_in_table(self, rect):
        # Looked for afresh: mutter moves a Wayland window it has first shown at the corner.
        self.origin = self.find_table(self.grab_area()) or self.origin
        x, y = self.origin
        self.click(x + rect[0] + rect[2] // 2, y + rect[1] + rect[3] // 2)

    def click_bare_table(self, covered=None):
        """A click on a bare spot of the table outside `covered` (table coordinates)."""
        table = self.grab_table()
        for rect in tt.BARE_TABLE:
            x, y = rect[0] + rect[2] // 2, rect[1] + rect[3] // 2
            if covered and covered[0] <= x < covered[0] + covered[2] and \
                    covered[1] <= y < covered[1] + covered[3]:
                continue
            if table.pixel(x, y) == tt.GREEN:
                self.click(self.origin[0] + x, self.origin[1] + y)
                return
        raise Failure("no bare spot of the table is in view")

    def wait_in_view(self, what, width, colour):
        """After a click on the table a dialog blocks: once the screen has settled, the dialog
        must be in view, or come back into view (a compositor may first raise the table)."""
        check(settle(lambda: self.grab_area().rgb, REACTION_S) is not None,
              "the screen never settled after the click")
        deadline = time.monotonic() + REACTION_S
        while find_window(self.grab_area(), width, colour) is None:
            check(time.monotonic() < deadline,
                  f"the {what} is not in view after a click on the table it blocks")
            time.sleep(0.05)
        print(f"the {what} is in view after a click on the table it blocks")

    def stays_in_view(self, what, width, colour, seconds):
        """The dialog stays in view for `seconds`, looked at again and again."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            check(find_window(self.grab_area(), width, colour) is not None,
                  f"the {what} went out of view after two clicks on the table it blocks")
            time.sleep(0.1)
        print(f"the {what} stayed in view for {seconds} s after two clicks on the table")

    def settled_view(self, timeout=REACTION_S, differs_from=None):
        return settle(lambda: tt.describe(self.grab_table()), timeout, differs_from)

    # The game ----------------------------------------------------------------------------------
    def answer_welcome(self):
        """Clicks into the name box (wherever the desktop put the dialog, the click gives it
        the keyboard), types the name and presses Enter."""
        deadline = time.monotonic() + 20
        while True:
            self.alive()
            box = self.find_name_box()
            if box:
                break
            check(time.monotonic() < deadline, "no welcome dialog on the screen")
            time.sleep(0.1)
        self.save_screen("welcome.png")
        if self.session.minimise_keys:
            box = self.minimise_welcome()
        if self.session.focus_keys:
            self.refuse_empty_name(box)
        # The dialog's top right corner, from the name box's place in it.
        corner = (self.area[0] + box[0] - 122 + 380, self.area[1] + box[1] - 51)
        self.press_title_buttons("welcome dialog", corner, self.find_name_box,
                                 lambda: self.type_name(box))
        self.xdo("key", "Return")
        print("welcome dialog: name typed, Enter pressed")

    def minimise_welcome(self):
        """The desktop's own minimise of the welcome dialog: it must come back by itself, since
        nothing else of the program is on view to bring it back. Its name box, found afresh."""
        self.xdo("key", self.session.minimise_keys)
        # Back in view, and settled: the dialog shown anew may first show at another place.
        deadline = time.monotonic() + REACTION_S
        while (box := self.find_name_box()) is None or \
                settle(lambda: self.grab_area().rgb, REACTION_S) is None or \
                self.find_name_box() != box:
            self.alive()
            check(time.monotonic() < deadline,
                  "the welcome dialog is not back in view after the desktop minimised it")
            time.sleep(0.05)
        print("welcome dialog: back in view after the desktop minimised it")
        return box

    def refuse_empty_name(self, box):
        """Enter with no name typed: the "Please enter a name." box. The desktop's focus keys,
        pressed quickly over it, may move the focus to the welcome dialog it blocks; the box
        must be back in view, as it was, and have the keyboard (Enter closes it)."""
        self.click_name_box(box)
        self.xdo("key", "Return")
        deadline = time.monotonic() + REACTION_S
        while not self.message_open():
            self.alive()
            check(time.monotonic() < deadline, "Enter with no name showed no message")
            time.sleep(0.1)
        shown = settle(lambda: self.grab_area().rgb, REACTION_S)
        check(shown is not None, "the screen never settled under the message")
        # A press that comes while the box shown anew for the one before is on its way once lost
        # it behind the dialog, at 0.25 to 0.4 s apart (0.06 s or 0.5 s did not).
        keys = [key for _ in range(2) for key in self.session.focus_keys]
        for key in keys:
            self.xdo("key", key)
            time.sleep(0.3)
        deadline = time.monotonic() + REACTION_S
        while settle(lambda: self.grab_area().rgb, REACTION_S) != shown:
            self.alive()
            if time.monotonic() >= deadline:
                self.save_screen("message-lost.png")
                raise Failure(f"the message is not in view as it was after {' '.join(keys)}")
            time.sleep(0.05)
        self.xdo("key", "Return")
        deadline = time.monotonic() + REACTION_S
        while self.message_open():
            self.alive()
            check(time.monotonic() < deadline,
                  f"Enter did not close the message after {' '.join(keys)}")
            time.sleep(0.1)
        print(f"welcome dialog: the empty name's message in view with the keyboard after "
              f"{' '.join(keys)}")

    def message_open(self):
        return any(node["name"] == "Please enter a name." for node in accessible_tree(self.env))

    def click_name_box(self, box):
        x, y, w, h = box
        self.click(self.area[0] + x + w // 2, self.area[1] + y + h // 2)

    def type_name(self, box):
        """Types the name into the name box at `box` and waits until the box shows it."""
        self.click_name_box(box)
        self.xdo("type", "--delay", "40", PLAYER_NAME)
        deadline = time.monotonic() + REACTION_S
        # More than the text cursor, which may blink there from the start.
        while self.inked_columns(box) < 20:
            self.alive()
            check(time.monotonic() < deadline, "the name typed does not show in the name box")
            time.sleep(0.05)

    def inked_columns(self, box):
        """How many columns of the name box hold something other than its background."""
        x, y, w, h = box
        inside = self.screen.grab(self.area[0] + x, self.area[1] + y, w, h)
        return sum(any(inside.pixel(i, j) != self.name_box_colour for j in range(h))
                   for i in range(w))

    def open_and_close_game_menu(self):
        """Opens the Game menu with a click on its title in the menu bar and closes it with
        Escape, each seen on the screen."""
        x, y = self.origin
        self.click(x + 16, y - MENU_BAR_HEIGHT // 2)
        self.wait_for_game_menu(True, "a click on Game in the menu bar")
        self.xdo("key", "Escape")
        self.wait_for_game_menu(False, "Escape")

    def wait_for_game_menu(self, shown, after):
        deadline = time.monotonic() + REACTION_S
        while (self.grab_table().share_of(GAME_MENU_CORNER, tt.GREEN) <= 0.5) != shown:
            self.alive()
            check(time.monotonic() < deadline,
                  f"the Game menu did not {'open' if shown else 'close'} after {after}")
            time.sleep(0.05)

    def find_name_box(self):
        return find_name_box(self.grab_area(), self.name_box_colour)

    def first_view(self, label):
        self.wait_for_table()
        problems = ["the table never settled"]
        deadline = time.monotonic() + REACTION_S
        while problems and time.monotonic() < deadline:
            if self.settled_view(timeout=2) is not None:
                problems = tt.check_first_view(self.grab_table())
        self.save_screen(f"{label}.png")
        check(not problems, f"{label}: " + "; ".join(problems))
        print(f"{label}: the table at {self.origin}, four cards in hand, the computer's backs "
              f"in place")

    def play_game(self):
        deadline = time.monotonic() + GAME_DEADLINE_S
        view = self.settled_view()
        moves = {"card": 0, "end trick": 0, "draw cards": 0}
        while True:
            check(time.monotonic() < deadline, f"no game-over dialog after {GAME_DEADLINE_S} s "
                  f"({moves})")
            check(view is not None, f"the table never settled after {moves}")
            self.alive()
            chosen = choose_move(view, self.random)
            if chosen is None:
                break  # the pause before the game-over dialog
            move, rect = chosen
            self.click_in_table(rect)
            moves[move] += 1
            view = self.settled_view(differs_from=view)
            check(view is not None, f"no change on the table after a click on {move} ({moves})")
        print(f"game played: {moves}")

    def game_over_dialog(self):
        """Reads and checks the game-over dialog, once it is up after the last trick; its
        rectangle on the screen."""
        deadline = time.monotonic() + REACTION_S + 2
        texts = None
        while texts is None:
            check(time.monotonic() < deadline, "no game-over dialog after the last trick")
            self.alive()
            try:
                texts = read_game_over(self.env)
            except Failure:
                time.sleep(0.2)
        print(f"game-over dialog read over AT-SPI: {texts}")
        check_game_over_texts(texts)
        # Painted once its white box is on the screen at its size (seen under weston: the
        # dialog's first frame 10 pixels taller).
        deadline = time.monotonic() + REACTION_S
        while True:
            after = self.grab_area()
            box = find_window(after, 402, (255, 255, 255))
            if (box is not None and box[2:] == (402, 250)) or time.monotonic() > deadline:
                break
            time.sleep(0.1)
        after.save_png(os.path.join(self.out, "game-over.png"))
        check(box is not None and box[2:] == (402, 250),
              f"the game-over dialog on the screen is {box}, not 402 x 250")
        dialog = after.crop(*box)
        check_dialog_colours(dialog, *box[2:])
        check(dialog.share_of((0, 0, *box[2:]), tt.GREEN) < 0.2,
              "the game-over dialog's background is the table's green")
        print(f"game-over dialog at {box[:2]}, 402 x 250, in its colours")
        return self.area[0] + box[0], self.area[1] + box[1], box[2], box[3]

    def game_over(self):
        """The game-over dialog read and checked; then a click on the table, which the dialog
        blocks, and Enter, which must still reach the dialog and close it."""
        x, y, w, h = self.game_over_dialog()
        # The dialog and the shadow a compositor may draw around it (mutter's, weston's).
        shadow = 30
        covered = (x - self.origin[0] - shadow, y - self.origin[1] - shadow,
                   w + 2 * shadow, h + 2 * shadow)
        # A compositor may show the dialog a moment before the table's last paint.
        deadline = time.monotonic() + REACTION_S
        while (problems := self.final_table_problems(covered)) and time.monotonic() < deadline:
            time.sleep(0.1)
        check(not problems, "final table: " + "; ".join(problems))
        first_click = time.monotonic()
        self.click_bare_table(covered)
        if self.session.second_click_after:
            # The player's own pace, not a wait for the program.
            time.sleep(max(0.0, first_click + self.session.second_click_after - time.monotonic()))
            self.click_bare_table(covered)
        self.wait_in_view("game-over dialog", 402, (255, 255, 255))
        if self.session.second_click_after:
            self.stays_in_view("game-over dialog", 402, (255, 255, 255), 5)
        # Where the desktop gives the clicked table the keyboard, the program hands it back to
        # the dialog: Enter waits for that.
        self.wait_until_active("Game Over", "after a click on the table")
        self.xdo("key", "Return")
        deadline = time.monotonic() + REACTION_S
        while self.window_open("Game Over"):
            self.alive()
            check(time.monotonic() < deadline,
                  "Enter did not close the game-over dialog after a click on the table")
            time.sleep(0.1)
        print("after a click on the table, Enter closed the game-over dialog")

    def final_table_problems(self, covered):
        table = self.grab_table()
        problems = []

        def visible(rect):
            x, y, w, h = rect
            cx, cy, cw, ch = covered
            return [(i, j) for j in range(y, y + h) for i in range(x, x + w)
                    if not (cx <= i < cx + cw and cy <= j < cy + ch)]

        def green_share(rect):
            spots = visible(rect)
            if len(spots) < rect[2] * rect[3] // 2:
                return None  # mostly under the dialog
            return sum(1 for i, j in spots if table.pixel(i, j) == tt.GREEN) / len(spots)

        for name, rects in (("player's box", tt.PLAYER_BOXES), ("trick-winner box", [tt.WINNER_BOX]),
                            ("End Trick", [tt.END_TRICK]), ("Draw Cards", [tt.DRAW_CARDS])):
            for k, rect in enumerate(rects, 1):
                share = green_share(rect)
                if share is not None and share < 0.98:
                    problems.append(f"{name} {k} should be bare at the game's end")
        lead = green_share(tt.TRICK_BOXES[0])
        if lead is not None and lead > 0.5:
            problems.append("the last trick's lead card should stay on the table")
        return problems

    def window_open(self, name):
        return name in window_names(self.env)

    def wait_until_active(self, name, when):
        """Waits until the program's window called `name` is its active one, over AT-SPI."""
        deadline = time.monotonic() + REACTION_S
        while not any(node.get("active") for node in accessible_tree(self.env)
                      if node["window"] == name and node["name"] == name):
            self.alive()
            check(time.monotonic() < deadline, f"the {name} window is not active {when}")
            time.sleep(0.1)

    def close_request_to_blocked_table(self):
        """With the About box up, a click on the table, which must leave the About box in view,
        and the desktop's close keys (Alt+F4): the program and its table stay. Where the
        compositor hands the keyboard back to the About box, the keys close that instead, which
        is as good; otherwise it is closed by its close box afterwards. Either way the Game menu
        then opens on the table, which shows that the program has handled the keys that came
        before."""
        self.menu("h", "a")
        deadline = time.monotonic() + REACTION_S
        while (box := find_window(self.grab_area(), 248, (0, 0, 0))) is None or \
                not self.window_open("About"):
            self.alive()
            check(time.monotonic() < deadline, "Help, About opened no About box on the screen")
            time.sleep(0.1)
        self.click_bare_table()
        self.wait_in_view("About box", 248, (0, 0, 0))
        open_now = True
        # Where the desktop has keys that close a window: the About box closes, or the request
        # went to the table, which refuses it; the second shows as nothing happening, so its
        # wait ends at the bound.
        if self.session.close_keys:
            self.xdo("key", self.session.close_keys)
            deadline = time.monotonic() + REACTION_S
            while (open_now := self.window_open("About")) and time.monotonic() < deadline:
                self.alive()
                time.sleep(0.1)
        # Read over AT-SPI: the About box may now lie over the table's top row (weston places
        # a window shown anew where it likes).
        check(self.window_open("Tarvel"), "the table is gone after Alt+F4 on it under the About box")
        if open_now:
            # The About box's close box, where the keys went to the table or the desktop has
            # none (weston); found afresh, as a box shown anew may have moved.
            box = find_window(self.grab_area(), 248, (0, 0, 0))
            check(box is not None, "the About box is not in view")
            dx, dy = self.session.title_buttons(self.native)["close"]
            self.click(self.area[0] + box[0] + box[2] + dx, self.area[1] + box[1] + dy)
            deadline = time.monotonic() + REACTION_S
            while self.window_open("About"):
                self.alive()
                check(time.monotonic() < deadline, "the About box's close box does not close it")
                time.sleep(0.1)
        self.open_and_close_game_menu()
        self.alive()
        check(self.find_table(self.grab_area()) == self.origin,
              "the table is gone after Alt+F4 on it under the About box")
        keys = "Alt+F4" if self.session.close_keys == "alt+F4" else self.session.close_keys
        print(f"{keys or 'the close box'} after a click on the table under the About box: the "
              f"program and the table stay{'' if open_now else '; the About box took it'}")

    def help_view(self):
        """The top left corner of the help window's inside on the screen, or None when it is
        not in view: its text view, white inside a one-pixel frame, is the only white that
        wide."""
        picture = self.grab_area()
        for y in range(picture.height):
            x = run_start(picture, y, WHITE, 550)
            if x is not None:
                return self.area[0] + x - 1, self.area[1] + y - 1
        return None

    def wait_for_help(self, in_view, what, timeout=REACTION_S):
        """Until the help window is in view, or out of it, and the screen has settled: mutter
        animates a minimise. False when it has not come to that within the timeout and `what`
        is None, otherwise a failure that says `what`."""
        deadline = time.monotonic() + timeout
        while True:
            self.alive()
            if (self.help_view() is not None) == in_view:
                settled = settle(lambda: self.grab_area().rgb, REACTION_S)
                if settled is not None and (self.help_view() is not None) == in_view:
                    return True
            if time.monotonic() >= deadline:
                check(what is None, f"the help window {what}")
                return False
            time.sleep(0.1)

    def help_by_f1(self, what):
        """A click on the table and F1, which must bring the help window into view. Right after
        a menu has closed, kwin sends the keyboard with the next key, before Qt has made the
        table active; the program answers that F1 too (the window tests hold it to that), and
        a key the compositor itself loses is pressed again, as a player would, saying so."""
        for attempt in range(1, 4):
            self.click_bare_table()
            self.xdo("key", "F1")
            if self.wait_for_help(True, None, timeout=3):
                if attempt > 1:
                    print(f"the help window came at F1 number {attempt}")
                return
        raise Failure(f"the help window {what}, three times")

    def minimise_help(self):
        """F1 opens the help window; its title bar's minimise box, or the desktop's own keys,
        take it out of view, and F1 brings it back (Help, Help from the keyboard where the
        desktop minimises it itself). Minimised once more, it is left so: closing the table must
        still end the program."""
        self.help_by_f1("did not open at F1")
        keys = self.session.minimise_keys
        how = "the desktop's minimise keys" if keys else "a click on its minimise box"
        back = "Help, Help from the keyboard" if keys else "F1"
        for attempt in ("first", "second"):
            if keys:
                self.xdo("key", keys)
            else:
                dx, dy = self.session.title_buttons(self.native)["minimise"]
                left, top = self.help_view()
                self.click(left + 602 + dx, top + dy)
            self.wait_for_help(False, f"is still in view after {how} ({attempt} time)")
            if attempt == "first":
                if keys:
                    self.menu("h", "e")
                    self.wait_for_help(True, f"did not come back at {back} from minimised")
                else:
                    self.help_by_f1(f"did not come back at {back} from minimised")
        print(f"help window: minimised by {how}, brought back by {back}, and minimised again")

    def menu(self, menu_letter, letter):
        """A menu by the keyboard: Alt and the menu's letter, then the item's access key. Right
        after a menu has closed, weston may still hold its keyboard on the menu's surface (seen
        under a loaded sanitizer build): Alt is then lost, and pressed again once the menu
        failed to drop."""
        corner = GAME_MENU_CORNER if menu_letter == "g" else HELP_MENU_CORNER
        # The keyboard is the table's once the player has clicked on it: where a dialog has
        # just closed, not every desktop gives it back by itself (weston's X11 windows). Once,
        # under mutter after the game-over dialog, three presses after one click all went
        # unanswered; a player clicks again, and so does each retry here.
        for attempt in range(1, 4):
            self.click_bare_table()
            self.xdo("key", f"alt+{menu_letter}")
            deadline = time.monotonic() + 2
            while time.monotonic() < deadline:
                if self.grab_table().share_of(corner, tt.GREEN) <= 0.5:
                    if attempt > 1:
                        print(f"the menu opened at Alt+{menu_letter} number {attempt}")
                    self.xdo("key", letter)
                    return
                time.sleep(0.05)
        raise Failure(f"Alt+{menu_letter} did not open its menu, three times")


def thread_report(pid):
    """Each thread of a process that will not end: its name, state, the kernel function it
    waits in and its system call's number, read from /proc (a thread in a futex waits for
    another, one in poll for a descriptor)."""
    lines = []
    for tid in sorted(os.listdir(f"/proc/{pid}/task"), key=int):
        def read(name):
            try:
                with open(f"/proc/{pid}/task/{tid}/{name}") as f:
                    return f.read().strip()
            except OSError:
                return "?"
        state = read("stat").rpartition(")")[2].split()[:1]
        call = read("syscall").split()[:1]
        lines.append(f"  {tid} {read('comm')!r} state {state[0] if state else '?'} "
                     f"in {read('wchan') or '-'} syscall {call[0] if call else '?'}")
    return "\n".join(lines)


def run_start(picture, y, colour, length):
    """Where the first run of `length` pixels of `colour` starts in row y, or None."""
    run = bytes(colour) * length
    row = picture.rgb[y * picture.width * 3:(y + 1) * picture.width * 3]
    at = row.find(run)
    while at != -1 and at % 3:
        at = row.find(run, at + 1)
    return None if at == -1 else at // 3


def find_name_box(picture, colour=WHITE):
    """The inside of the welcome dialog's name box, the only field of `colour` wider than 120
    pixels on the screen, as (x, y, width, height), or None."""
    for y in range(picture.height):
        x = run_start(picture, y, colour, 120)
        if x is None:
            continue
        width = 0
        while x + width < picture.width and picture.pixel(x + width, y) == colour:
            width += 1
        height = 0
        while y + height < picture.height and picture.pixel(x, y + height) == colour:
            height += 1
        if width < 160 and 10 <= height < 30:
            return x, y, width, height
    return None


def find_window(picture, width, colour):
    """The rectangle of a window `width` pixels wide whose top row and side columns are all of
    one colour (the game-over dialog's white, the About box's black), or None."""
    for y in range(picture.height):
        x = run_start(picture, y, colour, width)
        if x is None:
            continue
        if x + width < picture.width and picture.pixel(x + width, y) == colour:
            continue  # wider than the window
        # Down both side edges: a card below the window may continue one of them.
        height = 0
        while y + height < picture.height and picture.pixel(x, y + height) == colour and \
                picture.pixel(x + width - 1, y + height) == colour:
            height += 1
        return x, y, width, height
    return None


def accessible_tree(env):
    """The program's accessible nodes (see atspi_tree.py), read in a process of its own: a
    reader that stays connected keeps what it read before."""
    for attempt in range(3):  # the registry has been seen to miss the program once
        done = subprocess.run(["/usr/bin/python3", ATSPI_TREE], env=env, capture_output=True,
                              text=True, timeout=60)
        if done.returncode == 0:
            break
        time.sleep(0.5)
    check(done.returncode == 0, f"reading the accessible tree failed: {done.stderr.strip()}")
    return json.loads(done.stdout)


def window_names(env):
    return {node["window"] for node in accessible_tree(env)}


def read_game_over(env):
    """The dialog's label texts, top to bottom and left to right, over AT-SPI."""
    nodes = accessible_tree(env)
    windows = [n for n in nodes if n["window"] == "Game Over" and n["name"] == "Game Over"
               and n["role"] != "label"]
    check(len(windows) == 1, f"expected one window named Game Over, found {len(windows)}")
    labels = [n for n in nodes if n["window"] == "Game Over" and n["role"] == "label"]
    return [n["name"] for n in sorted(labels, key=lambda n: (n.get("y", 0), n.get("x", 0)))]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument(x_session.IN_PRIVATE_BUS, action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()

    status = x_session.enter_private_bus(args.in_private_bus)
    if status is not None:
        return status
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 30)
    print(f"seed {seed} (rerun with --seed {seed})")
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="tarvel-e2e-") as scratch:
        return play(args, seed, scratch)


def play(args, seed, scratch):
    runtime = os.path.join(scratch, "runtime")
    os.mkdir(runtime, 0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    try:
        with x_session.Session(args.out) as session:
            cwd = os.path.join(scratch, "cwd")  # empty, as when started from a desktop menu
            os.mkdir(cwd)
            player = Player(session, os.path.abspath(args.program), cwd, seed,
                            {"QT_QPA_PLATFORM": "xcb"})
            try:
                play_whole_game(player)
            except Failure:
                player.save_screen("failure.png")
                raise
    except Failure as failure:
        print(f"FAILED (seed {seed}): {failure}")
        print(f"screenshots and logs in {args.out}")
        return 1
    print(f"passed; screenshots in {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
