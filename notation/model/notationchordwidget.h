#ifndef NOTATION_MODEL_NOTATIONCHORDWIDGET_H
#define NOTATION_MODEL_NOTATIONCHORDWIDGET_H

#include <QString>

class QFrame;

// The clickable frame that shows a bar chord's symbol. The answer screens
// implement it; the bar chord reaches it only through this interface.
class INotationChordWidget
{
public:
    virtual QFrame *frame() = 0;
    virtual void setJazz(bool jazz) = 0;
    virtual void setChord(const QString &chord) = 0;
    virtual bool isSelected() const = 0;
    virtual void setSelected(bool selected) = 0;
    // The height the frame's size hint asks for.
    virtual void setHeightHint(int height) = 0;

protected:
    ~INotationChordWidget() = default;
};

#endif // NOTATION_MODEL_NOTATIONCHORDWIDGET_H
