#include "theory/scadeglist.h"

TScaDegList &TScaDegList::operator=(const TScaDegList &other)
{
    if (this != &other) {
        clear();
        QList<TScaDeg *>::operator=(other);
        owns = false;
    }
    return *this;
}

TScaDegList::~TScaDegList()
{
    clear();
}

void TScaDegList::clear()
{
    if (owns)
        qDeleteAll(*this);
    QList<TScaDeg *>::clear();
}

QString TScaDegList::text() const
{
    QString result;
    for (const TScaDeg *degree : *this) {
        if (!result.isEmpty())
            result += QLatin1Char(' ');
        result += degree->text();
    }
    return result;
}
