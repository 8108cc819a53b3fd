#ifndef EDITORS_SELECTORS_SELECTSCALEDEGREE_H
#define EDITORS_SELECTORS_SELECTSCALEDEGREE_H

#include "theory/key.h"

#include <QList>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QShortcut;
class TButtonGroup;

namespace Ui {
class select_scale_degree;
}

// A row of letter buttons C to B and of flat, natural and sharp under a
// title, with which the student names a note; the program reads and
// writes it as a scale degree of a key. Clicking the chosen letter again
// clears the choice; choosing a letter without an accidental picks natural.
// With useLetterKeys the keys C to B click the letters anywhere in the
// window.
class TSelectScaleDegree : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int degree READ degree WRITE setDegree)
    Q_PROPERTY(int accidental READ accidental WRITE setAccidental)
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(bool useLetterKeys READ useLetterKeys WRITE setUseLetterKeys)

public:
    explicit TSelectScaleDegree(QWidget *parent = nullptr);
    ~TSelectScaleDegree() override;

    // 0 when no letter is chosen, else 1 (C) to 7 (B).
    int degree() const;
    void setDegree(int degree);
    // -1 flat, 0 natural (also when none is chosen), 1 sharp.
    int accidental() const;
    void setAccidental(int accidental);
    QString title() const;
    void setTitle(const QString &title);
    bool useLetterKeys() const { return m_useLetterKeys; }
    void setUseLetterKeys(bool use);

    // No letter, no accidental; emits nothing.
    void clear();
    // Shows the note the degree names in the key; a degree outside 1 to 7
    // clears the selector. Emits nothing.
    void setScaDeg(const TKey &key, const TScaDeg &degree);
    // The note shown as a degree of the key; degree 0 and accidental 0
    // when no letter is chosen.
    void scaDeg(const TKey &key, TScaDeg &out) const;

    QAbstractButton *letterButton(int degree) const;
    QAbstractButton *accidentalButton(int accidental) const;

signals:
    void scaDegChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void degreeClicked(int id);
    void degreePressed(int id);
    void degreeReleased(int id);
    void accidentalClicked(int id);
    void shortcutActivated();

private:
    void drawAccidentalIcons();
    void showDegree(const TScaDeg &degree);

    std::unique_ptr<Ui::select_scale_degree> ui;
    TButtonGroup *m_degrees;
    TButtonGroup *m_accidentals;
    // The letter checked when a letter button was pressed; -1 none.
    int m_pressedDegree = -1;
    // The buttons are the degrees of this key.
    const TKey m_referenceKey = TKey::cMajor();
    bool m_useLetterKeys = false;
    QList<QShortcut *> m_shortcuts;
};

#endif // EDITORS_SELECTORS_SELECTSCALEDEGREE_H
