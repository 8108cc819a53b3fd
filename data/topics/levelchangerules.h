#ifndef DATA_TOPICS_LEVELCHANGERULES_H
#define DATA_TOPICS_LEVELCHANGERULES_H

// When a running drill moves a student between levels and how often a
// wrong answer may be tried again: the level goes up at percUp percent or
// more and down at percDown percent or less, judged every minAttempted
// questions (never with 0). A new one holds the rules of a class topic
// without a row of its own.
class TLevelChangeRules
{
public:
    static constexpr int defaultPercUp = 80;
    static constexpr int defaultPercDown = 30;
    static constexpr int defaultMinAttempted = 15;
    static constexpr int defaultNumRetries = 1;

    int percUp = defaultPercUp;
    int percDown = defaultPercDown;
    int minAttempted = defaultMinAttempted;
    int numRetries = defaultNumRetries;
};

#endif // DATA_TOPICS_LEVELCHANGERULES_H
