/*
 * Builds, searches and edits an ordered list of value-text pairs. Values and texts need not be
 * unique: the look-ups scan from the front, and the methods that take a number or name go through
 * them, so they touch the first match and leave later duplicates alone. A missing entry is no
 * error; it gives -1, an empty text, the caller's default or no change.
 */
#include "core/base/inttextlist.h"

#include <QAction>

#include <algorithm>

TIntTextList::TIntTextList(int reserve)
{
    // Sets aside capacity only; the list stays empty. The base class is named because the
    // parameter hides the method.
    if (reserve > 0)
        QList<TIntText>::reserve(reserve);
}

// The parent owns the new actions; with a null parent the caller must delete them.
QList<QAction *> TIntTextList::toActions(QObject *parent) const
{
    QList<QAction *> actions;
    actions.reserve(size());
    for (const TIntText &item : *this) {
        // Doubled ampersands keep every character literal: no mnemonics.
        auto *action = new QAction(QString(item.text).replace(QLatin1Char('&'), QLatin1String("&&")),
                                   parent);
        // The value travels with the action, so a handler can identify the entry without its
        // altered text.
        action->setData(item.value);
        actions.append(action);
    }
    return actions;
}

QStringList TIntTextList::names() const
{
    QStringList result;
    result.reserve(size());
    for (const TIntText &item : *this)
        result.append(item.text);
    return result;
}

QList<int> TIntTextList::numbers() const
{
    QList<int> result;
    result.reserve(size());
    for (const TIntText &item : *this)
        result.append(item.value);
    return result;
}

QVector<int> TIntTextList::numberVector() const
{
    QVector<int> result;
    result.reserve(size());
    for (const TIntText &item : *this)
        result.append(item.value);
    return result;
}

int TIntTextList::indexOfName(const QString &name) const
{
    for (int i = 0; i < size(); ++i) {
        if (at(i).text.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int TIntTextList::indexOfNumber(int number) const
{
    for (int i = 0; i < size(); ++i) {
        if (at(i).value == number)
            return i;
    }
    return -1;
}

// An empty result can also mean an entry whose text is empty; indexOfNumber tells the two apart.
QString TIntTextList::nameOf(int number) const
{
    const int index = indexOfNumber(number);
    return index < 0 ? QString() : at(index).text;
}

int TIntTextList::numberOf(const QString &name, int defaultValue) const
{
    const int index = indexOfName(name);
    return index < 0 ? defaultValue : at(index).value;
}

void TIntTextList::removeNumber(int number)
{
    const int index = indexOfNumber(number);
    if (index >= 0)
        QList<TIntText>::removeAt(index);
}

void TIntTextList::removeAt(int index)
{
    // The base method requires a valid index, so others are dropped here.
    if (index >= 0 && index < size())
        QList<TIntText>::removeAt(index);
}

void TIntTextList::setName(int number, const QString &name)
{
    const int index = indexOfNumber(number);
    if (index >= 0)
        (*this)[index].text = name;
}

void TIntTextList::sortByName()
{
    // Texts that differ only in case are ordered by value: ("b", 2) and ("B", 1) end with 1 first.
    std::stable_sort(begin(), end(), [](const TIntText &a, const TIntText &b) {
        const int byText = a.text.compare(b.text, Qt::CaseInsensitive);
        if (byText != 0)
            return byText < 0;
        return a.value < b.value;
    });
}

static QString numberedText(const QString &format, int number)
{
    // A format without a place marker gives the same text for every number.
    return format.contains(QLatin1String("%1")) ? format.arg(number) : format;
}

// Replaces the whole content: 1, 3 and "No. %1" give "No. 1" to "No. 3". A reversed range leaves
// the list empty.
void TIntTextList::fillNumbered(int first, int last, const QString &format)
{
    clear();
    if (last < first)
        return;
    reserve(last - first + 1);
    // The wide counter can step past the largest int, so the loop ends even when last is that
    // value.
    for (qint64 i = first; i <= last; ++i)
        append(TIntText(int(i), numberedText(format, int(i))));
}

void TIntTextList::fillNumberedDescending(int first, int last, const QString &format)
{
    clear();
    if (last < first)
        return;
    reserve(last - first + 1);
    // Likewise, the counter can go below the smallest int.
    for (qint64 i = last; i >= first; --i)
        append(TIntText(int(i), numberedText(format, int(i))));
}
