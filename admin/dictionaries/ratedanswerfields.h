#ifndef ADMIN_DICTIONARIES_RATEDANSWERFIELDS_H
#define ADMIN_DICTIONARIES_RATEDANSWERFIELDS_H

#include "theory/catalogues/ratedanswers.h"

#include <QList>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;
class TComboBox;

// The eight answer edits and their rating combos of a concept or term
// editor. A combo's index plus one is the rating, so a rating outside 1 to
// 4 shows as no selection and is stored back as 0.
class TRatedAnswerFields
{
public:
    // How a stored text is shown (expanded or as it is).
    using ShownText = std::function<QString(const QString &)>;

    // Finds answerPrefix1..8 and ratingPrefix1..8 among the form's
    // children; the combos get the items "1" to "4".
    void setUp(QWidget *form, const QString &answerPrefix, const QString &ratingPrefix,
               int answerLength);
    void retranslate();
    void show(const TRatedAnswers &answers, const ShownText &shown);
    // Copies the trimmed texts whose shown form differs, and the ratings;
    // true when anything changed.
    bool store(TRatedAnswers &answers, const ShownText &shown) const;

private:
    QList<QLineEdit *> m_answerEdits;
    QList<TComboBox *> m_ratingCombos;
};

#endif // ADMIN_DICTIONARIES_RATEDANSWERFIELDS_H
