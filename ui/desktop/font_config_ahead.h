// Loads the desktop's font configuration on a thread of its own while Qt starts.
#pragma once

#include <thread>

namespace tarvel {

// Reading fontconfig's configuration is the largest single piece of work before the first
// window can show text, and it needs nothing of Qt's: made just before the QApplication, this
// reads it while Qt connects to the display, and Qt then finds it read. The reader reads the
// environment and the C library's locale, so nothing may change either until wait() (or the
// end of the object) has returned. Qt's two changes meanwhile are allowed for: the startup ID
// it takes out of the environment is put last, where its removal moves nothing, and the locale
// is set from the environment before the reader starts, so that QApplication's own
// setlocale(LC_ALL, "") changes nothing.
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
