# Where things stand on Tarvel's table, and pixel checks on pictures of it (through python3-pil).
import functools
import sys

try:
    from PIL import Image, ImageChops
except ImportError:
    # Every test that reads pictures comes through here first: without python3-pil it is
    # skipped, with the reason, as CTest reads status 77.
    print("SKIP: python3-pil is missing")
    sys.exit(77)

CLIENT_WIDTH, CLIENT_HEIGHT = 579, 418
GREEN = (0, 128, 0)
CARD = (73, 97)


def _box(x, y, size=CARD):
    return (x, y, size[0], size[1])


# Client-area rectangles (x, y, width, height) of the table's picture boxes and buttons.
PLAYER_BOXES = [_box(192, 304), _box(280, 304), _box(368, 304), _box(456, 304)]
# The computer's boxes (first back first) overlap like a fanned hand, each lying on the one to its
# right; these are the strips that each shows of its own.
COMPUTER_BOXES = [(368, 32, 73, 97), (441, 32, 48, 97), (489, 32, 40, 97), (529, 32, 40, 97)]
TRICK_BOXES = [_box(88 * (k % 4), 88 + 112 * (k // 4)) for k in range(8)]
WINNER_BOX = _box(8, 8, (73, 65))
END_TRICK = _box(8, 312, (73, 33))
DRAW_CARDS = _box(96, 312, (73, 33))
# Bare table where nothing is ever drawn.
BARE_TABLE = [(300, 20, 60, 50), (540, 150, 30, 130), (350, 140, 150, 150), (90, 20, 60, 50)]
# Every picture box: a name for messages, the part of the client area that shows it, and the
# column of its picture that part starts with (a computer's strip shows the right of its back).
PICTURE_BOXES = ([(f"player's box {k}", r, 0) for k, r in enumerate(PLAYER_BOXES, 1)]
                 + [(f"computer's box {k}", r, CARD[0] - r[2])
                    for k, r in enumerate(COMPUTER_BOXES, 1)]
                 + [(f"trick box {k}", r, 0) for k, r in enumerate(TRICK_BOXES, 1)]
                 + [("trick-winner box", WINNER_BOX, 0)])


class Picture:
    """An RGB picture, not to be changed once made; `image` is the PIL image, `rgb` its bytes, 3
    per pixel, rows top to bottom."""

    def __init__(self, width, height, rgb):
        self.image = Image.frombytes("RGB", (width, height), bytes(rgb))

    @classmethod
    def of(cls, image):
        picture = cls.__new__(cls)
        picture.image = image.convert("RGB")
        return picture

    @property
    def width(self):
        return self.image.width

    @property
    def height(self):
        return self.image.height

    @functools.cached_property
    def rgb(self):
        return self.image.tobytes()

    def pixel(self, x, y):
        """The pixel's (r, g, b), or None off the picture."""
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.image.getpixel((x, y))
        return None

    def crop(self, x, y, width, height):
        return Picture.of(self.image.crop((x, y, x + width, y + height)))

    def pixels(self, rect):
        return list(self.crop(*rect).image.getdata())

    def share_of(self, rect, colour, tolerance=0):
        """The share of the rectangle's pixels within `tolerance` of `colour` in every channel."""
        part = self.crop(*rect).image
        off = ImageChops.difference(part, Image.new("RGB", part.size, colour))
        near = ImageChops.lighter(ImageChops.lighter(*off.split()[:2]), off.split()[2])
        counts = near.histogram()
        return sum(counts[:tolerance + 1]) / (part.width * part.height)

    def save_png(self, path, text=None):
        """Writes the picture as PNG, with `text` ({key: value}) as its text chunks."""
        info = None
        if text:
            from PIL.PngImagePlugin import PngInfo
            info = PngInfo()
            for key, value in text.items():
                info.add_text(key, value)
        self.image.save(path, "PNG", pnginfo=info)


def read_picture(path):
    """Any picture file Qt's own formats cover (PNG, BMP, PPM, ...), as RGB."""
    with Image.open(path) as image:
        return Picture.of(image)


read_png = read_ppm = read_picture


def client_area(window_picture, scale=1):
    """The 579 x 418 client area (times `scale`) of a picture of the whole table window: below
    the menu bar."""
    width, height = CLIENT_WIDTH * scale, CLIENT_HEIGHT * scale
    top = window_picture.height - height
    if window_picture.width != width or not 15 * scale <= top <= 40 * scale:
        raise ValueError(f"a {window_picture.width} x {window_picture.height} window is not the "
                         f"table's {width} x {height} client area below a menu bar")
    return window_picture.crop(0, top, width, height)


def shows_picture(table, rect):
    """A box shows a card (face or back) when most of it is not the table's green."""
    return table.share_of(rect, GREEN) < 0.5


def is_bare(table, rect):
    return table.share_of(rect, GREEN) > 0.98


def describe(table):
    """What a player sees: which boxes show a card, and which buttons are on view."""
    return {
        "computer": [shows_picture(table, r) for r in COMPUTER_BOXES],
        "player": [shows_picture(table, r) for r in PLAYER_BOXES],
        "trick": [shows_picture(table, r) for r in TRICK_BOXES],
        "winner": not is_bare(table, WINNER_BOX),
        "end_trick": not is_bare(table, END_TRICK),
        "draw_cards": not is_bare(table, DRAW_CARDS),
    }


def check_first_view(table):
    """Problems with a table right after the deal; an empty list when it looks right."""
    problems = []
    for rect in BARE_TABLE:
        share = table.share_of(rect, GREEN)
        if share < 0.99:
            problems.append(f"bare table at {rect} is only {share:.0%} green {GREEN}")
    seen = describe(table)
    if seen["player"] != [True] * 4:
        problems.append(f"the player's four boxes should all show a card: {seen['player']}")
    # The computer may have led its first card already.
    on_table = sum(seen["trick"])
    backs = sum(seen["computer"])
    if (on_table, backs) not in ((0, 4), (1, 3)) or seen["trick"][1:] != [False] * 7:
        problems.append(f"expected four backs and no trick card, or three and the lead: "
                        f"computer {seen['computer']}, trick {seen['trick']}")
    if backs and seen["computer"] != [True] * backs + [False] * (4 - backs):
        problems.append(f"the backs should fill from the left: {seen['computer']}")
    for name in ("winner", "end_trick", "draw_cards"):
        if seen[name]:
            problems.append(f"{name.replace('_', ' ')} should not be on view at the deal")
    return problems


def box_contents(table, pictures, scale=1, covered=()):
    """Which picture each box of `table` (a client area drawn at `scale`) shows, judged on its
    pixels outside the `covered` client rectangles: {box: picture name}, from `pictures`
    ({name: Picture}) cut to the box, pixel for pixel; "the bare table" for a box all green; and
    None for a box that shows neither. Boxes wholly covered are left out. (The first match is
    named: the blank "C 0" is as green as the bare table.)"""
    shown = {}
    for what, rect, column in PICTURE_BOXES:
        x, y, w, h = (v * scale for v in rect)
        column *= scale
        # Covered parts are blacked out on both sides of the comparison.
        mask = Image.new("1", (w, h), 1)
        for cx, cy, cw, ch in covered:
            mask.paste(0, (cx * scale - x, cy * scale - y,
                           (cx + cw) * scale - x, (cy + ch) * scale - y))
        if mask.getbbox() is None:
            continue
        black = Image.new("RGB", (w, h))
        seen = Image.composite(table.crop(x, y, w, h).image, black, mask)
        found = None
        for name, picture in pictures.items():
            if picture.width >= column + w and picture.height >= h:
                drawn = Image.composite(picture.crop(column, 0, w, h).image, black, mask)
                if ImageChops.difference(seen, drawn).getbbox() is None:
                    found = name
                    break
        if found is None and ImageChops.difference(
                seen, Image.composite(Image.new("RGB", (w, h), GREEN), black, mask)).getbbox() \
                is None:
            found = "the bare table"
        shown[what] = found
    return shown
