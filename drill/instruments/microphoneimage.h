#ifndef DRILL_INSTRUMENTS_MICROPHONEIMAGE_H
#define DRILL_INSTRUMENTS_MICROPHONEIMAGE_H

#include <QWidget>

class TLabelWidget;

// The picture of a microphone that the drill forms listening to the
// student's voice show beside their other controls.
class TMicrophoneImage : public QWidget
{
    Q_OBJECT

public:
    static const QString imageName;

    explicit TMicrophoneImage(QWidget *parent = nullptr);

    TLabelWidget *label() const { return m_label; }

private:
    TLabelWidget *m_label;
};

#endif // DRILL_INSTRUMENTS_MICROPHONEIMAGE_H
