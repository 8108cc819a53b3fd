#ifndef THEORY_CATALOGUES_ORNAMENT_H
#define THEORY_CATALOGUES_ORNAMENT_H

#include <QByteArray>
#include <QCoreApplication>
#include <QPixmap>
#include <QStringList>

// A musical ornament with its question and answer pictures, PNG data stored
// at twice their logical size. A picture form that is null in the table
// falls back to the plain picture.
class TOrnament
{
    Q_DECLARE_TR_FUNCTIONS(TOrnamentData)

public:
    static QStringList typeNames();

    QPixmap questionPicture(bool accidentalForm, double devicePixelRatio) const;
    QPixmap answerPicture(bool accidentalForm, bool turnForm, double devicePixelRatio) const;
    // Shown at its stored size on screens of twice the density or more,
    // halved on others.
    static QPixmap fitPicture(const QPixmap &picture, double devicePixelRatio);

    QString questionText;
    QString untranslatedQuestion;
    int number = 0;
    QString description;
    QString untranslatedDescription;
    int group = 0;
    int type = 0;
    bool useInTypeQuestions = false;
    QByteArray question;
    QByteArray answer;
    QByteArray questionAcc;
    QByteArray answerAcc;
    QByteArray answerTurn;
};

#endif // THEORY_CATALOGUES_ORNAMENT_H
