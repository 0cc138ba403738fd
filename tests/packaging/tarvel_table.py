# Where things stand on Tarvel's table, and pixel checks on pictures of it (no imaging library).
import struct
import zlib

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
BARE_TABLE = [(300, 20, 60, 50), (540, 150, 30, 130), (350, 140, 150, 150)]


class Picture:
    """An RGB picture held as bytes, 3 per pixel, rows top to bottom."""

    def __init__(self, width, height, rgb):
        assert len(rgb) == width * height * 3
        self.width, self.height, self.rgb = width, height, bytes(rgb)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def crop(self, x, y, width, height):
        rows = [self.rgb[((y + r) * self.width + x) * 3:((y + r) * self.width + x + width) * 3]
                for r in range(height)]
        return Picture(width, height, b"".join(rows))

    def pixels(self, rect):
        x, y, w, h = rect
        return [self.pixel(x + i, y + j) for j in range(h) for i in range(w)]

    def share_of(self, rect, colour, tolerance=0):
        pix = self.pixels(rect)
        near = sum(1 for p in pix if all(abs(a - b) <= tolerance for a, b in zip(p, colour)))
        return near / len(pix)

    def save_png(self, path):
        raw = b"".join(b"\0" + self.rgb[r * self.width * 3:(r + 1) * self.width * 3]
                       for r in range(self.height))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            f.write(chunk(b"IEND", b""))


def read_png(path):
    """Reads an 8-bit RGB or RGBA PNG without interlacing, as Qt writes the pictures; the alpha
    channel of RGBA is dropped."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, header, idat = 8, None, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: PNG of depth {depth}, colour type {colour}, interlace "
                         f"{interlace} is not read here")
    channels = 3 if colour == 2 else 4
    stride = width * channels
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                pa, pb, pc = abs(guess - left), abs(guess - up), abs(guess - corner)
                near = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + near) & 0xFF
        rows.append(bytes(line) if channels == 3 else
                    bytes(b for i in range(0, stride, 4) for b in line[i:i + 3]))
        previous = line
    return Picture(width, height, b"".join(rows))


def read_ppm(path):
    """Reads a binary PPM (P6, maxval 255) as Qt writes it."""
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise ValueError(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return Picture(width, height, data[pos + 1:pos + 1 + width * height * 3])


def client_area(window_picture):
    """The 579 x 418 client area of a picture of the whole table window: below the menu bar."""
    top = window_picture.height - CLIENT_HEIGHT
    if window_picture.width != CLIENT_WIDTH or not 15 <= top <= 40:
        raise ValueError(f"a {window_picture.width} x {window_picture.height} window is not the "
                         f"table's {CLIENT_WIDTH} x {CLIENT_HEIGHT} client area below a menu bar")
    return window_picture.crop(0, top, CLIENT_WIDTH, CLIENT_HEIGHT)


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
