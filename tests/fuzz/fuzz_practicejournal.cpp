// A practice journal as a program ended mid-write or a damaged disk leaves
// it: every entry read holds counts of 0 or more for a real user, level and
// topic on a real day, is written again as one line that reads back as the
// same entry, and no more entries and refusals come out than lines went in.

#include "data/session/practicejournal.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    int refused = 0;
    const QList<TPracticeJournal::Entry> entries =
        TPracticeJournal::decode(input.bytes(), refused);
    fuzzCheck(refused >= 0 && entries.size() + refused <= input.bytes().count('\n') + 1,
              "one entry or refusal a line at most");
    for (const TPracticeJournal::Entry &entry : entries) {
        const TDrillScore &score = entry.score;
        fuzzCheck(entry.userNum > 0 && entry.levelDefNum > 0 && entry.topicNum > 0
                      && entry.syllabusNum >= 0 && entry.statsDate.isValid()
                      && entry.answeredAt.isValid(),
                  "an entry names a user, level and topic on a real day");
        fuzzCheck(score.attempted >= 0 && score.correct >= 0 && score.complexExpected >= 0
                      && score.complexCorrect >= 0 && score.complexIncorrect >= 0
                      && entry.elapsedMsecs >= 0,
                  "counts and time are 0 or more");
        for (int questionNum : entry.questionNums)
            fuzzCheck(questionNum > 0, "questions are numbered from 1");
        const QByteArray line = TPracticeJournal::encode(entry);
        int again = 0;
        const QList<TPracticeJournal::Entry> reread = TPracticeJournal::decode(line, again);
        fuzzCheck(line.count('\n') == 1 && line.endsWith('\n'), "an entry is one line");
        fuzzCheck(again == 0 && reread.size() == 1 && reread.first() == entry,
                  "an entry written again reads back the same");
    }
    return 0;
}
