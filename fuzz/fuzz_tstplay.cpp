// Arbitrary bytes as a small test and the clicks of a few plays of it: every total the
// player's state ends a play with is one that the check's reachable totals hold, and one
// reached with every question answered is among the totals of answers alone.
#include "FuzzSupport.h"
#include "authoring/Image.h"
#include "tstfile/PlayState.h"
#include "authoring/Totals.h"
#include "tstfile/TstFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>


namespace {

using fuzzing::require;

class Bytes {
public:
    Bytes(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    std::uint8_t next() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::int16_t score()
    {
        // Mostly small scores, now and then one that takes the total to its bounds.
        const std::uint8_t kind = next();
        const int value = next();
        if (kind < 16)
            return static_cast<std::int16_t>(kind & 1 ? 32767 - value : -32768 + value);
        return static_cast<std::int16_t>(value % 11 - 5);
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Bytes bytes(data, size);
    const int present = bytes.next() % 6;                     // question records in the file
    const int declared = static_cast<int>(bytes.next() % 9) - 1;  // the header's count, -1 to 7
    std::vector<mentrix::TstRecord> records(1);
    records[0].count = static_cast<std::int16_t>(declared);
    for (int k = 0; k < present; ++k) {
        mentrix::TstRecord question;
        question.count = static_cast<std::int16_t>(bytes.next() % 8 - 1);
        question.scores[0] = bytes.score();
        question.scores[1] = bytes.score();
        question.scores[2] = bytes.score();
        question.scores[3] = bytes.score();
        records.push_back(question);
    }
    const std::string file = mentrix::encodeTestFile(records).value();
    fuzzing::ScratchFile::get().write(file.data(), file.size());
    const std::unique_ptr<tsttool::Reach> reach = tsttool::reachOfTest(tsttool::decodeImage(file));

    for (int play = 0; play < 8 && (play == 0 || !bytes.empty()); ++play) {
        mentrix::PlayState state;
        require(!state.chooseFile(fuzzing::ScratchFile::get().path()), "the test does not open");
        require(state.startTest() == mentrix::PlayState::Start::Started, "the test does not start");
        bool everyAnswered = true;
        for (;;) {
            const int click = bytes.next() % 5;  // 0: no click, the choice stays as it is
            if (click > 0)
                state.chooseOption(click);
            everyAnswered = everyAnswered && state.chosenOption() > 0;
            require(state.submitAnswer().has_value(), "a running test takes no answer");
            const mentrix::PlayState::Step step = state.nextQuestion();
            require(step != mentrix::PlayState::Step::Failed, "a question cannot be read");
            if (step == mentrix::PlayState::Step::Finished)
                break;
        }
        const std::size_t slot = tsttool::slot(state.runningTotal());
        require(reach->possible[slot], "the player reached a total the check does not know");
        require(!everyAnswered || reach->answered[slot], "a total of answers alone is not among the check's");
    }
    return 0;
}
