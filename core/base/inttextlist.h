#ifndef CORE_BASE_INTTEXTLIST_H
#define CORE_BASE_INTTEXTLIST_H

#include "core/base/inttext.h"

#include <QList>
#include <QStringList>
#include <QVector>

class QAction;
class QObject;

// A list of value-text pairs with look-ups by value and by text. Every
// look-up works on the first match in list order; texts compare ignoring case.
class TIntTextList : public QList<TIntText>
{
public:
    explicit TIntTextList(int reserve = 0);
    TIntTextList(const QList<TIntText> &other) : QList<TIntText>(other) {}
    TIntTextList(std::initializer_list<TIntText> items) : QList<TIntText>(items) {}

    QList<QAction *> toActions(QObject *parent) const;
    QStringList names() const;
    QList<int> numbers() const;
    QVector<int> numberVector() const;

    int indexOfName(const QString &name) const;
    int indexOfNumber(int number) const;
    QString nameOf(int number) const;
    int numberOf(const QString &name, int defaultValue) const;

    void removeNumber(int number);
    void removeAt(int index);
    void setName(int number, const QString &name);
    void sortByName();

    void fillNumbered(int first, int last, const QString &format);
    void fillNumberedDescending(int first, int last, const QString &format);
};

#endif // CORE_BASE_INTTEXTLIST_H
