#!/usr/bin/python3
# The running Tarvel's accessible tree over AT-SPI, as a screen reader reads it: one walker for
# every end-to-end check. Run by Debian's Python (python3-pyatspi), it prints the tree as JSON,
# one object per node: its window's name, role, name and place on the screen, and for a window
# whether it is the active one.
import json
import sys

APP_NAME = "Tarvel"


def walk(node, window=None):
    """Every node under node (itself not included), as (window name, node, whether it is the
    window itself)."""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield window or child.name, child, window is None
        yield from walk(child, window or child.name)


def tree():
    import pyatspi
    apps = [a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == APP_NAME]
    if len(apps) != 1:
        sys.exit(f"expected one application named {APP_NAME} on the accessibility bus, "
                 f"found {len(apps)}")
    nodes = []
    for window, node, is_window in walk(apps[0]):
        entry = {"window": window, "role": node.getRoleName(), "name": node.name or ""}
        if is_window:
            entry["active"] = node.getState().contains(pyatspi.STATE_ACTIVE)
        try:
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            entry.update(x=box.x, y=box.y)
        except NotImplementedError:
            pass
        nodes.append(entry)
    return nodes


if __name__ == "__main__":
    json.dump(tree(), sys.stdout)
