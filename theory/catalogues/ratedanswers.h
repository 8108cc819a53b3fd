#ifndef THEORY_CATALOGUES_RATEDANSWERS_H
#define THEORY_CATALOGUES_RATEDANSWERS_H

#include <QString>

#include <array>

// The eight answers of a multiple-choice bank question, each rated 1 (the
// right answer) to 4. A valid question rates every answer within 1..4,
// exactly one of them 1, and uses each of the four ratings.
class TRatedAnswers
{
public:
    static constexpr int AnswerCount = 8;
    static constexpr int RightRating = 1;
    static constexpr int LowestRating = 4;

    // Which of the answer rules fails first; RulesPass when none does.
    enum RuleFailure { RulesPass, BlankAnswer, RatingOutOfRange, NotOneRightAnswer, RatingUnused };
    RuleFailure failedAnswerRule() const;

    // The first answer rated 1; empty when none is.
    QString correctAnswer() const;
    // The index of one of the answers with that rating, at random; -1 when
    // no answer has it.
    int randomAnswerWithRating(int rating) const;

    std::array<QString, AnswerCount> answers;
    std::array<QString, AnswerCount> untranslatedAnswers;
    std::array<int, AnswerCount> ratings = {0, 0, 0, 0, 0, 0, 0, 0};
};

#endif // THEORY_CATALOGUES_RATEDANSWERS_H
