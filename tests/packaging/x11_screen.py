# Reads the X server's screen into a Picture through python3-pil, so no screenshot tool is needed.
from PIL import ImageGrab

from tarvel_table import Picture


class Screen:
    def __init__(self, display_name):
        self.display_name = display_name

    def close(self):
        pass

    def grab(self, x, y, width, height):
        """The rectangle of the screen at (x, y), as RGB."""
        image = ImageGrab.grab(bbox=(x, y, x + width, y + height), xdisplay=self.display_name)
        return Picture.of(image)
