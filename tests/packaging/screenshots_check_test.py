# The screenshot check itself: it passes the screenshots in docs/, and rejects a scale-2
# screenshot whose boxes hold the plain pictures enlarged, the fault it is there to catch.
#
# Usage: screenshots_check_test.py --pictures DIR --docs DIR
import argparse
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tarvel_table as tt  # noqa: E402  (first: it skips the test without python3-pil)
import screenshots  # noqa: E402
from PIL import Image  # noqa: E402

ARGS = None


def doubled(image):
    return image.resize((image.width * 2, image.height * 2), Image.NEAREST)


class ScreenshotCheck(unittest.TestCase):
    def load(self, name):
        return screenshots.Shot.load(os.path.join(ARGS.docs, name))

    def pictures(self, scale):
        return screenshots.load_pictures(ARGS.pictures, scale)

    def test_docs_screenshots_pass(self):
        for name in ("table.png", "table-de.png", "table-2x.png", "game-over-dark.png"):
            with self.subTest(name):
                shot = self.load(name)
                shown = screenshots.check_shot(shot, self.pictures(shot.scale), name)
                self.assertTrue(all(shown.values()))

    def test_whole_table_enlarged_is_rejected(self):
        plain = self.load("table.png")
        big = screenshots.Shot(tt.Picture.of(doubled(plain.picture.image)), 2,
                               (2 * v for v in plain.table_at))
        with self.assertRaisesRegex(screenshots.Failure, "pixel for pixel in player's box 1"):
            screenshots.check_shot(big, self.pictures(2), "enlarged")

    def test_one_box_enlarged_is_named(self):
        shot = self.load("table-2x.png")
        shown = screenshots.check_shot(shot, self.pictures(2), "table-2x.png")
        name = shown["player's box 1"]
        plain = tt.read_picture(os.path.join(ARGS.pictures, name.replace("@2x", "")))
        x, y, _, _ = tt.PLAYER_BOXES[0]
        tx, ty = shot.table_at
        image = shot.picture.image.copy()
        image.paste(doubled(plain.image), (tx + 2 * x, ty + 2 * y))
        changed = screenshots.Shot(tt.Picture.of(image), 2, shot.table_at)
        with self.assertRaises(screenshots.Failure) as caught:
            screenshots.check_shot(changed, self.pictures(2), "table-2x.png")
        self.assertTrue(str(caught.exception).endswith("pixel for pixel in player's box 1"),
                        caught.exception)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--pictures", required=True)
    parser.add_argument("--docs", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest])
