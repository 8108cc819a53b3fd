#ifndef THEORY_SCADEG_H
#define THEORY_SCADEG_H

#include <QObject>
#include <QString>

// A scale degree 1 (tonic) to 7 (leading note) with a chromatic alteration
// in semitones; keys turn it into a note name. Any other degree means that
// no degree is set.
class TScaDeg
{
    Q_GADGET
    Q_PROPERTY(int scaleDegree READ getScaleDegree WRITE setScaleDegree)
    Q_PROPERTY(int accidental READ getAccidental WRITE setAccidental)

public:
    TScaDeg(int scaleDegree = 0, int accidental = 0)
        : scaleDegree(scaleDegree), accidental(accidental)
    {}
    TScaDeg(const TScaDeg &other) = default;
    TScaDeg &operator=(const TScaDeg &other) = default;
    // Derived degrees of the generators are deleted through this base.
    virtual ~TScaDeg() = default;

    int getScaleDegree() const { return scaleDegree; }
    void setScaleDegree(int value)
    {
        if (scaleDegree != value)
            scaleDegree = value;
    }
    int getAccidental() const { return accidental; }
    void setAccidental(int value)
    {
        if (accidental != value)
            accidental = value;
    }

    bool isValid() const { return scaleDegree >= 1 && scaleDegree <= 7; }
    bool equals(const TScaDeg *other) const;
    int add(const TScaDeg &interval);
    void moveBy(int steps, bool down, int *octaves);

    static QString degreeName(int scaleDegree, int style);
    QString name(int style) const;
    QString text() const;

    int scaleDegree;
    int accidental;
};

#endif // THEORY_SCADEG_H
