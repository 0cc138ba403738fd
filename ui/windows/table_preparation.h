// What every table shows, made ready ahead of the first table while the player types a name.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "pictures/picture_loader.h"

namespace tarvel {

// Each piece is made by the part that keeps it: the table's fonts by the fonts, the boxes'
// files and spoken names by the card names, every picture by the loader that a table built
// later is given, so that it shows its deal at once. One piece a step, each short.
class TablePreparation {
  public:
    explicit TablePreparation(PictureLoader& loader);

    // Makes the next piece; true while pieces remain.
    bool step();

  private:
    PictureLoader& m_loader;
    std::vector<std::string> m_pictures;
    std::size_t m_done = 0;  // steps taken
};

}  // namespace tarvel
