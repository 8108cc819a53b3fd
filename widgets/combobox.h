#ifndef WIDGETS_COMBOBOX_H
#define WIDGETS_COMBOBOX_H

#include "core/base/inttext.h"

#include <QComboBox>

// The combo box of every choice among values: each item carries an int
// value (under Qt::UserRole) next to its text, the box is filled from
// value-text pairs and read and set by value. Look-ups by value take the
// first item carrying it. The mouse wheel never changes the choice.
class TComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TComboBox(QWidget *parent = nullptr);

    // Refills the box in place and makes the last item carrying selectValue
    // current (item 0 when none does); when selectValue is not above
    // noValue the value current before stays current. Emits nothing;
    // returns the current index.
    int setItems(const QList<TIntText> &items, int selectValue, int noValue);
    // The same with each text's position as its value.
    int setTextItems(const QStringList &texts, int selectIndex, int noValue);

    int currentValue(int defaultValue) const;
    int valueAt(int index, int defaultValue) const;
    int indexOfValue(int value) const;
    int indexOfValueOrFirst(int value) const;
    int selectValue(int value);
    bool firstValueIs(int value) const;
    QString valueName(int value) const;
    // Shows or hides an empty first item that stands for no choice.
    void setNoneItem(bool show, int value);

public slots:
    void setCurrentValue(int value);
    void setValueAt(int index, int value);
    void replaceValueName(int value, const QString &name);

signals:
    void currentIndexChangedInt(int index);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

#endif // WIDGETS_COMBOBOX_H
