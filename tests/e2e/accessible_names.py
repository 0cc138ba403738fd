#!/usr/bin/env python3
# Reads the running Tarvel's accessible tree over AT-SPI, as a screen reader would, and checks
# that the table's boxes carry the names of what they show.
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging"))
from atspi_tree import tree  # noqa: E402

SUIT = r"(hearts|spades|diamonds|clubs)"
RANK = r"(Ace|Seven|Eight|Nine|Ten|Jack|Queen|King)"


def main():
    found = [(node["role"], node["name"]) for node in tree()]
    images = [name for role, name in found if role == "image"]
    hand = [n for n in images if re.fullmatch(f"{RANK} of {SUIT}, in your hand", n)]
    computer = [n for n in images if re.fullmatch(r"Computer's hand: [1-4] cards?", n)]
    trick = [n for n in images if re.fullmatch(rf"Trick card [1-8]: ({RANK} of {SUIT}|empty)", n)]
    winner = [n for n in images if n == "No trick winner shown"]
    checks = {
        "four cards in the player's hand": len(hand) == 4,
        "the computer's hand": len(computer) >= 1,
        "eight trick places": len(trick) == 8,
        "the trick-winner box": len(winner) == 1,
        "the End Trick button": ("push button", "End Trick") in found,
    }
    failed = [what for what, ok in checks.items() if not ok]
    if failed:
        print("FAIL: accessible names missing for: " + ", ".join(failed))
        for role, name in found:
            print(f"  {role}: {name!r}")
        return 1
    print(f"accessible names: {hand[0]!r}, {computer[0]!r}, {trick[0]!r}, {winner[0]!r}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
