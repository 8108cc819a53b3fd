#ifndef NOTATION_MODEL_NOTATIONSYSTEM_H
#define NOTATION_MODEL_NOTATIONSYSTEM_H

#include <QList>
#include <QVector>

class TNotationBar;

// One line of bars across the page, with one staff per part. It shows the
// bars without owning them; a bar leaves its system when it goes.
class TNotationSystem
{
public:
    TNotationSystem() = default;
    TNotationSystem(const TNotationSystem &) = delete;
    TNotationSystem &operator=(const TNotationSystem &) = delete;
    ~TNotationSystem();

    int barCount() const { return m_bars.size(); }
    TNotationBar *bar(int i) const { return m_bars.at(i); }
    // Shows the bar on this system (taking it from any other).
    void appendBar(TNotationBar *bar);
    void removeBar(TNotationBar *bar);

    int staffCount() const { return m_bracedToNext.size(); }
    void setStaffCount(int count) { m_bracedToNext.fill(false, count); }
    // A brace joins staff i and the staff below it.
    bool isBracedToNext(int i) const { return m_bracedToNext.at(i); }
    void setBracedToNext(int i, bool braced) { m_bracedToNext[i] = braced; }

private:
    QList<TNotationBar *> m_bars;
    QVector<bool> m_bracedToNext;
};

#endif // NOTATION_MODEL_NOTATIONSYSTEM_H
