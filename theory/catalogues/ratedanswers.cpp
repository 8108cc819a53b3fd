/*
 * Checks the ratings of a question's answers and picks answers by rating. Answers and ratings are
 * parallel arrays, so one index serves both.
 */
#include "theory/catalogues/ratedanswers.h"

#include "core/base/random.h"

#include <QList>

#include <algorithm>

TRatedAnswers::RuleFailure TRatedAnswers::failedAnswerRule() const
{
    // A newly made object stops here, since its answers are all empty; its zero ratings would fail
    // the next rule.
    if (std::any_of(answers.cbegin(), answers.cend(),
                    [](const QString &answer) { return answer.trimmed().isEmpty(); }))
        return BlankAnswer;
    if (std::any_of(ratings.cbegin(), ratings.cend(), [](int rating) {
            return rating < RightRating || rating > LowestRating;
        }))
        return RatingOutOfRange;
    if (std::count(ratings.cbegin(), ratings.cend(), RightRating) != 1)
        return NotOneRightAnswer;
    // Rating 1 is known to be present by now, so only 2 to 4 can be missing: 1, 2, 2, 2, 3, 3, 3,
    // 3 fails for want of a 4.
    for (int rating = RightRating; rating <= LowestRating; ++rating) {
        if (std::find(ratings.cbegin(), ratings.cend(), rating) == ratings.cend())
            return RatingUnused;
    }
    return RulesPass;
}

QString TRatedAnswers::correctAnswer() const
{
    const auto right = std::find(ratings.cbegin(), ratings.cend(), RightRating);
    return right == ratings.cend() ? QString() : answers.at(size_t(right - ratings.cbegin()));
}

int TRatedAnswers::randomAnswerWithRating(int rating) const
{
    QList<int> indexes;
    for (int i = 0; i < AnswerCount; ++i) {
        if (ratings.at(size_t(i)) == rating)
            indexes.append(i);
    }
    return indexes.isEmpty() ? -1 : indexes.at(randomInt(indexes.count()));
}
