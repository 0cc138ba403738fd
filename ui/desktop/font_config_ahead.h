// Loads the desktop's font configuration on a thread of its own while Qt starts.
#pragma once

#include <thread>

namespace tarvel {

// Reading fontconfig's configuration is the largest single piece of work before the first
// window can show text, and it needs nothing of Qt's: made before the QApplication, this reads
// it while Qt connects to the display. Qt then finds it read. wait() (or the end of the object)
// returns once it is.
class FontConfigAhead {
  public:
    FontConfigAhead();
    ~FontConfigAhead();
    FontConfigAhead(const FontConfigAhead&) = delete;
    FontConfigAhead& operator=(const FontConfigAhead&) = delete;

    void wait();

  private:
    std::thread m_reader;
};

}  // namespace tarvel
