#ifndef THEORY_CATALOGUES_SYMBOL_H
#define THEORY_CATALOGUES_SYMBOL_H

#include "theory/catalogues/ratedanswers.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QPixmap>
#include <QSqlDatabase>
#include <QStringList>

// A picture question on a notation symbol with eight rated answers. The
// picture is PNG data stored at four times its logical size.
class TSymbol : public TRatedAnswers
{
    Q_DECLARE_TR_FUNCTIONS(TSymbol)

public:
    static QStringList categoryNames();
    static int questionMaxLength(const QSqlDatabase &database);

    // The picture scaled by a quarter of scaleRatio, reporting the device
    // pixel ratio given; null when the data is no PNG.
    QPixmap picture(double scaleRatio, double devicePixelRatio) const;

    QString questionText;
    QString untranslatedQuestion;
    int number = 0;
    int category = 0;
    bool editable = false;
    QByteArray pictureData;
};

#endif // THEORY_CATALOGUES_SYMBOL_H
