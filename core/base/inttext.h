/*
 * Pairs an int with a QString in a small value type. Its members are public so that code such as
 * the list look-ups can use them directly, while the accessors serve the meta-object properties.
 */
#ifndef CORE_BASE_INTTEXT_H
#define CORE_BASE_INTTEXT_H

#include <QMetaType>
#include <QString>

// A value that the program stores and the text that the user reads for it.
class TIntText
{
    Q_GADGET
    Q_PROPERTY(int value READ getValue WRITE setValue)
    Q_PROPERTY(QString text READ getText WRITE setText)

public:
    TIntText() = default;
    TIntText(int value, const QString &text) : value(value), text(text) {}

    int getValue() const { return value; }
    void setValue(int newValue)
    {
        if (value != newValue)
            value = newValue;
    }
    const QString &getText() const { return text; }
    void setText(const QString &newText)
    {
        if (text != newText)
            text = newText;
    }

    // The text comparison is case-sensitive here, so pairs with 1 and "A" or "a" differ.
    bool operator==(const TIntText &other) const
    {
        return value == other.value && text == other.text;
    }
    bool operator!=(const TIntText &other) const { return !(*this == other); }

    int value = 0;
    QString text;
};

// Lets a QVariant carry the pair.
Q_DECLARE_METATYPE(TIntText)

#endif // CORE_BASE_INTTEXT_H
