// A practice journal as a program ended mid-write or a damaged disk leaves
// it: every entry read holds counts of 0 or more for a real user, level and
// topic on a real day, every commit rows of real levels and days and no
// more entries than came before it; each is written again as one line that
// reads back the same, and no more lines come out, read or refused, than
// went in.

#include "data/session/practicejournal.h"
#include "fuzzinput.h"

namespace {
bool countsAreSound(const TDrillScore &score, qint64 elapsedMsecs)
{
    return score.attempted >= 0 && score.correct >= 0 && score.complexExpected >= 0
        && score.complexCorrect >= 0 && score.complexIncorrect >= 0 && elapsedMsecs >= 0;
}

bool isOneLine(const QByteArray &line)
{
    return line.count('\n') == 1 && line.endsWith('\n');
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    const TPracticeJournal::Contents contents = TPracticeJournal::decode(input.bytes());
    fuzzCheck(contents.refused >= 0
                  && contents.entries.size() + contents.commits.size() + contents.refused
                      <= input.bytes().count('\n') + 1,
              "one entry, commit or refusal a line at most");
    for (const TPracticeJournal::Entry &entry : contents.entries) {
        fuzzCheck(entry.userNum > 0 && entry.levelDefNum > 0 && entry.topicNum > 0
                      && entry.syllabusNum >= 0 && entry.statsDate.isValid()
                      && entry.answeredAt.isValid(),
                  "an entry names a user, level and topic on a real day");
        fuzzCheck(countsAreSound(entry.score, entry.elapsedMsecs), "counts and time are 0 or more");
        for (int questionNum : entry.questionNums)
            fuzzCheck(questionNum > 0, "questions are numbered from 1");
        const QByteArray line = TPracticeJournal::encode(entry);
        const TPracticeJournal::Contents reread = TPracticeJournal::decode(line);
        fuzzCheck(isOneLine(line), "an entry is one line");
        fuzzCheck(reread.refused == 0 && reread.commits.isEmpty() && reread.entries.size() == 1
                      && reread.entries.first() == entry,
                  "an entry written again reads back the same");
    }
    for (const TPracticeJournal::Commit &commit : contents.commits) {
        fuzzCheck(commit.userNum > 0 && commit.entriesBefore >= 0
                      && commit.entriesBefore <= contents.entries.size(),
                  "a commit names a user and no more entries than were read");
        for (const TPracticeJournal::RowTotals &row : commit.rows)
            fuzzCheck(row.levelDefNum > 0 && row.statsDate.isValid()
                          && countsAreSound(row.score, row.elapsedMsecs),
                      "a commit's rows are of real levels and days with counts of 0 or more");
        // Read alone, the entries it counts are not there.
        TPracticeJournal::Commit alone = commit;
        alone.entriesBefore = 0;
        const QByteArray line = TPracticeJournal::encode(alone);
        const TPracticeJournal::Contents reread = TPracticeJournal::decode(line);
        fuzzCheck(isOneLine(line), "a commit is one line");
        fuzzCheck(reread.refused == 0 && reread.entries.isEmpty() && reread.commits.size() == 1
                      && reread.commits.first() == alone,
                  "a commit written again reads back the same");
    }
    return 0;
}
