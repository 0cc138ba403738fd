// The recording table of the engine tests.
#include "recording_table.h"

#include <gtest/gtest.h>

namespace tarvel::test {

void RecordingTable::SetPicture(int box, const std::string& file) {
    if (box < 1 || box > kBoxes) {
        ADD_FAILURE() << "picture for box " << box << ", which does not exist";
        return;
    }
    m_pictures[box - 1] = file;
    if (m_recordCalls)
        Record("picture " + std::to_string(box) + " " + file);
}

void RecordingTable::ShowEndTrick(bool shown) {
    m_endTrickShown = shown;
    Record(shown ? "end-trick on" : "end-trick off");
}

void RecordingTable::ShowDrawCards(bool shown) {
    m_drawCardsShown = shown;
    Record(shown ? "draw-cards on" : "draw-cards off");
}

void RecordingTable::StartPause(unsigned token) {
    m_pauseToken = token;
    Record("pause " + std::to_string(token));
}

void RecordingTable::ShowGameOver(const GameOverTexts& texts) {
    m_gameOvers.push_back(texts);
    Record("game-over");
}

const std::string& RecordingTable::Picture(int box) const {
    static const std::string none;
    return box >= 1 && box <= kBoxes ? m_pictures[box - 1] : none;
}

std::vector<std::string> RecordingTable::PictureCalls() const {
    std::vector<std::string> pictures;
    for (const std::string& call : m_calls) {
        if (call.starts_with("picture "))
            pictures.push_back(call);
    }
    return pictures;
}

int RecordingTable::Find(const std::string& line) const {
    for (int i = 0; i < static_cast<int>(m_calls.size()); ++i) {
        if (m_calls[i] == line)
            return i;
    }
    return -1;
}

bool RecordingTable::InOrder(const std::string& first, const std::string& second) const {
    const int a = Find(first);
    const int b = Find(second);
    return a != -1 && b != -1 && a < b;
}

void RecordingTable::Record(std::string line) {
    if (m_recordCalls)
        m_calls.push_back(std::move(line));
}

}  // namespace tarvel::test
