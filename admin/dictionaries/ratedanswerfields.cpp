#include "admin/dictionaries/ratedanswerfields.h"

#include "widgets/combobox.h"

#include <QLineEdit>
#include <QWidget>

namespace {

constexpr int ratingVisibleItems = 8;

} // namespace

void TRatedAnswerFields::setUp(QWidget *form, const QString &answerPrefix,
                               const QString &ratingPrefix, int answerLength)
{
    m_answerEdits.clear();
    m_ratingCombos.clear();
    for (int i = 1; i <= TRatedAnswers::AnswerCount; ++i) {
        auto *edit = form->findChild<QLineEdit *>(answerPrefix + QString::number(i));
        auto *combo = form->findChild<TComboBox *>(ratingPrefix + QString::number(i));
        Q_ASSERT(edit && combo);
        if (answerLength > 0)
            edit->setMaxLength(answerLength);
        combo->setMaxVisibleItems(ratingVisibleItems);
        m_answerEdits.append(edit);
        m_ratingCombos.append(combo);
    }
    retranslate();
}

void TRatedAnswerFields::retranslate()
{
    QStringList ratings;
    for (int rating = TRatedAnswers::RightRating; rating <= TRatedAnswers::LowestRating; ++rating)
        ratings.append(QString::number(rating));
    for (TComboBox *combo : m_ratingCombos) {
        const int current = combo->currentIndex();
        combo->blockSignals(true);
        combo->clear();
        combo->addItems(ratings);
        combo->setCurrentIndex(current);
        combo->blockSignals(false);
    }
}

void TRatedAnswerFields::show(const TRatedAnswers &answers, const ShownText &shown)
{
    for (int i = 0; i < TRatedAnswers::AnswerCount; ++i) {
        m_answerEdits.at(i)->setText(shown(answers.answers.at(size_t(i))));
        const int rating = answers.ratings.at(size_t(i));
        const bool valid =
            rating >= TRatedAnswers::RightRating && rating <= TRatedAnswers::LowestRating;
        m_ratingCombos.at(i)->setCurrentIndex(valid ? rating - 1 : -1);
    }
}

bool TRatedAnswerFields::store(TRatedAnswers &answers, const ShownText &shown) const
{
    bool changed = false;
    for (int i = 0; i < TRatedAnswers::AnswerCount; ++i) {
        const QString text = m_answerEdits.at(i)->text().trimmed();
        QString &answer = answers.answers.at(size_t(i));
        if (text != shown(answer)) {
            answer = text;
            changed = true;
        }
        const int rating = m_ratingCombos.at(i)->currentIndex() + 1;
        int &stored = answers.ratings.at(size_t(i));
        if (stored != rating) {
            stored = rating;
            changed = true;
        }
    }
    return changed;
}
