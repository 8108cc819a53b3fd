#ifndef DRILL_INSTRUMENTS_GUITARTAB_H
#define DRILL_INSTRUMENTS_GUITARTAB_H

#include <QString>
#include <QStringList>
#include <QWidget>

// A guitar chord box: six strings (the high E on the right) and four fret
// spaces, with one code per string: "O" open, "U" not played, "P" and a
// fret digit pressed there, "B", a fret digit and a string digit (1 the
// high E to 6 the low E) a barre from this string to that one. Any other
// code draws nothing for its string.
class TGuitarTab : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString string1EHigh READ string1EHigh WRITE setString1EHigh)
    Q_PROPERTY(QString string2B READ string2B WRITE setString2B)
    Q_PROPERTY(QString string3G READ string3G WRITE setString3G)
    Q_PROPERTY(QString string4D READ string4D WRITE setString4D)
    Q_PROPERTY(QString string5A READ string5A WRITE setString5A)
    Q_PROPERTY(QString string6ELow READ string6ELow WRITE setString6ELow)

public:
    static constexpr int StringCount = 6;

    explicit TGuitarTab(QWidget *parent = nullptr);

    QString string1EHigh() const { return m_codes[0]; }
    QString string2B() const { return m_codes[1]; }
    QString string3G() const { return m_codes[2]; }
    QString string4D() const { return m_codes[3]; }
    QString string5A() const { return m_codes[4]; }
    QString string6ELow() const { return m_codes[5]; }
    void setString1EHigh(const QString &code) { setCode(0, code); }
    void setString2B(const QString &code) { setCode(1, code); }
    void setString3G(const QString &code) { setCode(2, code); }
    void setString4D(const QString &code) { setCode(3, code); }
    void setString5A(const QString &code) { setCode(4, code); }
    void setString6ELow(const QString &code) { setCode(5, code); }

    // The codes of a guitar symbol, high E first; missing ones are empty.
    void setStrings(const QStringList &codes);
    void clear();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setCode(int index, const QString &code);

    QString m_codes[StringCount];
};

#endif // DRILL_INSTRUMENTS_GUITARTAB_H
